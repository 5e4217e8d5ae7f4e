/*
 * Maps the keys that game code uses to the integer hashes by which the animator knows its
 * parameters. The hashes are computed at compile time from the parameter names, and `Of` picks one
 * by using the key's number as an index.
 */
#pragma once

#include "platform/animation/animator.h"

/// How game code names a character's animator parameters.
enum class AnimationKeys {
    // The numbers are indexes into `kByKey`, so they must run from 0 without gaps, and a new key
    // needs its hash at the same position there.
    Attack = 0,
    AttackIndex = 1,
    HasWeapon = 2,
    SpecialAttack = 3,
    GetHit = 4,
    WeaponIndex = 5,
    IsShooting = 6,
    Idle = 7,
    Death = 8,
    Throw = 9,
    Revive = 10,
    IsCarrying = 11,
    Move = 12,
};

/// The hash of the parameter that each key stands for.
struct AnimatorHashKeys {
    static constexpr int IdleHashKey = platform::AnimatorHash("Idle");
    static constexpr int MoveHashKey = platform::AnimatorHash("Move");
    static constexpr int IsCarryingHashKey = platform::AnimatorHash("IsCarrying");
    static constexpr int ThrowHashKey = platform::AnimatorHash("Throw");
    static constexpr int AttackHashKey = platform::AnimatorHash("Attack");
    static constexpr int AttackIndexHashKey = platform::AnimatorHash("AttackIndex");
    static constexpr int SpecialAttackHashKey = platform::AnimatorHash("SpecialAttack");
    static constexpr int DeathHashKey = platform::AnimatorHash("Death");
    static constexpr int IsShootingHashKey = platform::AnimatorHash("IsShooting");
    static constexpr int HasWeaponHashKey = platform::AnimatorHash("HasWeapon");
    static constexpr int WeaponIndexHashKey = platform::AnimatorHash("WeaponIndex");
    static constexpr int GetHitHashKey = platform::AnimatorHash("GetHit");
    static constexpr int ReviveHashKey = platform::AnimatorHash("Revive");

    static constexpr int Of(AnimationKeys key) {
        // Entries follow the enum's numbers, not the order of the constants above: `Death` is 8,
        // so entry 8, the ninth, is `DeathHashKey`. A value outside 0 to 12 would read beyond the
        // table.
        constexpr int kByKey[] = {AttackHashKey, AttackIndexHashKey, HasWeaponHashKey,  SpecialAttackHashKey,
                                  GetHitHashKey, WeaponIndexHashKey, IsShootingHashKey, IdleHashKey,
                                  DeathHashKey,  ThrowHashKey,       ReviveHashKey,     IsCarryingHashKey,
                                  MoveHashKey};
        return kByKey[static_cast<int>(key)];
    }
};
