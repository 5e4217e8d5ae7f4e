/*
 * Declares each weapon as a set of three types, a record, a weapon and an attack controller, which
 * `AttackControllerOf` ties together. Only the flame thrower adds behaviour of its own.
 */
#pragma once

#include "game/characters/weapon.h"

/// The seven weapons that a character can hold. The six guns differ only in their records.

class CharacterWeaponController;
// Needed ahead of its definition because the weapon's getter names the controller, while the
// controller's base names the weapon.
class FlameThrowerWeaponAttackController;

// Adds no fields, but gives the pistol's controller a record type of its own to name.
struct PistolSO final : WeaponSO {};
class Pistol final : public WeaponBase {};
class PistolAttackController final : public AttackControllerOf<Pistol, PistolSO> {};

struct UziWeaponSO final : WeaponSO {};
class UziWeapon final : public WeaponBase {};
class UziWeaponAttackController final : public AttackControllerOf<UziWeapon, UziWeaponSO> {};

struct MP5WeaponSO final : WeaponSO {};
class MP5Weapon final : public WeaponBase {};
class MP5WeaponAttackController final : public AttackControllerOf<MP5Weapon, MP5WeaponSO> {};

struct ShotgunWeaponSO final : WeaponSO {};
class ShotgunWeapon final : public WeaponBase {};
class ShotgunWeaponAttackController final : public AttackControllerOf<ShotgunWeapon, ShotgunWeaponSO> {};

struct AssaultWeaponSO final : WeaponSO {};
class AssaultWeapon final : public WeaponBase {};
class AssaultAttackController final : public AttackControllerOf<AssaultWeapon, AssaultWeaponSO> {};

struct MachineGunSO final : WeaponSO {};
class MachineGunWeapon final : public WeaponBase {};
class MachineGunAttackController final : public AttackControllerOf<MachineGunWeapon, MachineGunSO> {};

struct FlameThrowerWeaponSO final : WeaponSO {};
class FlameThrowerWeapon final : public WeaponBase {
public:
    // Defined in the source file, where the controller is a complete type, as the `dynamic_cast`
    // requires.
    FlameThrowerWeaponAttackController* GetWeaponAttackController() const;
};

/// Burns its holder's target directly. After a warm-up it has no cooldown: every call deals a full shot's damage.
class FlameThrowerWeaponAttackController final : public AttackControllerOf<FlameThrowerWeapon, FlameThrowerWeaponSO> {
public:
    platform::ParticleSystem* particle = nullptr;

    // Ignores `target` and hits the current target of the holder's weapon controller.
    void Fire(const platform::SceneObject* target) override;

private:
    static constexpr float kWarmUpTime = 1;

    void EachFrame() override;

    // Empty until `EachFrame` finds the weapon's user, and `Fire` does nothing before that. It is
    // not looked up again while it is set.
    platform::Ref<CharacterWeaponController> characterWeaponController;
    // Seconds of warm-up left, counted down by `Fire`.
    float delay = kWarmUpTime;
};
