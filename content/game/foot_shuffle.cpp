#include "content/game/foot_shuffle.h"

#include "game/ai/opponent_fsm.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/movement.h"
#include "platform/physics/collider.h"

using namespace platform;
using enum FSMBehaviour;

namespace content {

namespace {

/// Longer than a fill takes, because a second entry would stop the helper pad's.
constexpr double kPatience = 1.25;

}  // namespace

void FootShuffle::EachFrame() {
    Collider& body = *GetComponent<Collider>();
    // Its body is out of the world for one frame, so that every trigger that it stands in sees it leave.
    if (std::exchange(isSteppingOff, false) && opponent.Health->IsAlive()) body.SetEnabled(true);
    const unsigned currentVisit = opponent.OpponentFsmController->ChangeCount();
    if (std::exchange(visit, currentVisit) != currentVisit || !IsWaiting()) waitingSince = Now();
    if (Now() < waitingSince + kPatience) return;
    waitingSince = Now();
    body.SetEnabled(false);
    isSteppingOff = true;
}

bool FootShuffle::IsWaiting() const {
    if (opponent.GetCharacterMovement()->IsMoving()) return false;
    const FSMControllerBase& machine = *opponent.OpponentFsmController;
    if (machine.IsCurrentState(BuyHelper)) {
        const HelperPlatformController* platform = opponent.CharactersRoom->HelperPlatformController;
        return platform != nullptr && platform->HelperPlatformBuyController->CanSpawn();
    }
    if (machine.IsCurrentState(Throw)) return !opponent.CharacterThrowController->HasCurrentThrowable();
    return machine.IsCurrentState(Build) || machine.IsCurrentState(Upgrade);
}

}  // namespace content
