#include "game/arena/upgrade_spots.h"

#include "framework/services/remote_event_service.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_handlers.h"
#include "game/characters/character_kinds.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr float kUpgradeEffectTime = 1.5f;
constexpr float kPauseBetweenUpgrades = 1;
}  // namespace

Routine UpgradableObjectBase::Appear() {
    Level = 1;
    canvas->SetActive(false);
    co_await Seconds(appearTime);
    // The label then reads the same way in a mirrored room.
    Object().SetRotation(kNoRotation);
    BounceIn(*canvas);
}

void UpgradableObjectBase::Upgrade() {
    if (upgradeParticleTemplate) PlayEffect(upgradeParticleTemplate, particleSpawnPos->Position(), kUpgradeEffectTime);
    ++Level;
    OnUpgrade.Raise();
    Velmora::GetService<RemoteEventService>()->Upgrade(UpgradableObjectSo->UpgradableName, Level);
    PunchLabel(*canvas, canvas->LocalScale());
    if (HasReachedMaxLevel()) {
        if (RoomBase) RoomBase->RoomUpgradableHandler->RemoveUpgradable(*this);
        Object().SetActive(false);
    }
}

void UpgradableHelperPlatform::Upgrade() {
    UpgradableObjectBase::Upgrade();
    for (Helper* helper : controller->RoomBase->RoomHelperHandler->Helpers()) {
        if (helper != nullptr) helper->SetLevel(helper->GetLevel() + 1);
    }
}

void UpgradableArea::WhenCreated() {
    StandToFillArea::WhenCreated();
    upgradableObjectBase = GetComponent<UpgradableObjectBase>();
}

void UpgradableArea::AtFirstFrame() {
    RefreshLabel();
    StandToFillArea::AtFirstFrame();
}

void UpgradableArea::RefreshLabel() {
    upgradableImage->sprite = upgradableObjectBase->UpgradableObjectSo->UpgradableSprite;
    ShowPrice(*upgradeCostText);
}

void UpgradableArea::HandleFillCompleted() {
    // The payer has had what it asked for, and steps off and on for the next level. Those who wait are served after
    // the rest, in their turn.
    Rest(kPauseBetweenUpgrades);
    Pay();
    upgradableObjectBase->Upgrade();
    RefreshLabel();
    imageFiller->ResetFillAmount(true);
}
