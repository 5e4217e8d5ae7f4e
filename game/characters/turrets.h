#pragma once

#include "game/characters/weapon.h"
#include "platform/animation/animator.h"

class RoomBase;
class TurretAttackController;
class UpgradableTurret;
class WeaponBullet;

/// The cannon's record; its projectile is a `CannonBall`.
struct TurretSO final : WeaponSO {
    float TargetTime = 1;  ///< Seconds that a ball is in the air.
};

/// The minigun's record; its projectile is a `WeaponBullet`.
struct MiniGunTurretSO final : WeaponSO {
    const WeaponBullet* GetBulletTemplate() const;
};

/// A mounted weapon, whose user is its room's owner.
class Turret final : public WeaponBase {
public:
    platform::Ref<::RoomBase> RoomBase;

    /// Null for a minigun.
    TurretAttackController* GetWeaponAttackController() const;

private:
    void AtFirstFrame() override;
    platform::Routine TakeUser();
};

/// What both turrets do: find the closest enemy, and swing round to it.
class MountedAttackController : public WeaponAttackController {
public:
    platform::SceneObject* turretFBX = nullptr;  ///< The part that swings.
    platform::Ref<IDamagable> CurrentTarget;

    WeaponAttackController* Init(WeaponBase& weapon) override;

protected:
    void RefreshTarget();
    void Aim();
    void FireAtCurrentTarget(float pace);

    platform::Animator* animator = nullptr;
};

/// The cannon: it starts its firing clip, and the clip's event launches the ball. It rests while its user is dead.
class TurretAttackController final : public AttackControllerOf<Turret, TurretSO, MountedAttackController> {
public:
    void Fire(const platform::SceneObject* target) override;

private:
    static constexpr int fireHashKey = platform::AnimatorHash("Fire");

    void EachFrame() override;
};

/// The minigun: it fires straight bullets, and goes on after its user's death.
class MiniGunAttackController final : public AttackControllerOf<Turret, MiniGunTurretSO, MountedAttackController> {
public:
    void Fire(const platform::SceneObject* target) override;

private:
    static constexpr int fireHashKey = platform::AnimatorHash("IsFiring");

    void EachFrame() override;
};

/// Shows the turret variant of its upgrade spot's level.
class TurretUpgradeController final : public platform::Component {
public:
    std::vector<Turret*> turrets;  ///< From level 1 on.
    ParticleTemplate upgradeParticle;
    float particleSize = 2;

    ::UpgradableTurret* UpgradableTurret = nullptr;

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void ShowCurrentVariant();
};
