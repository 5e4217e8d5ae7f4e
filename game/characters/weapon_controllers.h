#pragma once

#include "game/characters/character_kinds.h"
#include "game/characters/weapon.h"

/// A character's held weapons: which is equipped, what it aims at, and when it shoots. Death does not stop it.
class CharacterWeaponController : public CharacterPart {
public:
    // Where the weapon sits while shooting, and while only held.
    platform::SceneObject* defaultWeaponUseParent = nullptr;
    platform::SceneObject* defaultWeaponRunParent = nullptr;
    platform::SceneObject* flamethrowerWeaponUseParent = nullptr;
    platform::SceneObject* flamethrowerWeaponRunParent = nullptr;
    bool useWeaponRadius = true;
    float weaponTriggerRadius = 10;    ///< Used when `useWeaponRadius` is off.
    std::vector<WeaponBase*> weapons;  ///< In the weapon shelf's order.
    WeaponBase* CurrentWeapon = nullptr;

    CharacterWeaponController* Init(CharacterBase& owner);
    /// An index outside the list changes nothing.
    void SetCurrentWeapon(int index);
    void DisableCurrentWeapon();

    /// The closest enemy in range, as of this frame.
    IDamagable* CurrentTarget() const { return currentTarget; }
    bool HasCurrentTarget() const { return CurrentTarget() != nullptr; }

    /// Poses the weapon, and shoots if it can. It runs each frame, and attack states call it besides.
    virtual void Fire() = 0;

protected:
    void Arm(WeaponBase& weapon);
    void TakeUsePose() { TakePose(*currentWeaponUseParent, true); }
    void TakeHoldPose() { TakePose(*currentWeaponRunParent, false); }
    /// The cooldown has passed and the target is in front.
    bool HasClearShot() const;
    void Shoot();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void TakePose(platform::SceneObject& parent, bool isShooting);
    void SetPoseFlags(bool isShooting, bool hasWeapon);

    platform::SceneObject* currentWeaponUseParent = nullptr;
    platform::SceneObject* currentWeaponRunParent = nullptr;
    const WeaponSO* currentWeaponSo = nullptr;
    platform::Ref<IDamagable> currentTarget;
};

/// Puts its weapon away while it carries a block.
class CarrierWeaponController : public CharacterWeaponController {
protected:
    void AtFirstFrame() override;

    CharacterThrowController* throwController = nullptr;
    bool hasThrowable = false;  ///< Stays false for a block that was picked up unarmed.

private:
    void HandleGetThrowable();
    void HandleReleaseThrowable();
};

/// Holds its fire while carrying, and once the game has finished.
class PlayerWeaponController final : public PartOf<Player, CarrierWeaponController> {
public:
    void Fire() override;

private:
    void AtFirstFrame() override;

    bool isGameOver = false;
};

/// Drops its block as soon as there is something to shoot.
class OpponentWeaponController final : public PartOf<Opponent, CarrierWeaponController> {
public:
    void Fire() override;
};

/// Has the one weapon that its template gives it.
class HelperWeaponController final : public PartOf<Helper, CharacterWeaponController> {
public:
    void Fire() override;

private:
    void AtFirstFrame() override { Arm(*CurrentWeapon); }
};
