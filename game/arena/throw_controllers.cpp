/*
 * Takes a carried block from the hands to the barricade in two steps. StartThrow books a slot and
 * starts the clip, and ThrowObject later lets the block fly to that slot. A set
 * `currentTargetPosition` marks the time between them, and every way out of the hands goes through
 * EmptyHands, which clears it. The player's version turns to the door before the first step, and
 * the opponent's gives the block up when its state machine leaves `Throw`.
 */
#include "game/arena/throw_controllers.h"

#include <limits>

#include "framework/services/haptic_service.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/barricade.h"
#include "game/arena/throwable_object.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/health.h"
#include "game/hud/tutorial_manager.h"
#include "platform/ui/input.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr float kTurnToDoorTime = 0.25f;
}

CharacterThrowController* CharacterThrowController::Init(CharacterBase& owner) {
    characterBase = &owner;
    return this;
}

void CharacterThrowController::AtFirstFrame() {
    // The owner must have been set by now, through Init or SetCharacterBase.
    characterBase->Health->OnDie.Add(this, &CharacterThrowController::HandleOnCarrierDie);
}

void CharacterThrowController::HandleOnCarrierDie() {
    // The death clip replaces the throw clip, whose event will now never come.
    if (IsThrowing()) FailThrow();
}

float CharacterThrowController::DistanceToDoor() const {
    const RoomBase* room = characterBase->CharactersRoom;
    // Infinity keeps one without a room out of any finite throw radius.
    if (room == nullptr) return std::numeric_limits<float>::infinity();
    return glm::distance(Position(), room->DoorPosition->Position());
}

void CharacterThrowController::GetThrowableObject(ThrowableObject& block) {
    // Raised before the block is in the hands, so listeners do not yet see it as CurrentThrowable.
    OnGetThrowable.Raise();
    // The parent comes first, as the local position and rotation below are meant relative to the
    // hands.
    block.Object().SetParent(carryPosition, Keep::Local);
    block.Object().SetLocalPosition(block.SetLocalPosToZero ? Vec3(0) : kUp * block.YOffset);
    block.Object().SetLocalRotation(kNoRotation);
    block.ThrowableHealth->OnDie.Add(this, &CharacterThrowController::Drop);
    currentThrowable = block;
    characterBase->CharacterAnimationController->SetBool(AnimationKeys::IsCarrying, true);
}

void CharacterThrowController::StartThrow() {
    if (!HasCurrentThrowable() || IsThrowing()) return;
    if (const RoomBase* room = characterBase->CharactersRoom; room != nullptr && characterBase->Health->IsAlive()) {
        currentTargetPosition = room->RoomBarricade->GetSnapPoint(*currentThrowable, currentThrowable->SnapSize);
    }
    // Still false when there is no room, the carrier is dead or the barricade gave no slot. The
    // block then goes back.
    if (!IsThrowing()) {
        FailThrow();
        return;
    }
    characterBase->CharacterAnimationController->SetBool(AnimationKeys::IsCarrying, false);
    characterBase->CharacterAnimationController->SetTrigger(AnimationKeys::Throw);
}

void CharacterThrowController::ThrowObject() {
    if (!HasCurrentThrowable() || !IsThrowing()) return;
    // Taken before EmptyHands clears the reference. The booking itself is kept, as the block is on
    // its way to the slot.
    const SceneObject& slot = *currentTargetPosition;
    ThrowableObject& block = EmptyHands();
    OnReleaseThrowable.Raise();
    block.Throw(slot, ThrowRadius);
}

void CharacterThrowController::FailThrow() {
    // Makes the call harmless with empty hands, which the opponent's controller relies on in each
    // frame outside `Throw`.
    if (!HasCurrentThrowable()) return;
    // Must come before Drop, after which the block can no longer be reached from here.
    currentThrowable->ResetThrowable();
    Drop();
}

void CharacterThrowController::Drop() {
    if (IsThrowing()) {
        // Through the slot, as the carrier may have claimed another room since it was booked.
        currentTargetPosition->GetComponentInParent<RoomBarricade>()->ReleaseSnapPoints(*currentThrowable);
    }
    // The slots are released first, because this forgets both the block and its slot.
    EmptyHands();
    OnReleaseThrowable.Raise();
    characterBase->CharacterAnimationController->SetBool(AnimationKeys::IsCarrying, false);
}

ThrowableObject& CharacterThrowController::EmptyHands() {
    ThrowableObject& block = *currentThrowable;
    // Otherwise the block's later end on the barricade would still call Drop here and empty the
    // hands of whatever they hold by then.
    block.ThrowableHealth->OnDie.Remove(this, &CharacterThrowController::Drop);
    currentThrowable = nullptr;
    currentTargetPosition = nullptr;
    return block;
}

void PlayerThrowController::AtFirstFrame() {
    // Keeps the base's handling of the carrier's death.
    CharacterThrowController::AtFirstFrame();
    Input().OnFingerUp.Add(this, &PlayerThrowController::HandleFingerUp);
    // A block that breaks during the turn ends the turn too, so that it cannot go on to throw the
    // next block picked up.
    OnReleaseThrowable.Add(this, [this] { turn.Stop(); });
}

void PlayerThrowController::HandleFingerUp() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!HasCurrentThrowable() || (tutorial != nullptr && tutorial->IsThrowTutorial())) return;
    // With a radius of 5, a lift 5 from the door throws, and one at 5.1 sends the block back.
    if (IsAbleToThrow()) {
        StartThrow();
    } else {
        FailThrow();
    }
}

void PlayerThrowController::StartThrow() {
    // Both tests are needed: nothing is booked during the turn, so IsThrowing is still false then.
    if (!turn.IsRunning() && !IsThrowing()) turn = StartRoutine(TurnAndThrow());
}

Routine PlayerThrowController::TurnAndThrow() {
    if (const RoomBase* room = characterBase->CharactersRoom) {
        tween::LookAt(Object(), room->DoorPosition->Position(), kTurnToDoorTime);
    }
    co_await Seconds(kTurnToDoorTime);
    // The qualified name matters: a virtual call would come back to the override above, find the
    // turn running and do nothing. Room, life and slots are tested here, after the wait, since
    // they may have changed.
    CharacterThrowController::StartThrow();
}

void PlayerThrowController::GetThrowableObject(ThrowableObject& block) {
    CharacterThrowController::GetThrowableObject(block);
    Velmora::GetService<HapticService>()->PlayPreset(HapticPreset::LightImpact);
}

void PlayerThrowController::EachFrame() {
    RoomBase* room = characterBase->CharactersRoom;
    if (room == nullptr) return;
    // Claiming a room while carrying must not leave the earlier room's indicator lit.
    if (indicatedRoom && indicatedRoom != room) indicatedRoom->SetActiveIndicator(false);
    indicatedRoom = room;

    room->SetActiveIndicator(HasCurrentThrowable());
    // The colour stays as it was while the clip runs, as the slot is already booked.
    if (!HasCurrentThrowable() || IsThrowing()) return;
    // Room on the barricade is asked first: without a slot for this size, the fail colour shows at
    // any distance.
    if (room->RoomBarricade->IsAbleToSnap(CurrentThrowable()->SnapSize)) {
        room->ChangeIndicatorColor(DistanceToDoor() < ThrowRadius);
    } else {
        room->SetIndicatorColorFail();
    }
}

void OpponentThrowController::EachFrame() {
    Opponent& opponent = *GetCharacterBase();
    // Worked out anew each frame, so a value set elsewhere does not last.
    opponent.CanTakeThrowable = opponent.OpponentFsmController->IsCurrentState(FSMBehaviour::Throw);
    // This also cancels a throw whose clip is running, and gives its slots back.
    if (!opponent.CanTakeThrowable) FailThrow();
}
