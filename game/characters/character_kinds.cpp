/*
 * Sets up each kind of character at creation and gives typed access to the parts that the base
 * class holds by a general type. Each `WhenCreated` runs the base setup and wires the controllers
 * that belong to the kind. The getters store nothing: they narrow a base pointer on each call.
 * Opponents and simple enemies also keep a list of their colliders, which their death event
 * switches off and the next enabling switches on again.
 */
#include "game/characters/character_kinds.h"

#include "framework/core/delay_method.h"
#include "game/ai/boss_attack_controller.h"
#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_fsm.h"
#include "game/ai/helper_fsm.h"
#include "game/ai/opponent_decisions.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/character_currency.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/health.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"
#include "platform/physics/collider.h"

using namespace platform;

void Player::WhenCreated() {
    CanTakeThrowable = true;
    CharacterBase::WhenCreated();
    Wire(CharacterThrowController, *this);
    Wire(PlayerHealth, *this);
    Wire(PlayerWeaponController, *this);
}

PlayerMovement* Player::GetCharacterMovement() const {
    // Null when the base holds no movement or one of another type, because a `dynamic_cast` of a
    // pointer does not throw. The other getters here work the same way.
    return dynamic_cast<PlayerMovement*>(CharacterMovement);
}

PlayerCurrencyController* Player::GetCharacterCurrencyController() const {
    return dynamic_cast<PlayerCurrencyController*>(CharacterCurrencyController);
}

PlayerAnimationController* Player::GetPlayerAnimationController() const {
    return dynamic_cast<PlayerAnimationController*>(CharacterAnimationController);
}

void CollidingCharacter::WhenCreated() {
    CharacterBase::WhenCreated();
    // Collected once, so a collider that joins the children later is neither switched off at death
    // nor on again afterwards.
    allColliders = Object().GetComponentsInChildren<Collider>();
}

// Undoes `DisableAllColliders` when the object is enabled for another life. While the list is
// still empty it does nothing.
void CollidingCharacter::WhenEnabled() {
    for (Collider* collider : allColliders) collider->SetEnabled(true);
}

void CollidingCharacter::DisableAllColliders(IDamagable& /*dying*/) {
    for (Collider* collider : allColliders) collider->SetEnabled(false);
}

void Opponent::WhenCreated() {
    CollidingCharacter::WhenCreated();
    Wire(OpponentDecisionController, *this);
    Wire(OpponentBuildController, *this);
    Wire(OpponentFsmController, *this);
    Wire(CharacterThrowController, *this);
    Wire(OpponentHealth, *this);
    Wire(OpponentWeaponController, *this);
}

void Opponent::AtFirstFrame() {
    // `Health` has to be set by the first frame, since the subscription goes through it.
    Health->OnDie.Add(this, &Opponent::DisableAllColliders);
}

OpponentMovement* Opponent::GetCharacterMovement() const {
    return dynamic_cast<OpponentMovement*>(CharacterMovement);
}

OpponentAnimationController* Opponent::GetCharacterAnimationController() const {
    return dynamic_cast<OpponentAnimationController*>(CharacterAnimationController);
}

OpponentCurrencyController* Opponent::GetCharacterCurrencyController() const {
    return dynamic_cast<OpponentCurrencyController*>(CharacterCurrencyController);
}

void Helper::WhenCreated() {
    // A helper wires its own parts before the base setup, the reverse of the other kinds, so these
    // three cannot count on anything that `CharacterBase::WhenCreated` prepares.
    Wire(HelperHealth, *this);
    Wire(HelperWeaponController, *this);
    Wire(HelperFsmController, *this);
    CharacterBase::WhenCreated();
}

HelperMovement* Helper::GetCharacterMovement() const {
    return dynamic_cast<HelperMovement*>(CharacterMovement);
}

void Boss::WhenCreated() {
    CharacterBase::WhenCreated();
    Wire(BossAttackController, *this);
    Wire(BossHealth, *this);
    Wire(BossFsmController, *this);
}

const EnemySO* Boss::GetCharacterSo() const {
    return dynamic_cast<const EnemySO*>(CharacterSo);
}

BossMovement* Boss::GetCharacterMovement() const {
    return dynamic_cast<BossMovement*>(CharacterMovement);
}

void SimpleEnemy::WhenCreated() {
    CollidingCharacter::WhenCreated();
    Wire(EnemyHealth, *this);
    Wire(FsmControllerSimpleEnemy, *this);
    Wire(SimpleEnemyAttackController, *this);
}

void SimpleEnemy::AtFirstFrame() {
    // The handler is added 0.1 s after the first frame, so only a death raised from then on
    // switches the colliders off.
    DelayMethod::DelayConstTime(
        *this, [this] { Health->OnDie.Add(this, &SimpleEnemy::DisableAllColliders); }, kSettleTime);
}

const EnemySO* SimpleEnemy::GetCharacterSo() const {
    return dynamic_cast<const EnemySO*>(CharacterSo);
}

EnemyMovement* SimpleEnemy::GetCharacterMovement() const {
    return dynamic_cast<EnemyMovement*>(CharacterMovement);
}
