/*
 * Describes each shape as a box thickened by a radius, so that one distance test between boxes
 * serves spheres, capsules, boxes and sweeps alike.
 */
#include "platform/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/library_time.h"

namespace platform {
namespace {

/// A volume's inner box as Bullet sees it.
struct BulletBox {
    BulletBox(const Volume& volume, Vec3 origin) : shape({volume.halfSize.x, volume.halfSize.y, volume.halfSize.z}) {
        shape.setMargin(0);
        // Positions relative to a nearby origin stay small, which preserves float precision far
        // from the world's centre.
        const Vec3 at = volume.center - origin;
        transform.setOrigin({at.x, at.y, at.z});
        transform.setRotation({volume.rotation.x, volume.rotation.y, volume.rotation.z, volume.rotation.w});
    }

    btBoxShape shape;
    btTransform transform;
};

}  // namespace

Volume Volume::Swept(Vec3 from, Vec3 to, float radius) {
    // The box is a line along forward: from z 0 to z 4 the centre is at 2 and the half length is
    // 2.
    return {(from + to) / 2.0f, LookRotation(Direction(from, to)), kForward * (glm::distance(from, to) / 2), radius};
}

float Volume::BoxReach(Vec3 direction) const {
    // Turns the direction into the box's own frame; the absolute values then pick the farthest
    // corner.
    return glm::dot(glm::abs(glm::conjugate(rotation) * direction), halfSize);
}

Vec3 Volume::HalfBounds() const {
    return Vec3(BoxReach(kRight), BoxReach(kUp), BoxReach(kForward)) + radius;
}

bool Volume::Touches(const Volume& other) const {
    const float radii = radius + other.radius;
    // Bounding spheres rule out distant pairs cheaply.
    if (glm::distance(center, other.center) > radii + glm::length(halfSize) + glm::length(other.halfSize)) return false;

    const LibraryScope timed;
    const BulletBox own(*this, center);
    const BulletBox others(other, center);
    btGjkEpaSolver2::sResults gap;
    const bool areBoxesApart =
        btGjkEpaSolver2::Distance(&own.shape, own.transform, &others.shape, others.transform, {1, 0, 0}, gap);
    // Distance returns false when the boxes overlap, and only otherwise is the gap meaningful. Two
    // spheres of radius 0.5 with centres 0.9 apart touch, as 0.9 <= 1.
    return !areBoxesApart || gap.distance <= radii;
}

}  // namespace platform
