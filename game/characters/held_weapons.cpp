/*
 * Drives the flame thrower: `EachFrame` finds the holder's controller and starts or stops the
 * flame as targets come and go, while `Fire` uses up the warm-up and then damages the current
 * target.
 */
#include "game/characters/held_weapons.h"

#include "game/characters/weapon_controllers.h"

using namespace platform;

FlameThrowerWeaponAttackController* FlameThrowerWeapon::GetWeaponAttackController() const {
    return dynamic_cast<FlameThrowerWeaponAttackController*>(WeaponAttackController);
}

void FlameThrowerWeaponAttackController::EachFrame() {
    if (!characterWeaponController) {
        if (CharacterBase* user = Weapon->WeaponUser) {
            characterWeaponController = user->GetComponent<CharacterWeaponController>();
        }
    } else if (!characterWeaponController->HasCurrentTarget()) {
        if (!particle->IsStopped()) particle->Stop();
    } else if (!particle->IsPlaying()) {
        // Each restart of the flame costs the full warm-up again.
        delay = kWarmUpTime;
        particle->Play();
    }
}

void FlameThrowerWeaponAttackController::Fire(const SceneObject* /*target*/) {
    if (!characterWeaponController || !characterWeaponController->HasCurrentTarget()) return;
    if (delay > 0) {
        // Only calls of `Fire` advance the countdown, each by one frame's time, so it measures
        // real seconds when `Fire` is called once per frame.
        delay -= FrameTime();
    } else {
        characterWeaponController->CurrentTarget()->TakeDamage(ShotDamage());
    }
}
