/*
 * Turns animation keys into animator parameter hashes, and lets each kind of character accept only
 * the keys in its own dictionary. `WhenCreated` fills that dictionary through the virtual
 * `CreateDictionary`, and the setters then look keys up in it. Death arrives as the `OnDie` event
 * of the owner's `Health`, so `Init` must have supplied the owner before `AtFirstFrame`
 * subscribes.
 */
#include "game/characters/animation_controllers.h"

#include "framework/core/game_service.h"
#include "platform/random.h"

using namespace platform;
using namespace VelmoraGames;
using enum AnimationKeys;
using Dictionary = AnimationControllerBase::Dictionary;

namespace {
constexpr float kFlinchTime = 1;
constexpr int kEnemyAttackClipCount = 3;
}  // namespace

AnimationControllerBase* AnimationControllerBase::Init(CharacterBase& owner) {
    Animator = GetComponentInChildren<platform::Animator>();
    characterBase = &owner;
    return this;
}

Dictionary AnimationControllerBase::DictionaryOf(std::initializer_list<AnimationKeys> keys) {
    Dictionary dictionary;
    for (const AnimationKeys key : keys) dictionary[key] = AnimatorHashKeys::Of(key);
    return dictionary;
}

void AnimationControllerBase::AtFirstFrame() {
    characterBase->Health->OnDie.Add(this, &AnimationControllerBase::TriggerDeathAnimation);
}

void AnimationControllerBase::SetTrigger(AnimationKeys key) {
    // The check also keeps the map intact: `operator[]` on a missing key would insert it with hash
    // 0, and `ContainsKey` would be true for it from then on.
    if (ContainsKey(key)) Animator->SetTrigger(AnimationsDictionary[key]);
}

void AnimationControllerBase::SetFloat(AnimationKeys key, float value) {
    if (ContainsKey(key)) Animator->SetFloat(AnimationsDictionary[key], value);
}

void AnimationControllerBase::SetBool(AnimationKeys key, bool value) {
    if (ContainsKey(key)) Animator->SetBool(AnimationsDictionary[key], value);
}

void AnimationControllerBase::SetInt(AnimationKeys key, int value) {
    if (ContainsKey(key)) Animator->SetInt(AnimationsDictionary[key], value);
}

Dictionary PlayerAnimationController::CreateDictionary() const {
    return DictionaryOf({Idle, Move, IsCarrying, Throw, IsShooting, HasWeapon, Death, WeaponIndex, GetHit, Revive});
}

void PlayerAnimationController::WhenCreated() {
    AnimationControllerBase::WhenCreated();
    secondaryMotionBone = GetComponentInChildren<SecondaryMotionBone>();
}

// Replaces the base subscription rather than adding to it; calling the base as well would trigger
// the death twice for one `OnDie`.
void PlayerAnimationController::AtFirstFrame() {
    characterBase->Health->OnDie.Add(this, &PlayerAnimationController::HandleDeathAnimation);
    Velmora::GetService<GameService>()->OnPlayerRevive.Add(this, &PlayerAnimationController::HandleRevive);
}

void PlayerAnimationController::HandleGetHit() {
    SetTrigger(GetHit);
    // Stops the pending routine so that its re-enabling cannot cut the new flinch short: hits at 0
    // s and 0.6 s leave the bone off until 1.6 s, not 1 s.
    getHitRoutine.Stop();
    getHitRoutine = StartRoutine(StiffenBone());
}

Routine PlayerAnimationController::StiffenBone() {
    secondaryMotionBone->SetEnabled(false);
    co_await Seconds(kFlinchTime);
    secondaryMotionBone->SetEnabled(true);
}

Dictionary OpponentAnimationController::CreateDictionary() const {
    return DictionaryOf({Idle, Move, IsCarrying, Throw, IsShooting, HasWeapon, Death, WeaponIndex});
}

Dictionary HelperAnimationController::CreateDictionary() const {
    return DictionaryOf({Move, IsShooting, Death, HasWeapon});
}

Dictionary EnemyAnimationController::CreateDictionary() const {
    return DictionaryOf({Idle, Move, Attack, AttackIndex, Death});
}

// Being virtual, this also receives the base's death trigger, which passes through without drawing
// an index.
void EnemyAnimationController::SetTrigger(AnimationKeys key) {
    AnimationControllerBase::SetTrigger(key);
    if (key == Attack) SetInt(AttackIndex, GameRandom().Range(0, kEnemyAttackClipCount));
}

Dictionary MonsterBossAnimationController::CreateDictionary() const {
    return DictionaryOf({Move, Attack, SpecialAttack, Death});
}

Dictionary RobotBossAnimationController::CreateDictionary() const {
    return DictionaryOf({Move, Attack, SpecialAttack, Death});
}

// With no `SpecialAttack` here, a trigger for it is dropped by `ContainsKey`.
Dictionary DemonBoiBossAnimationController::CreateDictionary() const {
    return DictionaryOf({Move, Attack, Death});
}
