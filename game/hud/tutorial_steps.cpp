/*
 * Teaches claiming a room, picking up a block, throwing it and building. A step aims the shared
 * pointer at something, waits for a game event or for a condition tested on each frame, and hands
 * over to the manager through NextStep. Steps that subscribe to events unsubscribe when they
 * complete, so that later events cannot move the tutorial on again. The last three skip themselves
 * when there is no block or build spot to work with.
 */
#include "game/hud/tutorial_steps.h"

#include "framework/core/delay_method.h"
#include "game/arena/build_spots.h"
#include "game/arena/character_currency.h"
#include "game/arena/map_controller.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/health.h"
#include "game/hud/unlock_indicator.h"
#include "platform/graphics/camera.h"

using namespace platform;

namespace {

constexpr float kBlockStepDelay = 0.5f;
constexpr float kThrowTime = 1;

constexpr float kRoomMarkerScale = 1;
constexpr float kThrowMarkerScale = 1.5f;
constexpr float kBuildMarkerScale = 0.75f;

UnlockIndicator& Pointer() {
    return *CurrentLevel()->UnlockIndicatorUI;
}

// The caller must be sure that there is a player and that it has a room.
RoomBase& PlayersRoom() {
    return *CurrentPlayer()->CharactersRoom;
}

void PointAt(SceneObject& target, float scale, bool lookAtCamera) {
    // The flag has to go with the target, because the pointer drops its target on a frame where
    // the flag is off.
    Pointer().IsTutorialActive = true;
    Pointer().SetTarget(&target, Vec3(scale), lookAtCamera);
}

void NextStep() {
    TutorialManager::Instance()->StartNextTutorial();
}

}  // namespace

void ChooseRoomTutorial::StartTutorial() {
    PointAt(PlayersRoom().Object(), kRoomMarkerScale, false);
    // Every room is listened to, since the player may claim another than the marked one.
    for (const RoomBase* room : CurrentMap()->Rooms) {
        room->RoomSelectionHandler->OnEnteredEmptyRoom.Add(this, &ChooseRoomTutorial::HandleOnEnteredEmptyRoom);
    }
}

void ChooseRoomTutorial::HandleOnEnteredEmptyRoom(CharacterBase& character) {
    // Another character's claim must not end the player's step.
    if (&character != CurrentPlayer()) return;
    CurrentLevel()->DisableChooseRoomPanel();
    CompleteTutorial();
}

void ChooseRoomTutorial::CompleteTutorial() {
    for (const RoomBase* room : CurrentMap()->Rooms) {
        room->RoomSelectionHandler->OnEnteredEmptyRoom.Remove(this, &ChooseRoomTutorial::HandleOnEnteredEmptyRoom);
    }
    NextStep();
}

void GetThrowableTutorial::StartTutorial() {
    DelayMethod::DelayConstTime(
        *this, [this] { PointAtBlock(); }, kBlockStepDelay);
}

void GetThrowableTutorial::PointAtBlock() {
    ThrowableObject* block = PlayersRoom().RoomThrowablesHandler->GetClosestThrowable();
    if (block == nullptr) return NextStep();
    // It may have been picked up during the delay, and once thrown it could never be picked up again.
    if (block == CurrentPlayer()->CharacterThrowController->CurrentThrowable()) return CompleteTutorial();
    PointAt(*block->Canvas, kThrowMarkerScale, true);
    // The block is remembered because the closest one may be a different one by the time the
    // subscriptions have to be removed.
    markedBlock = block;
    block->OnGet.Add(this, &GetThrowableTutorial::CompleteTutorial);
    block->ThrowableHealth->OnDie.Add(this, &GetThrowableTutorial::HandleOnBlockBroken);
}

void GetThrowableTutorial::HandleOnBlockBroken() {
    // The broken block is let go first, so that marking another cannot leave handlers on it. The
    // restart waits out the half second again before it looks for a block.
    ForgetBlock();
    StartTutorial();
}

void GetThrowableTutorial::ForgetBlock() {
    // Completion also comes here with no block marked, as when the player already holds the
    // closest one.
    if (!markedBlock) return;
    markedBlock->OnGet.Remove(this, &GetThrowableTutorial::CompleteTutorial);
    markedBlock->ThrowableHealth->OnDie.Remove(this, &GetThrowableTutorial::HandleOnBlockBroken);
    markedBlock = nullptr;
}

void GetThrowableTutorial::CompleteTutorial() {
    ForgetBlock();
    NextStep();
}

void ThrowTutorial::StartTutorial() {
    // Skipped before the flag is set, so EachFrame stays idle for a player with empty hands.
    if (!CurrentPlayer()->CharacterThrowController->HasCurrentThrowable()) return NextStep();
    isActiveTutorial = true;
    SceneObject& door = *PlayersRoom().DoorPosition;
    PointAt(door, kThrowMarkerScale, true);
    // The marker is placed as a child of its target, so turning the target like the camera turns
    // the marker with it.
    if (const Camera* camera = Camera::Main()) door.SetRotation(camera->Object().Rotation());
}

void ThrowTutorial::EachFrame() {
    if (isActiveTutorial && CurrentPlayer()->CharacterThrowController->IsAbleToThrow()) CompleteTutorial();
}

void ThrowTutorial::CompleteTutorial() {
    // Cleared at once, or EachFrame could complete the step again during the second that the throw
    // is given.
    isActiveTutorial = false;
    CurrentPlayer()->CharacterThrowController->StartThrow();
    DelayMethod::DelayConstTime(*this, NextStep, kThrowTime);
}

void BuildTutorial::StartTutorial() {
    Pointer().IsTutorialActive = true;
    const auto& spots = PlayersRoom().RoomBuildableHandler->BuildableObjectBases;
    if (spots.empty()) return NextStep();
    buildableObject = spots.front();
    PointAt(*buildableObject->Canvas, kBuildMarkerScale, false);
    Pointer().SetAnchorPoint();
    buildableObject->OnBuilt.Add(this, &BuildTutorial::CompleteTutorial);
}

void BuildTutorial::EachFrame() {
    if (!buildableObject) return;
    const int money = CurrentPlayer()->CharacterCurrencyController->GetCurrency();
    // Tested on each frame because the money changes: at a cost of 50 the pointer is off at 49 and
    // on at 50.
    Pointer().Object().SetActive(money >= buildableObject->BuildableObjectSo->BuildCost);
}

void BuildTutorial::CompleteTutorial() {
    if (buildableObject) buildableObject->OnBuilt.Remove(this, &BuildTutorial::CompleteTutorial);
    // Cleared before the handover, since EachFrame would otherwise go on switching the pointer,
    // even after the manager has hidden it at the end of the list.
    buildableObject = nullptr;
    NextStep();
}
