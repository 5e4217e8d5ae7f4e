/*
 * In each frame the base class finds the closest enemy within the equipped weapon's reach, then
 * calls the kind's Fire, which poses the weapon and shoots if HasClearShot agrees. Arm has to
 * supply the weapon, its record and its user before that can work. Carriers also listen to the
 * throw controller, and hasThrowable tells their Fire that the weapon is put away.
 */
#include "game/characters/weapon_controllers.h"

#include "framework/core/game_service.h"
#include "framework/services/haptic_service.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/held_weapons.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

/// The cosine of half the front cone.
constexpr float kInFrontDot = 0.75f;

// The animator's `WeaponIndex`.
constexpr int kLongGunGrip = 0;
constexpr int kFlameThrowerGrip = 1;
constexpr int kPistolGrip = 2;

template <class Kind>
const WeaponBase* FirstOfKind(const std::vector<WeaponBase*>& weapons) {
    const auto found = std::ranges::find_if(weapons, [](WeaponBase* each) { return dynamic_cast<Kind*>(each); });
    return found != weapons.end() ? *found : nullptr;
}

}  // namespace

CharacterWeaponController* CharacterWeaponController::Init(CharacterBase& owner) {
    characterBase = &owner;
    return this;
}

void CharacterWeaponController::WhenCreated() {
    // Set at creation, so that TakePose has a parent to use from the first Fire on.
    currentWeaponUseParent = defaultWeaponUseParent;
    currentWeaponRunParent = defaultWeaponRunParent;
}

void CharacterWeaponController::EachFrame() {
    // DisableCurrentWeapon keeps the record, so the search goes on while the weapon is put away. A
    // carrying opponent notices an enemy this way.
    if (currentWeaponSo != nullptr) {
        const float radius = useWeaponRadius ? currentWeaponSo->TriggerRadius : weaponTriggerRadius;
        currentTarget = ClosestEnemyInRange(radius, Position());
    }
    // Comes after the search, so that Fire judges this frame's target and not the last one's.
    Fire();
}

void CharacterWeaponController::SetCurrentWeapon(int index) {
    if (index < 0 || index >= std::ssize(weapons)) return;
    for (WeaponBase* weapon : weapons) weapon->Object().SetActive(false);
    weapons[index]->Object().SetActive(true);
    Arm(*weapons[index]);

    int grip = kLongGunGrip;
    // Only the first pistol in the list counts; another would get the long gun grip. A list
    // without one gives null, which cannot match, since Arm has just set CurrentWeapon.
    if (CurrentWeapon == FirstOfKind<Pistol>(weapons)) {
        grip = kPistolGrip;
    } else if (CurrentWeapon == FirstOfKind<FlameThrowerWeapon>(weapons)) {
        // For good: no later weapon brings the default parents back.
        grip = kFlameThrowerGrip;
        currentWeaponUseParent = flamethrowerWeaponUseParent;
        currentWeaponRunParent = flamethrowerWeaponRunParent;
    }
    characterBase->CharacterAnimationController->SetInt(AnimationKeys::WeaponIndex, grip);
}

void CharacterWeaponController::Arm(WeaponBase& weapon) {
    // Not through the weapon, which has not been created if its holder has left the match.
    currentWeaponSo = weapon.GetComponent<WeaponAttackController>()->WeaponSo;
    CurrentWeapon = &weapon;
    weapon.WeaponUser = characterBase;
}

void CharacterWeaponController::DisableCurrentWeapon() {
    if (CurrentWeapon == nullptr) return;
    // CurrentWeapon itself stays set, so that HandleReleaseThrowable can bring the same weapon
    // back.
    CurrentWeapon->Object().SetActive(false);
    SetPoseFlags(false, false);
}

void CharacterWeaponController::TakePose(SceneObject& parent, bool isShooting) {
    // Keeping the local offset makes the weapon jump to the new parent's place instead of staying
    // where it was in the world.
    CurrentWeapon->Object().SetParent(&parent, Keep::Local);
    SetPoseFlags(isShooting, true);
}

void CharacterWeaponController::SetPoseFlags(bool isShooting, bool hasWeapon) {
    characterBase->CharacterAnimationController->SetBool(AnimationKeys::IsShooting, isShooting);
    characterBase->CharacterAnimationController->SetBool(AnimationKeys::HasWeapon, hasWeapon);
}

bool CharacterWeaponController::HasClearShot() const {
    // Both this and Shoot use currentTarget unchecked, so callers ask HasCurrentTarget first. A
    // target straight ahead gives 1 and passes; one 60 degrees to the side gives 0.5 and does not.
    // The limit lies at about 41 degrees.
    return CurrentWeapon->WeaponAttackController->CanFire() &&
           glm::dot(Direction(Position(), currentTarget->OwnerPosition()), Object().Forward()) >= kInFrontDot;
}

void CharacterWeaponController::Shoot() {
    CurrentWeapon->WeaponAttackController->Fire(&currentTarget->OwnerObject());
}

void CarrierWeaponController::AtFirstFrame() {
    throwController = GetComponent<CharacterThrowController>();
    throwController->OnGetThrowable.Add(this, &CarrierWeaponController::HandleGetThrowable);
    throwController->OnReleaseThrowable.Add(this, &CarrierWeaponController::HandleReleaseThrowable);
}

void CarrierWeaponController::HandleGetThrowable() {
    if (CurrentWeapon == nullptr) return;
    hasThrowable = true;
    DisableCurrentWeapon();
}

void CarrierWeaponController::HandleReleaseThrowable() {
    if (CurrentWeapon == nullptr) return;
    hasThrowable = false;
    // Only the object comes back here; the pose flags follow at the next Fire.
    CurrentWeapon->Object().SetActive(true);
}

void PlayerWeaponController::AtFirstFrame() {
    // Without this call throwController would stay null, and Fire uses it unchecked.
    CarrierWeaponController::AtFirstFrame();
    Velmora::GetService<GameService>()->OnGameFinished.Add(this, [this] { isGameOver = true; });
}

void PlayerWeaponController::Fire() {
    // Carrying returns before either pose, since both would set HasWeapon again while the weapon
    // is hidden.
    if (CurrentWeapon == nullptr || hasThrowable) return;
    if (!HasCurrentTarget() || isGameOver) {
        TakeHoldPose();
        return;
    }
    throwController->FailThrow();
    // The pose depends on the target alone, so it is held through the cooldown between shots.
    TakeUsePose();
    if (HasClearShot()) {
        Velmora::GetService<HapticService>()->PlayPreset(HapticPreset::LightImpact);
        Shoot();
    }
}

void OpponentWeaponController::Fire() {
    if (CurrentWeapon == nullptr) return;
    // The target is asked about before hasThrowable, so unlike the player, an opponent that
    // carries a block still turns to shooting.
    if (HasCurrentTarget()) {
        throwController->FailThrow();
        TakeUsePose();
        if (HasClearShot()) Shoot();
    } else if (!hasThrowable) {
        TakeHoldPose();
    }
}

void HelperWeaponController::Fire() {
    // There is no check for a missing weapon: AtFirstFrame arms the one from the template, which
    // therefore must be set.
    if (HasCurrentTarget()) {
        TakeUsePose();
        if (HasClearShot()) Shoot();
    } else {
        TakeHoldPose();
    }
}
