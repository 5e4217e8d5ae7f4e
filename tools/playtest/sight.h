#pragma once

#include <optional>
#include <string>

#include "platform/ui/draw_list.h"

namespace playtest {

/// What a person makes of the screen UI as it is drawn: nothing of what lies behind it.
class Sight {
public:
    /// Looks at what shows now.
    void Look();

    /// Where the tip of the drawn arrow is, in pixels from the bottom left, if one shows.
    std::optional<platform::Vec2> ArrowTip() const;
    /// The two-line caption that says what to do, without its markup; empty when none shows.
    std::string Caption() const;
    /// Whether any drawn text covers that pixel.
    bool IsOverText(platform::Vec2 pixels) const;

private:
    platform::UIDrawList drawn;
};

/// The point of the floor, at that height, that is seen at the pixel; none if the pixel looks above the horizon.
std::optional<platform::Vec3> FloorAt(platform::Vec2 pixels, float height);

}  // namespace playtest
