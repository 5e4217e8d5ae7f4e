/*
 * Flattens a volume once, on construction, into a centre, a unit direction and half sizes, from
 * which the queries work out distances and bounds in the box's own axes.
 */
#include "platform/navigation/footprint.h"

#include <cmath>

namespace platform {

Footprint::Footprint(Kind kind, const Volume& volume)
    : kind(kind), x(volume.center.x), z(volume.center.z), radius(volume.radius) {
    // Of two of the box's axes, at least one is far from vertical.
    const Vec3 right = Flat(volume.rotation * kRight);
    const Vec3 forward = Flat(volume.rotation * kForward);
    // A vertical axis flattens to almost nothing, and normalizing that would divide by zero; so
    // the longer one serves.
    const Vec3 along = glm::normalize(glm::length(right) >= glm::length(forward) ? right : forward);
    alongX = along.x;
    alongZ = along.z;
    // Both halves leave out `radius`; `DistanceTo` and `HalfBounds` account for it themselves.
    halfLength = volume.BoxReach(along);
    halfWidth = volume.BoxReach(glm::cross(along, kUp));

    const float halfHeight = volume.BoxReach(kUp) + radius;
    top = volume.center.y + halfHeight;
    bottom = volume.center.y - halfHeight;
}

float Footprint::DistanceTo(Vec3 point) const {
    const Vec3 offset = point - Center();
    const float pastEnd = std::max(std::abs(offset.x * alongX + offset.z * alongZ) - halfLength, 0.0f);
    const float pastSide = std::max(std::abs(offset.z * alongX - offset.x * alongZ) - halfWidth, 0.0f);
    // With `halfLength` 2 and `radius` 0.5, a point 3 along the axis is 3 - 2 - 0.5 = 0.5 away.
    return std::max(std::sqrt(pastEnd * pastEnd + pastSide * pastSide) - radius, 0.0f);
}

Vec2 Footprint::OffsetOf(Vec3 point) const {
    const Vec3 offset = point - Center();
    const Vec2 local(offset.x * alongX + offset.z * alongZ, offset.z * alongX - offset.x * alongZ);
    // The swap may mirror the sides, so compare signs only between offsets from the same
    // footprint.
    return halfLength >= halfWidth ? local : Vec2(local.y, local.x);
}

Vec3 Footprint::HalfBounds() const {
    // For a direction of (0.6, 0.8), halves 2 and 1 and no radius, x reaches 1.2 + 0.8 = 2.
    return {std::abs(alongX) * halfLength + std::abs(alongZ) * halfWidth + radius, 0,
            std::abs(alongZ) * halfLength + std::abs(alongX) * halfWidth + radius};
}

}  // namespace platform
