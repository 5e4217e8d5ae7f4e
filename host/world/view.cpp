/*
 * Derives six bounding planes and a pixel scale from one matrix, so that later queries need little
 * more than dot products.
 */
#include "host/world/view.h"

#include <glm/gtc/matrix_access.hpp>

namespace host {

using namespace platform;

View::View(const Mat4& worldToClip, Vec2 pixelSize)
    : worldToClip(worldToClip),
      depthRow(glm::row(worldToClip, 3)),
      pixelsPerUnitAtUnitDepth(glm::length(Vec3(glm::row(worldToClip, 1))) * pixelSize.y / 2) {
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space shows -w <= x <= w, which splits into w + x >= 0 and w - x >= 0.
        planes[2 * axis] = depthRow + glm::row(worldToClip, axis);
        planes[2 * axis + 1] = depthRow - glm::row(worldToClip, axis);
    }
    // Without this, the dot product in Sees would not be a distance, and could not be compared
    // with a radius.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

float View::PixelsPerUnit(Vec3 point) const {
    // Keeps a point at or behind the eye from giving a division by zero or a negative size.
    constexpr float kLeastDepth = 0.1f;
    return pixelsPerUnitAtUnitDepth / std::max(glm::dot(depthRow, Vec4(point, 1)), kLeastDepth);
}

}  // namespace host
