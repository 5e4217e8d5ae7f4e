#pragma once

#include <vector>

#include "platform/ui/graphics.h"

namespace host {

struct ImageCorner {
    platform::Vec2 position;  ///< From the rectangle's bottom left.
    platform::Vec2 uv;        ///< From 0 to 1 across the sprite.
};

/// The convex polygons that an image shows.
struct ImageGeometry {
    std::vector<std::vector<ImageCorner>> polygons;
    float spriteScale = 1;  ///< How much the sprite, or a sliced sprite's rim, is enlarged.
};

/// Fits `image` to a rectangle of that size, slices it and cuts it down to its fill.
ImageGeometry CutOut(const platform::Image& image, platform::Vec2 size);

}  // namespace host
