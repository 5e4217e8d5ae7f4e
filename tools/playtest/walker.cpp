/*
 * Steers a player by turning a way over the ground into joystick tilts. A walking call checks for
 * arrival, refreshes a stale way from the wayfinder, drops the corners already reached and tilts
 * toward the next. Arriving and running out of corners both end in standing, which still tilts the
 * joystick a little while the player has a target or a block.
 */
#include "tools/playtest/walker.h"

#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/stand_to_fill_area.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/throwable_object.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/time/clock.h"
#include "tools/playtest/thumb.h"

using namespace platform;

namespace playtest {

namespace {

// In seconds. The triggers to avoid are read again only when the way is planned again.
constexpr double kReplanTime = 0.5;
/// More than half of the longest step, or the player would swing about a corner for ever.
constexpr float kCornerReach = 0.2f;
constexpr float kShuffleTilt = 0.05f;

}  // namespace

Walker::Walker(Player& player, Thumb& thumb)
    : player(player),
      thumb(thumb),
      wayfinder(*CurrentMap()->GetComponent<NavSurface>(), player.GetCharacterMovement()->Agent->filter) {}

// At speed 5, a frame of 0.1 s gives a reach of 0.5; one of 0.02 s gives a step of 0.1, so the
// reach stays 0.2.
bool Walker::IsAt(Vec3 place) const {
    const float longestStep = player.GetCharacterMovement()->Agent->speed * FrameTime();
    return glm::length(Flat(place - player.Position())) < std::max(kCornerReach, longestStep);
}

void Walker::WalkTo(Vec3 place, const SceneObject* errand) {
    const auto isAt = [this](Vec3 point) { return IsAt(point); };
    if (isAt(place)) return Stand();
    if (goal != place || Now() > plannedAt + kReplanTime) {
        std::vector<Volume> volumes = keepsClearOfTriggers ? TriggersToAvoid(errand) : std::vector<Volume>();
        volumes.insert(volumes.end(), avoided.begin(), avoided.end());
        corners = wayfinder.FindWay(player.Position(), place, volumes);
        goal = place;
        plannedAt = Now();
    }
    // Only the leading run of reached corners goes; a later corner that happens to be near waits
    // its turn.
    corners.erase(corners.begin(), std::ranges::find_if_not(corners, isAt));
    if (corners.empty()) return Stand();
    thumb.Steer(Direction(Flat(player.Position()), corners.front()));
}

void Walker::Stand() {
    // Lifting the finger would let go of a block.
    if (!player.PlayerWeaponController->HasCurrentTarget() && !player.CharacterThrowController->HasCurrentThrowable()) {
        return liftsToStand ? thumb.Lift() : thumb.Hold();
    }
    // Changing sides on each call lets the small tilts cancel out, so the player stays about the
    // spot.
    shuffleSide = -shuffleSide;
    thumb.Steer(kRight * kShuffleTilt * shuffleSide);
}

std::vector<Volume> Walker::TriggersToAvoid(const SceneObject* errand) const {
    const bool isCarrying = player.CharacterThrowController->HasCurrentThrowable();
    // Until the player has entered its room this is null, so every running room trigger but the
    // errand's is avoided.
    const RoomBase* home = player.HasEnteredRoom() ? player.CharactersRoom.Get() : nullptr;
    std::vector<Volume> volumes;
    Collider::ForEachRunning([&](const Collider& collider) {
        if (!collider.isTrigger || &collider.Object() == errand) return;
        const auto* block = collider.GetComponent<ThrowableObject>();
        const auto* room = collider.GetComponent<RoomBase>();
        if (collider.GetComponent<StandToFillArea>() != nullptr ||
            (block != nullptr && block->IsInteractable && !isCarrying) || (room != nullptr && room != home)) {
            volumes.push_back(collider.WorldVolume());
        }
    });
    return volumes;
}

}  // namespace playtest
