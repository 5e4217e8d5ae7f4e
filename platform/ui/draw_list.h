#pragma once

#include <vector>

#include "platform/ui/graphics.h"

namespace platform {

/// One image or text, ready to be drawn. Exactly one of the two is set.
struct UIDrawItem {
    const Image* image = nullptr;
    const Text* text = nullptr;
    /// From the rectangle's own space, (0, 0) at its bottom left to `size`, to the world or to window pixels.
    Mat4 transform{1};
    Vec2 size{0};
    /// Of the opacity groups above it.
    float opacity = 1;
    bool drawsOnTop = false;
};

/// All the UI that shows now, each list from back to front.
struct UIDrawList {
    std::vector<UIDrawItem> world;
    std::vector<UIDrawItem> screen;
};

/// Refills `list`. It changes nothing, so a match goes the same way whether it is drawn or not.
void CollectUI(UIDrawList& list);

/// The frontmost graphic of the screen UI that takes input at that pixel, transparent or not.
const Graphic* InputGraphicAt(Vec2 pixels);

}  // namespace platform
