/*
 * Sells helper tanks in a cycle. A completed fill in the buy area takes the payment and opens the
 * tank; the opening clip's events then spawn the helper and start the routine that closes the
 * tank. The flag canSpawn ties the two sides together: OpenTank clears it, SendOffAndClose sets it
 * again, and the buy area does not fill in between. The platform's upgrade level decides both the
 * models on show and the price.
 */
#include "game/arena/helper_platform.h"

#include "framework/core/delay_method.h"
#include "game/ai/helper_fsm.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/arena/upgrade_spots.h"
#include "platform/scene/object_pool.h"

using namespace platform;

namespace {

constexpr float kWalkOutTime = 1;
constexpr float kCloseTime = 1.5f;
constexpr float kPriceDelay = 0.5f;
/// After a punch, until the label is set to its exact size.
constexpr float kLabelSettleTime = 0.05f;

}  // namespace

void HelperPlatformController::WhenCreated() {
    UpgradableHelperPlatform = GetComponentInChildren<::UpgradableHelperPlatform>();
    UpgradableHelperPlatform->Init(*this);
    HelperPlatformBuyController = GetComponentInChildren<::HelperPlatformBuyController>()->Init(*this);
}

void HelperPlatformController::AtFirstFrame() {
    // RoomBase must be set before the first frame; RoomHelperHandler::HandleBuildHelperPlatform
    // does that. This line adds the link back from the room.
    RoomBase->HelperPlatformController = this;
    UpgradableHelperPlatform->OnUpgrade.Add(this, &HelperPlatformController::Upgrade);
    DelayMethod::DelayOneFrame(*this, [this] { Upgrade(); });
}

void HelperPlatformController::Upgrade() {
    const int level = UpgradableHelperPlatform->Level;
    for (int i = 0; i < std::ssize(levelModels); ++i) {
        // At level 2 with three models, indices 0 and 1 are on and 2 is off. Just index 1, the
        // newest piece, gets the particles and the pop.
        levelModels[i]->SetActive(i < level);
        if (i == level - 1) {
            PlayScaledEffect(upgradeParticle, Position(), particleSize);
            PopIn(*levelModels[i]);
        }
    }
}

HelperPlatformBuyController* HelperPlatformBuyController::Init(HelperPlatformController& platform) {
    helperPlatformController = &platform;
    animator = platform.GetComponentInChildren<Animator>();
    return this;
}

void HelperPlatformBuyController::AtFirstFrame() {
    SetActiveHelperInTank(true);
    Object().SetRotation(kNoRotation);
}

bool HelperPlatformBuyController::HasReachedMaxCapacity() const {
    // Helpers leave the count when they die, so a full room can drop below the limit again, even
    // in the middle of a closing cycle.
    return helperPlatformController->RoomBase->RoomHelperHandler->HelperCount() >= maxCapacity;
}

void HelperPlatformBuyController::OpenTank() {
    animator->SetTrigger(OpenHashKey);
    OnHelperBought.Raise();
    canSpawn = false;
}

void HelperPlatformBuyController::CloseTank() {
    if (!HasReachedMaxCapacity()) animator->SetTrigger(CloseHashKey);
}

void HelperPlatformBuyController::SpawnHelper() {
    Helper& helper = Pool().Take(helperTemplate, {spawnPosition->Position(), spawnPosition->Rotation()});
    lastSpawnedHelper = helper;
    // The room is set before the event is raised, so listeners can already reach it through the
    // helper. One of them, RoomHelperHandler::AddHelper, raises the count that
    // HasReachedMaxCapacity compares.
    helper.CharactersRoom = helperPlatformController->RoomBase;
    helper.CharactersRoom->RoomTargets->AddDamagable(*helper.Health);
    OnHelperSpawn.Raise(helper);
}

Routine HelperPlatformBuyController::SendOffAndClose() {
    if (lastSpawnedHelper && lastSpawnedHelper->Health->IsAlive()) {
        lastSpawnedHelper->HelperFsmController->ChangeFSM(FSMBehaviour::MoveToTarget);
    }
    co_await Seconds(kWalkOutTime);
    // Taken before the second wait to remember whether CloseTank is about to do nothing. With a
    // limit of 4 and 4 helpers the tank stays open; if one dies during the next 1.5 seconds, the
    // count is 3 and the tank is closed late.
    const bool stayedOpen = HasReachedMaxCapacity();
    CloseTank();
    co_await Seconds(kCloseTime);
    if (HasReachedMaxCapacity()) co_return;
    // A helper has died meanwhile. The tank must close, or the next buyer would pay for a clip that cannot play.
    if (stayedOpen) CloseTank();
    canSpawn = true;
}

void HelperPlatformBuyArea::WhenCreated() {
    StandToFillArea::WhenCreated();
    helperPlatformBuyController = GetComponent<HelperPlatformBuyController>();
    helperPlatformController = GetComponentInParent<HelperPlatformController>();
    // Recorded before any bounce or punch changes the scale, as HandleFillCompleted restores the
    // label to this value.
    canvasStartScale = canvas->LocalScale();
}

void HelperPlatformBuyArea::AtFirstFrame() {
    helperPlatformController->UpgradableHelperPlatform->OnUpgrade.Add(this, &HelperPlatformBuyArea::SetCostText);
    StandToFillArea::AtFirstFrame();
    canvas->SetActive(false);
    DelayMethod::DelayConstTime(
        *this, [this] { BounceIn(*canvas); }, appearTime);
    DelayMethod::DelayConstTime(
        *this, [this] { SetCostText(); }, kPriceDelay);
}

void HelperPlatformBuyArea::EachFrame() {
    canvas->SetActive(!helperPlatformBuyController->HasReachedMaxCapacity());
    if (helperPlatformBuyController->CanSpawn()) {
        StandToFillArea::EachFrame();
    } else {
        // Holds the fill at zero but armed while the tank is busy, so the next purchase starts
        // from empty.
        imageFiller->ResetFillAmount(true);
    }
}

bool HelperPlatformBuyArea::IsAwake() const {
    return helperPlatformBuyController->CanSpawn() && StandToFillArea::IsAwake();
}

int HelperPlatformBuyArea::Price() const {
    // With the default cost of 10 and no prices set by hand, level 3 costs 30. With them, level 3
    // asks for the entry at index 2.
    return helperBuySo->GetCost(helperPlatformController->UpgradableHelperPlatform->Level);
}

void HelperPlatformBuyArea::HandleEntry(CharacterBase& payer) {
    if (IsFilling()) {
        Stop();
    } else {
        Start(payer);
    }
}

void HelperPlatformBuyArea::HandleFillCompleted() {
    // Until the tank is ready. Those who wait are served then, in their turn.
    Rest(0);
    Pay();
    // This clears canSpawn, so IsAwake is false and EachFrame skips the base class until
    // SendOffAndClose has finished.
    helperPlatformBuyController->OpenTank();
    PunchLabel(*canvas, canvasStartScale).AppendInterval(kLabelSettleTime).OnComplete(this, [this] {
        canvas->SetLocalScale(canvasStartScale);
    });
    imageFiller->ResetFillAmount(true);
}
