/*
 * Joins a weapon to its controller at creation, and turns each shot into a pooled projectile that
 * knows its weapon, through which a kill is credited to the user.
 */
#include "game/characters/weapon.h"

#include "game/characters/projectiles.h"
#include "platform/scene/object_pool.h"

using namespace platform;

void WeaponBase::WhenCreated() {
    WeaponAttackController = GetComponent<::WeaponAttackController>()->Init(*this);
}

WeaponAttackController* WeaponAttackController::Init(WeaponBase& weapon) {
    Weapon = &weapon;
    return this;
}

bool WeaponAttackController::CanFire() const {
    // AttackRate is added as the seconds between shots, so a lower value fires faster.
    return Now() >= lastFireTime + WeaponSo->AttackRate(Weapon->WeaponUser->GetLevel());
}

void WeaponAttackController::Fire(const SceneObject* target) {
    // The cooldown restarts even when there is no target to launch at.
    lastFireTime = Now();
    if (target != nullptr) Launch(target->Position(), WeaponSo->Speed);
}

void WeaponAttackController::Launch(Vec3 targetPoint, float pace) {
    Bullet& bullet = Pool().Take(WeaponSo->BulletTemplate, {.position = bulletSpawnPosition->Position()});
    bullet.WeaponBase = Weapon;
    bullet.OnSpawn(pace, targetPoint, ShotDamage());
    if (gunMuzzle != nullptr) gunMuzzle->Play();
}
