#pragma once

#include "game/characters/character.h"
#include "game/flourishes.h"

class Bullet;
class WeaponAttackController;

/// A weapon's damage, pace, reach and projectile.
struct WeaponSO : platform::Record, AttackScaling {
    float Speed = 50;
    float TriggerRadius = 10;
    platform::Template<Bullet> BulletTemplate;

    float Damage(int level) const { return GetDamage(level); }
    float AttackRate(int level) const { return GetAttackRate(level); }
};

/// A weapon, and who uses it.
class WeaponBase : public platform::Component {
public:
    ::WeaponAttackController* WeaponAttackController = nullptr;
    /// Its level scales the weapon, and its purse gets the kills.
    platform::Ref<CharacterBase> WeaponUser;

private:
    void WhenCreated() override;
};

/// How a weapon fires; unless a kind says otherwise, one projectile a shot. Ask it to fire only once it has a user.
class WeaponAttackController : public platform::Component {
public:
    platform::SceneObject* bulletSpawnPosition = nullptr;
    const WeaponSO* WeaponSo = nullptr;
    platform::ParticleSystem* gunMuzzle = nullptr;  ///< Optional.
    WeaponBase* Weapon = nullptr;

    virtual WeaponAttackController* Init(WeaponBase& weapon);
    bool CanFire() const;
    virtual void Fire(const platform::SceneObject* target);

protected:
    float ShotDamage() const { return WeaponSo->Damage(Weapon->WeaponUser->GetLevel()); }
    /// What `pace` means is up to the projectile.
    void Launch(platform::Vec3 targetPoint, float pace);

    double lastFireTime = 0;
};

/// An attack controller that sees its weapon and its record as their own kinds.
template <class WeaponKind, class RecordKind, class Base = WeaponAttackController>
class AttackControllerOf : public Base {
public:
    using WeaponType = WeaponKind;
    using RecordType = RecordKind;

    WeaponKind* GetWeapon() const { return dynamic_cast<WeaponKind*>(this->Weapon); }
    const RecordKind* GetWeaponSo() const { return dynamic_cast<const RecordKind*>(this->WeaponSo); }
};
