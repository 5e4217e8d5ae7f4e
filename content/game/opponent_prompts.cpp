/*
 * Frees an opponent that stands still too long at a pad or block that does not respond. Each frame
 * it first drops a purchase whose tank is sold out, then times how long the opponent has waited
 * within one visit to a state. When patience runs out, it starts the next behaviour if the block
 * is gone, and otherwise enters again whatever it stands on.
 */
#include "content/game/opponent_prompts.h"

#include "game/ai/opponent_decisions.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/movement.h"
#include "platform/physics/collider.h"

using namespace platform;
using enum FSMBehaviour;

namespace content {

namespace {

/// Longer than a fill takes, because a second entry would stop the helper pad's.
constexpr double kPatience = 1.25;
constexpr float kBlockReach = 1;

/// The tank that the opponent means to buy from, if that is what it is doing.
const HelperPlatformBuyController* WantedTank(const Opponent& opponent) {
    if (!opponent.OpponentFsmController->IsCurrentState(BuyHelper)) return nullptr;
    const HelperPlatformController* platform = opponent.CharactersRoom->HelperPlatformController;
    return platform != nullptr ? platform->HelperPlatformBuyController : nullptr;
}

}  // namespace

void OpponentPrompts::EachFrame() {
    if (const auto* tank = WantedTank(opponent); tank != nullptr && tank->IsSoldOut()) {
        return opponent.OpponentDecisionController->StartNextBehaviour();
    }

    const FSMControllerBase& machine = *opponent.OpponentFsmController;
    // The left side stores the new change count on each pass, so a change of state restarts the
    // clock even if the opponent was already waiting. A frame without waiting restarts it too, so
    // only an unbroken wait reaches kPatience.
    if (std::exchange(visit, machine.ChangeCount()) != machine.ChangeCount() || !IsWaiting()) waitingSince = Now();
    if (Now() < waitingSince + kPatience) return;
    waitingSince = Now();

    if (machine.IsCurrentState(Throw) && !IsAtABlock()) {
        // The block that it came for has been broken or carried off.
        opponent.OpponentDecisionController->StartNextBehaviour();
    } else {
        StepOnAgain();
    }
}

bool OpponentPrompts::IsWaiting() const {
    if (opponent.GetCharacterMovement()->IsMoving()) return false;
    // While the tank cannot spawn, the clock keeps restarting, so the retry comes a full kPatience
    // after it can again.
    if (const auto* tank = WantedTank(opponent)) return tank->CanSpawn();
    const FSMControllerBase& machine = *opponent.OpponentFsmController;
    if (machine.IsCurrentState(Throw)) return !opponent.CharacterThrowController->HasCurrentThrowable();
    return machine.IsCurrentState(Build) || machine.IsCurrentState(Upgrade);
}

bool OpponentPrompts::IsAtABlock() const {
    const auto isHere = [this](auto* block) { return glm::length(Flat(block->Position() - Position())) < kBlockReach; };
    return std::ranges::any_of(opponent.CharactersRoom->RoomThrowablesHandler->AvailableObjects(), isHere);
}

void OpponentPrompts::StepOnAgain() {
    Collider& body = *GetComponent<Collider>();
    body.SetEnabled(false);
    body.SetEnabled(true);
}

}  // namespace content
