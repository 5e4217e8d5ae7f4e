#pragma once

#include "game/flourishes.h"

class RoomBase;
class UpgradableWeaponShelf;

/// Shows a floating weapon, and hands its room's owner the next one at each upgrade.
class WeaponShelfController final : public platform::Component {
public:
    platform::SceneObject* weaponParent = nullptr;
    platform::SceneObject* movePosition = nullptr;  ///< The far point of the float.
    float moveDuration = 3;
    std::vector<platform::SceneObject*> weaponVariants;  ///< From level 1 on.
    ParticleTemplate upgradeParticle;
    float particleSize = 2;

    ::UpgradableWeaponShelf* UpgradableWeaponShelf = nullptr;
    platform::Ref<::RoomBase> RoomBase;

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void HandleUpgrade();
    void ShowOnly(int index);
};
