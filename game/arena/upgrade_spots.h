#pragma once

#include "game/arena/stand_to_fill_area.h"
#include "game/flourishes.h"

class HelperPlatformController;
class TrapUpgradeController;
class TurretUpgradeController;
class WeaponShelfController;

/// What a building's levels cost.
struct UpgradableObjectSO : platform::Record {
    std::string UpgradableName;  ///< For analytics.
    /// The first is the price of level 2. There are `MaxLevel` of them at least; the last is never paid.
    std::vector<int> UpgradeCosts;
    const platform::Sprite* UpgradableSprite = nullptr;
    int MaxLevel = 5;
};

struct UpgradableWeaponSO final : UpgradableObjectSO {};
struct UpgradableWeaponShelfSO final : UpgradableObjectSO {};
struct UpgradableHelperPlatformSO final : UpgradableObjectSO {};

/// The side of an upgrade spot that holds its building's level. At the maximum it is gone for good.
class UpgradableObjectBase : public platform::Component {
public:
    const UpgradableObjectSO* UpgradableObjectSo = nullptr;
    ParticleTemplate upgradeParticleTemplate;
    platform::SceneObject* particleSpawnPos = nullptr;
    platform::SceneObject* canvas = nullptr;  ///< The label.
    float appearTime = 1;

    platform::Ref<::RoomBase> RoomBase;
    int Level = 1;
    /// Listeners see the new level.
    platform::Event<> OnUpgrade;

    bool HasReachedMaxLevel() const { return Level >= UpgradableObjectSo->MaxLevel; }
    int NextLevelCost() const { return NearestEntry(UpgradableObjectSo->UpgradeCosts, Level - 1); }
    virtual void Upgrade();

private:
    void AtFirstFrame() override { StartRoutine(Appear()); }
    platform::Routine Appear();
};

/// The upgrade spot of a building whose hub is a `Controller`.
template <class Controller>
class UpgradableOf : public UpgradableObjectBase {
public:
    UpgradableOf* Init(Controller& building) {
        controller = &building;
        return this;
    }

protected:
    Controller* controller = nullptr;
};

class UpgradableTurret final : public UpgradableOf<TurretUpgradeController> {};
class UpgradableWeaponShelf final : public UpgradableOf<WeaponShelfController> {};
class UpgradableTrap final : public UpgradableOf<TrapUpgradeController> {};

/// Also raises the level of the room's helper tanks.
class UpgradableHelperPlatform final : public UpgradableOf<HelperPlatformController> {
public:
    void Upgrade() override;
};

/// The side of an upgrade spot that is stood on. Each stepping on buys one level, and the spot then rests a moment.
class UpgradableArea final : public StandToFillArea {
public:
    platform::Image* upgradableImage = nullptr;
    platform::Text* upgradeCostText = nullptr;

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    int Price() const override { return upgradableObjectBase->NextLevelCost(); }
    bool IsOpen() const override { return true; }
    void HandleFillCompleted() override;
    void RefreshLabel();

    UpgradableObjectBase* upgradableObjectBase = nullptr;
};
