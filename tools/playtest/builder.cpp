#include "framework/core/game_service.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/stand_to_fill_area.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/character_kinds.h"
#include "game/characters/damagable.h"
#include "platform/physics/collider.h"
#include "platform/time/clock.h"
#include "tools/playtest/builder_plan.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"
#include "tools/playtest/walker.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

/// Seconds from one look at the match to the next; about a person's reaction time.
constexpr double kThinkTime = 0.3;
/// The part of the throw radius that the player walks into before it lets go.
constexpr float kThrowReach = 0.85f;
// Seconds on a trigger after which it plainly has not answered.
constexpr double kPadPatience = 1.3;
constexpr double kBlockPatience = 0.1;

/// The builder's hands and feet in one match.
class BuilderInMatch {
public:
    BuilderInMatch(Player& player, Thumb& thumb) : player(player), thumb(thumb), walker(player, thumb) {}

    bool IsOver() const { return !player; }

    void Act() {
        if (!player->Health->IsAlive()) return Revive();
        if (player->CharacterThrowController->HasCurrentThrowable() && player->HasEnteredRoom()) return CarryToDoor();
        if (Now() >= nextThought) Think();
        if (errand) {
            RunErrand();
        } else if (player->HasEnteredRoom()) {
            walker.WalkTo(ChoosePost(*player));
        }
    }

private:
    void Revive() {
        thumb.Lift();
        thumb.Tap(Velmora::GetService<MenuService>()->Get<GameFailMenu>()->reviveButton);
    }

    void CarryToDoor() {
        const Vec3 door = player->CharactersRoom->DoorPosition->Position();
        const float reach = kThrowReach * player->CharacterThrowController->ThrowRadius;
        errand = nullptr;
        nextThought = Now();
        if (glm::distance(player->Position(), door) <= reach) {
            thumb.Lift();
        } else {
            walker.WalkTo(door + Direction(door, player->CharactersRoom->Position()) * (reach / 2));
        }
    }

    void Think() {
        nextThought = Now() + kThinkTime;
        SceneObject* chosen = ChooseErrand(*player, errand);
        if (chosen == errand) return;
        errand = chosen;
        lastOffTrigger = Now();
        isSteppingOff = errand && IsOnErrand();
    }

    /// Whether it touches its errand's trigger or, on a pad, still counts as standing on it: a pad sells again only to
    /// one whose body has left the drawn pad.
    bool IsOnErrand() const {
        const Collider& trigger = *errand->GetComponent<Collider>();
        if (trigger.IsRunning() && trigger.WorldVolume().Touches(player->GetComponent<Collider>()->WorldVolume())) {
            return true;
        }
        const auto* pad = errand->GetComponent<StandToFillArea>();
        return pad != nullptr && pad->RefusalTo(*player) != StandToFillArea::Refusal::None;
    }

    /// Pads and blocks answer only to an entry, so one that has not answered is left and entered again.
    void RunErrand() {
        const double patience = errand->GetComponent<StandToFillArea>() != nullptr ? kPadPatience : kBlockPatience;
        if (!IsOnErrand()) {
            lastOffTrigger = Now();
            isSteppingOff = false;
        } else if (Now() > lastOffTrigger + patience) {
            isSteppingOff = player->HasEnteredRoom();
        }
        if (isSteppingOff) {
            walker.WalkTo(ChoosePost(*player));
        } else {
            walker.WalkTo(errand->Position(), errand);
        }
    }

    Ref<Player> player;
    Thumb& thumb;
    Walker walker;
    Ref<SceneObject> errand;
    double nextThought = 0;
    double lastOffTrigger = 0;
    bool isSteppingOff = false;
};

}  // namespace

std::unique_ptr<Script> MakeBuilder(Thumb& thumb) {
    return std::make_unique<MatchByMatch<BuilderInMatch>>(thumb);
}

}  // namespace playtest
