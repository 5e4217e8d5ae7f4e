#pragma once

#include <compare>

#include "platform/physics/volume.h"

namespace platform {

/// A volume as the baker sees it: a rounded rectangle seen from above, solid between two heights.
struct Footprint {
    /// In the order that they are baked.
    enum class Kind { Ground, Obstacle, Dear };

    Footprint(Kind kind, const Volume& volume);

    /// Ignores height; 0 inside.
    float DistanceTo(Vec3 point) const;
    /// Half the size, along x and z, of the smallest axis-aligned rectangle around it.
    Vec3 HalfBounds() const;
    Vec3 Center() const { return {x, 0, z}; }
    /// A point's offset from the centre along the longer axis and across it, as seen from above. A block in a
    /// doorway is wider than it is deep, so the sign of the second tells the two sides of the doorway apart.
    Vec2 OffsetOf(Vec3 point) const;
    /// Whether the ground under it is left to those who walk through gates.
    bool IsGate() const { return kind == Kind::Obstacle && isGate; }

    auto operator<=>(const Footprint&) const = default;

    Kind kind;
    float top;
    float bottom;
    float x;
    float z;
    float alongX;  ///< With `alongZ`, the unit vector along its length.
    float alongZ;
    float halfLength;
    float halfWidth;
    float radius;
    /// Of an obstacle: one that stands in the way of all but those who walk through gates.
    bool isGate = false;
};

}  // namespace platform
