#pragma once

#include "content/hud/match_hud.h"
#include "content/ui/widgets.h"
#include "platform/physics/volume.h"
#include "platform/scene/event.h"

class RoomBase;
class ScoreboardUI;

/// The pieces of the match display.
namespace content::hud {

/// The execution order of what dresses the results of the game's own components.
inline constexpr int kLateOrder = 1;

// The rows' centres, from the top of the screen. The first row belongs to the menus.
inline constexpr float kSecondRowY = -200;
inline constexpr float kThirdRowY = -300;
/// Half the tallest part of a row: the boss's alert, which stands out of its bar.
inline constexpr float kRowHalfHeight = 56;

/// Where a point of the world is seen on the screen UI.
platform::Vec3 SeenAt(platform::Vec3 worldPoint);

/// What the screen UI shows between two corners.
struct UIBox {
    platform::Vec2 low;
    platform::Vec2 high;
    bool Touches(const UIBox& other) const {
        return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
    }
};
/// Round a box of the world, or a rectangle of the UI in the world, as it is drawn, on the screen UI.
UIBox SeenRound(const platform::Volume& volume);
UIBox SeenRound(const platform::UIRect& rect);
/// The player's room, once it has one.
const RoomBase* RoomOfThePlayer();
/// What a player in its room looks for there, as it is drawn: its waiting blocks, its door's half circle and its
/// pads' prices. The display keeps off them.
std::vector<UIBox> KeptInView();

/// The callback list that answers `event`, from a new listener on `object`.
platform::Event<>& ResponseTo(GameEvent& event, platform::SceneObject& object);

/// A character's head. Returns its hood, which carries the colour.
platform::Image& AddPortrait(platform::SceneObject& parent, const ui::Box& box, platform::Color color);

/// The rows along the top: the opponents, the countdown or the boss, and the barricade.
void AddStatusRows(platform::SceneObject& canvas, const MatchHudSetup& setup);
/// On a canvas of its own, in front of the menus.
ScoreboardUI& AddScoreboard(platform::SceneObject& parent, const MatchHudSetup& setup);
/// The steps and their captions.
void AddTutorial(platform::SceneObject& canvas);
/// Whether the tutorial's caption stands under the status rows, rather than at the bottom of the screen.
bool IsCaptionOnTop();
/// How far down from the window's top the display covers the world, in UI units, and up from its bottom, as it shows
/// now; what follows the player or the finger aside.
float DisplayReachFromTop();
float DisplayReachFromBottom();
/// The tutorial's arrows.
void AddPointer(platform::SceneObject& canvas);
/// What the tutorial's arrow marks, if anything, and how much of the screen, in UI units, it takes beside that.
const platform::SceneObject* MarkedByThePointer();
float PointerReach();

}  // namespace content::hud
