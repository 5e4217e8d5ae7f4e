/*
 * Turret takes its user from the room once, and until then both attack controllers rest. After
 * that they refresh the target, try to fire and aim in each frame. The cannon only starts its
 * animation there and launches later through Fire, while the minigun launches at once.
 */
#include "game/characters/turrets.h"

#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/facing.h"
#include "game/characters/projectiles.h"

using namespace platform;

namespace {
constexpr float kAimRate = 5;
}

const WeaponBullet* MiniGunTurretSO::GetBulletTemplate() const {
    return BulletTemplate ? dynamic_cast<const WeaponBullet*>(&BulletTemplate.Sample()) : nullptr;
}

TurretAttackController* Turret::GetWeaponAttackController() const {
    return dynamic_cast<TurretAttackController*>(WeaponAttackController);
}

void Turret::AtFirstFrame() {
    StartRoutine(TakeUser());
}

Routine Turret::TakeUser() {
    // Waiting lets the rest of this frame's code assign the room and its character first. They are
    // read just once, so a later change does not reach the turret.
    co_await EndOfFrame();
    if (RoomBase) WeaponUser = RoomBase->RoomsCharacter;
}

WeaponAttackController* MountedAttackController::Init(WeaponBase& weapon) {
    animator = GetComponentInChildren<Animator>();
    return WeaponAttackController::Init(weapon);
}

void MountedAttackController::RefreshTarget() {
    CurrentTarget = ClosestEnemyInRange(WeaponSo->TriggerRadius, Position());
}

void MountedAttackController::Aim() {
    if (CurrentTarget) FacePoint(*turretFBX, CurrentTarget->OwnerPosition(), kAimRate);
}

void MountedAttackController::FireAtCurrentTarget(float pace) {
    // The cooldown restarts even if the target has gone since the shot was started.
    lastFireTime = Now();
    if (CurrentTarget) Launch(CurrentTarget->OwnerPosition(), pace);
}

void TurretAttackController::EachFrame() {
    // CanFire reads the user's level, so the missing user must be ruled out before it.
    if (!Weapon->WeaponUser || !Weapon->WeaponUser->Health->IsAlive()) return;
    RefreshTarget();
    if (CanFire() && CurrentTarget) {
        // Stamped at the trigger too, or the trigger would be set again in each frame until the
        // clip launches the ball. The launch stamps it once more.
        lastFireTime = Now();
        animator->SetTrigger(fireHashKey);
    }
    Aim();
}

void TurretAttackController::Fire(const SceneObject* /*target*/) {
    FireAtCurrentTarget(GetWeaponSo()->TargetTime);
}

void MiniGunAttackController::EachFrame() {
    if (!Weapon->WeaponUser) return;
    RefreshTarget();
    if (CanFire() && CurrentTarget) {
        Fire(nullptr);
    } else {
        // Reached between shots as well as without a target, so the flag drops in the first frame
        // that fires nothing.
        animator->SetBool(fireHashKey, false);
    }
    Aim();
}

void MiniGunAttackController::Fire(const SceneObject* /*target*/) {
    animator->SetBool(fireHashKey, true);
    FireAtCurrentTarget(WeaponSo->Speed);
}

void TurretUpgradeController::WhenCreated() {
    UpgradableTurret = GetComponentInChildren<::UpgradableTurret>();
    UpgradableTurret->Init(*this);
}

void TurretUpgradeController::AtFirstFrame() {
    ShowCurrentVariant();
    UpgradableTurret->OnUpgrade.Add(this, &TurretUpgradeController::ShowCurrentVariant);
}

void TurretUpgradeController::ShowCurrentVariant() {
    const int level = UpgradableTurret->Level;
    for (int i = 0; i < std::ssize(turrets); ++i) {
        turrets[i]->Object().SetActive(false);
        // Level 2 shows turrets[1]; a level of 0 or past the end of the list leaves them all
        // hidden.
        if (i + 1 == level) PopIn(turrets[i]->Object());
    }
    PlayScaledEffect(upgradeParticle, Position(), particleSize);
    if (level == UpgradableTurret->UpgradableObjectSo->MaxLevel) UpgradableTurret->Object().SetActive(false);
}
