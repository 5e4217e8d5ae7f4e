#pragma once

#include <map>

#include "game/characters/animation_keys.h"
#include "game/characters/character_kinds.h"
#include "platform/animation/secondary_motion_bone.h"

/// Sets a character's animator parameters by key, and plays its death. A key that its kind lacks sets nothing.
class AnimationControllerBase : public CharacterPart {
public:
    using Dictionary = std::map<AnimationKeys, int>;

    Dictionary AnimationsDictionary;
    platform::Animator* Animator = nullptr;

    AnimationControllerBase* Init(CharacterBase& owner);

    bool ContainsKey(AnimationKeys key) const { return AnimationsDictionary.contains(key); }
    virtual void SetTrigger(AnimationKeys key);
    void SetFloat(AnimationKeys key, float value);
    void SetBool(AnimationKeys key, bool value);
    void SetInt(AnimationKeys key, int value);
    void SetWeight(int layer, float weight) { Animator->SetLayerWeight(layer, weight); }
    void TriggerDeathAnimation(IDamagable& /*dying*/) { SetTrigger(AnimationKeys::Death); }

protected:
    static Dictionary DictionaryOf(std::initializer_list<AnimationKeys> keys);

    void WhenCreated() override { AnimationsDictionary = CreateDictionary(); }
    void AtFirstFrame() override;

private:
    virtual Dictionary CreateDictionary() const = 0;
};

/// Also flinches, gets up again, and walks backwards while aiming.
class PlayerAnimationController final : public PartOf<Player, AnimationControllerBase> {
public:
    static constexpr int MoveMultiplier = platform::AnimatorHash("MoveMultiplier");

    void HandleGetHit();
    void HandleRevive() { SetTrigger(AnimationKeys::Revive); }
    void HandleDeathAnimation(IDamagable& dying) { TriggerDeathAnimation(dying); }
    void ChangeAnimationSpeed(bool isReverse) { Animator->SetFloat(MoveMultiplier, isReverse ? -1 : 1); }

private:
    Dictionary CreateDictionary() const override;
    void WhenCreated() override;
    void AtFirstFrame() override;
    platform::Routine StiffenBone();

    platform::SecondaryMotionBone* secondaryMotionBone = nullptr;
    platform::RoutineHandle getHitRoutine;
};

/// Has the player's keys, less the flinch and the revival.
class OpponentAnimationController final : public PartOf<Opponent, AnimationControllerBase> {
    Dictionary CreateDictionary() const override;
};

/// A tank only rolls, shoots and dies.
class HelperAnimationController final : public PartOf<Helper, AnimationControllerBase> {
    Dictionary CreateDictionary() const override;
};

/// Draws one of its attack clips for each attack.
class EnemyAnimationController final : public PartOf<SimpleEnemy, AnimationControllerBase> {
public:
    void SetTrigger(AnimationKeys key) override;

private:
    Dictionary CreateDictionary() const override;
};

/// A boss with a special attack.
class MonsterBossAnimationController final : public PartOf<Boss, AnimationControllerBase> {
    Dictionary CreateDictionary() const override;
};

/// Has the monster's keys; its special attack's clip raises the heavy blow.
class RobotBossAnimationController final : public PartOf<Boss, AnimationControllerBase> {
    Dictionary CreateDictionary() const override;
};

/// The boss without a special attack.
class DemonBoiBossAnimationController final : public PartOf<Boss, AnimationControllerBase> {
    Dictionary CreateDictionary() const override;
};
