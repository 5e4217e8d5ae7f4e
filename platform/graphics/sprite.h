#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/records.h"

namespace platform {

/// A vector picture, which the host draws sharp at whatever size it is shown.
struct Sprite final : Record {
    std::string svg;
    Vec2 size{100};    ///< Its native size, in UI units.
    Vec2 pivot{50};    ///< In the same units, from the bottom left.
    float border = 0;  ///< The width of the rim that a sliced image does not stretch.
};

}  // namespace platform
