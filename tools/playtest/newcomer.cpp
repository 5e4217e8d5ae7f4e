#include "tools/playtest/newcomer.h"

#include "game/characters/character_kinds.h"
#include "platform/time/clock.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

using namespace platform;

namespace playtest {

namespace {

/// Game seconds that it takes to read a caption.
constexpr double kReadingTime = 2;
constexpr std::string_view kLetGo = "Lift your finger";
/// A goal that moves less than this, in metres, is the same goal; this keeps the way from being planned each frame.
constexpr float kGoalSlack = 0.5f;

}  // namespace

Newcomer::Newcomer(Player& player, Thumb& thumb) : player(player), thumb(thumb), walker(player, thumb) {
    walker.liftsToStand = false;
    // It knows nothing yet of what the pads and blocks do, and takes the shortest way.
    walker.keepsClearOfTriggers = false;
}

void Newcomer::Act() {
    sight.Look();
    ReadCaption();
    if (Now() < readUntil) return walker.Stand();
    if (caption.find(kLetGo) != std::string::npos) return thumb.Lift();
    if (const std::optional<Vec2> tip = sight.ArrowTip()) return WalkToward(*tip);
    goal.reset();
    walker.Stand();
}

void Newcomer::ReadCaption() {
    std::string shown = sight.Caption();
    if (shown == caption) return;
    caption = std::move(shown);
    if (!caption.empty()) readUntil = Now() + kReadingTime;
}

void Newcomer::WalkToward(Vec2 tip) {
    const std::optional<Vec3> floor = FloorAt(tip, player->Position().y);
    if (!floor) return walker.Stand();
    if (!goal || glm::length(Flat(*floor - *goal)) > kGoalSlack) goal = floor;
    walker.WalkTo(*goal);
}

}  // namespace playtest
