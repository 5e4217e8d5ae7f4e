#pragma once

#include <string>

#include "framework/ui/buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"

/// The theme, and the builders from which all UI is made. Each `Add…` gives `parent` one new child. Lengths are in the
/// units of a 1080 × 1920 screen, with y up.
namespace content::ui {

namespace palette {
inline const platform::Color kInk = platform::Rgb(0x2A2254);           ///< Outlines, and text on a light ground.
inline const platform::Color kShade = platform::Rgb(0x1C1740, 0.62f);  ///< Behind text that lies over the world.
inline const platform::Color kCream = platform::Rgb(0xFFF6E0);
inline const platform::Color kSlate = platform::Rgb(0xA9B0D6);
inline const platform::Color kBlue = platform::Rgb(0x3FB2FF);
inline const platform::Color kGreen = platform::Rgb(0x6BE04A);
inline const platform::Color kGold = platform::Rgb(0xFFD23C);
inline const platform::Color kOrange = platform::Rgb(0xFF9A35);
inline const platform::Color kRed = platform::Rgb(0xFF5560);
inline const platform::Color kPurple = platform::Rgb(0x9A70FF);
}  // namespace palette

/// The screen's canvases, from back to front.
enum class Order {
    Joystick,
    Level,
    Hud,
    Menus,
    Scoreboard,
    Tutorials,
    Feedback,
    Popups,
    LoadingOverlay,
    LoadingScreen
};

/// Points of the parent's rectangle.
namespace anchor {
inline const platform::Vec2 kCenter{0.5f, 0.5f};
inline const platform::Vec2 kLeft{0, 0.5f};
inline const platform::Vec2 kRight{1, 0.5f};
inline const platform::Vec2 kTop{0.5f, 1};
inline const platform::Vec2 kBottom{0.5f, 0};
inline const platform::Vec2 kTopLeft{0, 1};
inline const platform::Vec2 kTopRight{1, 1};
}  // namespace anchor

/// Where an element goes: its centre is `at` away from a point of its parent.
struct Box {
    platform::Vec2 at{0};
    platform::Vec2 size{0};
    platform::Vec2 from = anchor::kCenter;
    bool stretches = false;  ///< Takes the parent's size, plus `size`.
};

/// The whole parent, less `margin` on each side and moved by `offset`.
inline Box Fill(platform::Vec2 margin = platform::Vec2(0), platform::Vec2 offset = platform::Vec2(0)) {
    return {.at = offset, .size = -2.0f * margin, .stretches = true};
}

/// Gives `object` itself that rectangle, as the root of a template needs.
platform::UIRect& Place(platform::SceneObject& object, const Box& box);

/// An empty rectangle that holds other elements.
platform::SceneObject& AddRect(platform::SceneObject& parent, std::string name, const Box& box = Fill());
/// Lines up its active children from left to right, centred.
platform::SceneObject& AddRow(platform::SceneObject& parent, std::string name, const Box& box, float spacing);

/// A UI root that fills the window, with an opacity group.
platform::SceneObject& AddScreenCanvas(platform::SceneObject& parent, std::string name, Order order);
/// A UI root in the world that faces the camera, with an opacity group. 100 of its units span one of the world's.
platform::SceneObject& AddWorldCanvas(platform::SceneObject& parent, std::string name, platform::Vec3 localPosition,
                                      platform::Vec2 size);

/// Text with the theme's dark outline; in `palette::kInk` it has none.
platform::Text& AddLabel(platform::SceneObject& parent, std::string text, const Box& box, float fontSize,
                         platform::Color color = platform::kWhite);
/// The sprite of that name, unstretched. "ui/circle" and "ui/ring" are white, for tinting and for radial fills.
platform::Image& AddImage(platform::SceneObject& parent, const std::string& sprite, const Box& box,
                          platform::Color color = platform::kWhite);
/// A flat, rounded rectangle. Without a radius its ends are fully round, so a stretching box needs one.
platform::Image& AddPill(platform::SceneObject& parent, const Box& box, platform::Color color, float radius = 0);
/// A raised, outlined panel.
platform::Image& AddPlate(platform::SceneObject& parent, const Box& box, platform::Color color);
/// A dark trough of a fixed size. Returns the full bar inside it, whose fill amount is the caller's to set.
platform::Image& AddBar(platform::SceneObject& parent, const Box& box, platform::Color color);

/// The least height and width of what takes presses: 44 points on a phone, whose portrait width is some 360 points.
inline constexpr float kFingerSize = 132;

/// A plate of a fixed size that takes presses. The label, the icon or both may be left empty.
VelmoraGames::DefaultButton& AddButton(platform::SceneObject& parent, const std::string& label, const Box& box,
                                       platform::Color color, const std::string& icon = {});

}  // namespace content::ui
