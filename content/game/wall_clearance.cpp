#include "content/game/wall_clearance.h"

#include <array>

#include "content/game/parts.h"

using namespace platform;

namespace content {

namespace {

constexpr std::size_t kMostObstacles = 8;
/// The fraction of the way to its place that the model covers in a second.
constexpr float kShiftRate = 10;

Vec3 NearestPointOfBox(const Volume& box, Vec3 point) {
    const Vec3 local = glm::inverse(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfSize, box.halfSize);
}

}  // namespace

void WallClearance::EachFrame() {
    const Vec3 feet = Object().Parent()->Position();
    shift = glm::mix(shift, WayOut(feet), Clamp01(kShiftRate * FrameTime()));
    Object().SetPosition(feet + shift);
}

Vec3 WallClearance::WayOut(Vec3 feet) const {
    std::array<Collider*, kMostObstacles> obstacles;
    const int count = OverlapSphere(feet, halfWidth, LayerMask::Of({layers::kObstacle}), obstacles);

    // The furthest push along each axis, each way: a row of blocks pushes like one wall, and a gap centres the model.
    Vec3 most(0);
    Vec3 least(0);
    for (const Collider* obstacle : std::span(obstacles).first(count)) {
        const Vec3 nearest = Flat(NearestPointOfBox(obstacle->WorldVolume(), feet));
        const Vec3 push = Direction(nearest, Flat(feet)) * (halfWidth - glm::distance(nearest, Flat(feet)));
        most = glm::max(most, push);
        least = glm::min(least, push);
    }
    return most + least;
}

}  // namespace content
