#pragma once

#include <array>

#include "platform/math.h"

namespace host {

/// What a projection takes in, and how large it shows it.
class View {
public:
    View(const platform::Mat4& worldToClip, platform::Vec2 pixelSize);

    const platform::Mat4& WorldToClip() const { return worldToClip; }

    /// Whether any of a sphere may be in sight.
    bool Sees(platform::Vec3 center, float radius) const;
    /// How many pixels one unit covers at that point, across the line of sight.
    float PixelsPerUnit(platform::Vec3 point) const;

private:
    platform::Mat4 worldToClip;
    std::array<platform::Vec4, 6> planes;  ///< With unit normals that point inward.
    platform::Vec4 depthRow;
    float pixelsPerUnitAtUnitDepth;
};

}  // namespace host
