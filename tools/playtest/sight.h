#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/model.h"
#include "platform/scene/ref.h"
#include "platform/ui/draw_list.h"

class Player;

namespace playtest {

/// In pixels from the bottom left; a point has `low` equal to `high`.
struct PixelBox {
    platform::Vec2 low{0};
    platform::Vec2 high{0};
};

/// In metres, its sides along the world's axes.
struct WorldBox {
    platform::Vec3 low{0};
    platform::Vec3 high{0};

    platform::Vec3 Middle() const { return (low + high) / 2.0f; }
    /// Whether the point lies over the box, or under it, seen from above.
    bool IsAbove(platform::Vec3 point) const;
};

/// A pad drawn on the floor, with the price that it shows.
struct DrawnPad {
    platform::Vec3 middle{0};
    int price = 0;
};

/// What a person makes of the screen as it is drawn: nothing of what lies behind it.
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

    /// The middle, in pixels, of a drawn text that reads exactly so, such as a button's label; none if none shows.
    std::optional<platform::Vec2> TextAt(std::string_view text) const;
    /// What the coin counter shows, if it shows. A shortened number, such as "1.2K", counts as what it shows.
    std::optional<int> Coins() const;
    /// The pads on the screen that show a price.
    std::vector<DrawnPad> Pads() const;
    /// The middle of the half circle that is drawn on the floor inside the door while a block is carried, if it shows.
    std::optional<platform::Vec3> HalfCircle() const;
    /// Where on the screen the half circle is drawn, if it shows.
    std::optional<PixelBox> HalfCircleOnScreen() const;
    /// Where on the screen the prices of the pads are drawn that lie over the floor.
    std::vector<PixelBox> PricesOnScreen(const WorldBox& floor) const;
    /// What the screen UI draws over the box, by the name of its picture or by its text; the joystick, which is under
    /// the finger, aside.
    std::vector<std::string> ScreenUIOver(const PixelBox& box) const;

private:
    const platform::UIDrawItem* Arrow() const;
    const platform::UIDrawItem* ScreenImage(std::string_view sprite) const;

    platform::UIDrawList drawn;
};

/// Counts the time in which the screen UI lies over what a player in its room must see: the blocks that wait there,
/// its door's half circle and its pads' prices; and, once it has left its room, the block there that the tutorial's
/// arrow points at. It judges by what is drawn.
class HudCover {
public:
    explicit HudCover(Player& player);

    /// Call it after each frame.
    void Look(double frameSeconds);
    double HiddenSeconds() const { return hiddenSeconds; }
    /// What lay over what, each pair once, with the match's time at which it was first seen.
    const std::vector<std::string>& Findings() const { return findings; }

private:
    platform::Ref<Player> player;
    Sight sight;
    std::vector<const platform::Model*> blockLooks;
    std::vector<const platform::Model*> blockMats;
    std::optional<WorldBox> room;  ///< The floor of the player's room.
    double hiddenSeconds = 0;
    std::vector<std::string> findings;
};

/// Every model of a folder of the assets, as a person knows what the blocks or posts look like.
std::vector<const platform::Model*> ModelsIn(const std::string& folder);

/// Round the box as the camera draws it, cut to the screen; none where none of it shows.
std::optional<PixelBox> SeenOnScreen(const WorldBox& box);

/// The point of the floor, at that height, that is seen at the pixel; none if the pixel looks above the horizon.
std::optional<platform::Vec3> FloorAt(platform::Vec2 pixels, float height);

/// Whether the point of the world is in front of the camera and inside the screen.
bool IsOnScreen(platform::Vec3 point);

/// Round each of the drawings of any of the models that is on the screen now, whole or in part.
std::vector<WorldBox> WhereDrawn(const std::vector<const platform::Model*>& models);

/// The smallest floor of at least `smallestArea` square metres that is drawn under the point, if any.
std::optional<WorldBox> FloorUnder(platform::Vec3 point, float smallestArea);

}  // namespace playtest
