/*
 * The shelf shows its first variant at the start, and each upgrade then shows the variant of the
 * new level and equips the same index on the room owner's weapon controller. The two lists must
 * therefore keep the same order.
 */
#include "game/characters/weapon_shelf_controller.h"

#include "game/arena/room.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/weapon_controllers.h"
#include "platform/log.h"

using namespace platform;

void WeaponShelfController::WhenCreated() {
    UpgradableWeaponShelf = GetComponentInChildren<::UpgradableWeaponShelf>();
    UpgradableWeaponShelf->Init(*this);
}

void WeaponShelfController::AtFirstFrame() {
    UpgradableWeaponShelf->OnUpgrade.Add(this, &WeaponShelfController::HandleUpgrade);
    tween::LocalMove(*weaponParent, movePosition->LocalPosition(), moveDuration).SetLoops(kLoopForever, LoopType::Yoyo);
    ShowOnly(0);
}

void WeaponShelfController::HandleUpgrade() {
    auto* holder = RoomBase ? RoomBase->GetOwnersComponent<CharacterWeaponController>() : nullptr;
    if (holder == nullptr) {
        LogError("character has not CharacterWeaponController script attached");
        return;
    }
    const int index = UpgradableWeaponShelf->Level - 1;
    ShowOnly(index);
    // Level 2 gives index 1, the second variant. A level past the end hides them all and plays no
    // effect, and the holder ignores an index outside its own list.
    if (index < std::ssize(weaponVariants)) PlayScaledEffect(upgradeParticle, Position(), particleSize);
    holder->SetCurrentWeapon(index);
}

void WeaponShelfController::ShowOnly(int index) {
    for (int i = 0; i < std::ssize(weaponVariants); ++i) weaponVariants[i]->SetActive(i == index);
}
