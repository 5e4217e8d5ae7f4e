/*
 * Places colliders in the world, tells PhysicsWorld when they start and stop running, moves
 * falling bodies and answers sphere queries. WorldVolume reads the object's pose when called:
 * PhysicsWorld keeps a copy from each step, while OverlapSphere asks afresh and so sees later
 * moves.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

Volume Collider::WorldVolume() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    Volume volume{.center = pose.Apply(center), .rotation = pose.rotation};
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        volume.halfSize = box->size * scale / 2.0f;
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        volume.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
    } else {
        const auto& capsule = std::get<CapsuleShape>(shape);
        volume.radius = capsule.radius * std::max(scale.x, scale.z);
        // The inner line is shorter than the capsule by a radius at either end: height 2 and
        // radius 0.5 at scale 1 leave a half length of 0.5. A capsule wider than tall becomes a
        // sphere.
        volume.halfSize.y = std::max(capsule.height * scale.y / 2 - volume.radius, 0.0f);
    }
    return volume;
}

void Collider::WhenEnabled() {
    Rostered::WhenEnabled();
    Engine::Get<PhysicsWorld>().Add(*this);
}

void Collider::WhenDisabled() {
    Rostered::WhenDisabled();
    Engine::Get<PhysicsWorld>().Remove(*this);
}

void RigidBody::WhenEnabled() {
    Rostered::WhenEnabled();
    fallSpeed = 0;
}

void RigidBody::Fall(float seconds) {
    if (isKinematic || !useGravity || Position().y <= 0) {
        fallSpeed = 0;
        return;
    }
    // Speed grows before the move, so a step of 0.1 from rest already drops the body by 0.0981.
    fallSpeed += kGravity * seconds;
    Vec3 position = Position();
    position.y = std::max(position.y - fallSpeed * seconds, 0.0f);
    Object().SetPosition(position);
}

int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> results) {
    const Volume sphere{.center = center, .radius = radius};
    const auto distanceOf = [&](const Collider* each) { return glm::distance(center, each->WorldVolume().center); };
    auto end = results.begin();
    // Asks the colliders themselves: the physics world knows only where they were when the frame began.
    Collider::ForEachRunning([&](Collider& collider) {
        if (!layers.Contains(collider.Object().layer) || !sphere.Touches(collider.WorldVolume())) return;
        const auto place = std::ranges::upper_bound(results.begin(), end, distanceOf(&collider), {}, distanceOf);
        if (place == results.end()) return;
        // Until the span is full this opens a slot for the shift; after that the shift drops the
        // farthest. With room for two at distances 1 and 3, a collider at 2 replaces the one at 3.
        if (end != results.end()) ++end;
        std::shift_right(place, end, 1);
        *place = &collider;
    });
    return static_cast<int>(end - results.begin());
}

}  // namespace platform
