#pragma once

#include "game/arena/stand_to_fill_area.h"
#include "game/flourishes.h"
#include "platform/animation/animator.h"

class Helper;
class HelperPlatformBuyController;
class UpgradableHelperPlatform;

/// What a helper tank costs at each level of the platform.
struct HelperBuySO final : platform::Record {
    int defaultBuyCost = 10;
    bool setByHand = false;
    std::vector<int> costs;  ///< From level 1 on.

    int GetCost(int level) const { return setByHand ? NearestEntry(costs, level - 1) : level * defaultBuyCost; }
};

/// The hub of the building that sells helper tanks. Its model gains a piece with each level.
class HelperPlatformController final : public platform::Component {
public:
    std::vector<platform::SceneObject*> levelModels;
    ParticleTemplate upgradeParticle;
    float particleSize = 2;

    ::UpgradableHelperPlatform* UpgradableHelperPlatform = nullptr;
    ::HelperPlatformBuyController* HelperPlatformBuyController = nullptr;
    platform::Ref<::RoomBase> RoomBase;

    /// Shows the models of the present level.
    void Upgrade();

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
};

/// The tank that opens to let a helper out. If the room is full when a cycle ends, it stays open for good.
class HelperPlatformBuyController final : public platform::Component {
public:
    platform::Template<Helper> helperTemplate;
    platform::SceneObject* spawnPosition = nullptr;
    platform::SceneObject* helperInTank = nullptr;  ///< On display while the tank is closed.
    int maxCapacity = 4;

    platform::Event<Helper&> OnHelperSpawn;
    platform::Event<> OnHelperBought;

    HelperPlatformBuyController* Init(HelperPlatformController& platform);
    bool CanSpawn() const { return canSpawn; }
    bool HasReachedMaxCapacity() const;
    void OpenTank();
    void CloseTank();

    // For the opening clip's events.
    void SetActiveHelperInTank(bool isActive) { helperInTank->SetActive(isActive); }
    void SpawnHelper();
    void TankOpenSequence() { StartRoutine(SendOffAndClose()); }

private:
    static constexpr int OpenHashKey = platform::AnimatorHash("Open");
    static constexpr int CloseHashKey = platform::AnimatorHash("Close");

    void AtFirstFrame() override;
    platform::Routine SendOffAndClose();

    HelperPlatformController* helperPlatformController = nullptr;
    platform::Animator* animator = nullptr;
    platform::Ref<Helper> lastSpawnedHelper;
    bool canSpawn = true;
};

/// The spot in front of the tank. Each entry of someone who can pay starts the fill, or stops it; leaving does nothing.
class HelperPlatformBuyArea final : public StandToFillArea {
public:
    platform::SceneObject* canvas = nullptr;  ///< The label.
    float appearTime = 1;
    platform::Text* costText = nullptr;
    const HelperBuySO* helperBuySo = nullptr;

    HelperPlatformBuyArea() { IsInteractable = true; }

    void SetCostText() { ShowPrice(*costText); }

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void EachFrame() override;
    int Price() const override;
    /// It rests from a purchase until the tank is ready again.
    bool IsAwake() const override;
    void HandleExit() override {}
    void HandleEntry(CharacterBase& payer) override;
    void HandleFillCompleted() override;

    HelperPlatformBuyController* helperPlatformBuyController = nullptr;
    HelperPlatformController* helperPlatformController = nullptr;
    platform::Vec3 canvasStartScale{1};
};

/// Marks where helpers appear.
class HelperSpawner final : public platform::Component {};
