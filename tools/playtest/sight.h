#pragma once

#include <optional>
#include <string>

#include "platform/ui/draw_list.h"

namespace playtest {

/// In pixels from the bottom left; a point has `low` equal to `high`.
struct PixelBox {
    platform::Vec2 low{0};
    platform::Vec2 high{0};
};

/// What a person makes of the screen UI as it is drawn: nothing of what lies behind it.
class Sight {
public:
    /// Looks at what shows now.
    void Look();

    /// Where the tip of the drawn arrow is, in pixels from the bottom left, if one shows.
    std::optional<platform::Vec2> ArrowTip() const;
    /// Whether the drawn arrow covers any of the drawn text.
    bool IsArrowOverText() const;
    /// The two-line caption that says what to do, without its markup; empty when none shows.
    std::string Caption() const;
    /// Whether the box touches the rectangle of any drawn text.
    bool IsOverText(const PixelBox& box) const;

private:
    const platform::UIDrawItem* Arrow() const;

    platform::UIDrawList drawn;
};

/// The point of the floor, at that height, that is seen at the pixel; none if the pixel looks above the horizon.
std::optional<platform::Vec3> FloorAt(platform::Vec2 pixels, float height);

}  // namespace playtest
