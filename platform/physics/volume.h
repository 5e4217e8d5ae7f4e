#pragma once

#include "platform/math.h"

namespace platform {

/// Everything within `radius` of a box, in the world. A sphere's box is a point, and a capsule's is a line.
struct Volume {
    /// What a sphere touches on its way between two points.
    static Volume Swept(Vec3 from, Vec3 to, float radius);

    /// How far the inner box reaches from the centre along a unit vector.
    float BoxReach(Vec3 direction) const;
    /// Half the size of the smallest axis-aligned box around the volume.
    Vec3 HalfBounds() const;
    bool Touches(const Volume& other) const;

    bool operator==(const Volume&) const = default;

    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
    float radius = 0;
};

}  // namespace platform
