/*
 * Passes the events of animation clips on to the gameplay components that act on them, so that a
 * throw, a blow or a shot happens when the clip reaches it. Each `WhenCreated` registers its
 * methods by event name through `Forward`, which also finds `served` with `GetComponentInParent`.
 * The methods use `served` unchecked, so that component must already be there when the handler is
 * created.
 */
#include "game/characters/animation_event_handlers.h"

#include "game/ai/boss_attack_controller.h"
#include "game/arena/helper_platform.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/character_kinds.h"
#include "game/characters/turrets.h"

void PlayerAnimationEventHandler::WhenCreated() {
    // The string has to equal the event's name in the clip; the method's own name plays no part in
    // the match.
    Forward("Throw", &PlayerAnimationEventHandler::Throw);
}

void PlayerAnimationEventHandler::Throw() {
    // The controller is read from `served` at each event, not stored at creation, so it need only
    // be set before the event arrives.
    served->CharacterThrowController->ThrowObject();
}

void OpponentAnimationEventHandler::WhenCreated() {
    Forward("Throw", &OpponentAnimationEventHandler::Throw);
}

void OpponentAnimationEventHandler::Throw() {
    served->CharacterThrowController->ThrowObject();
}

void EnemyAnimationEventHandler::WhenCreated() {
    Forward("Attack", &EnemyAnimationEventHandler::Attack);
}

void EnemyAnimationEventHandler::Attack() {
    served->HandleAttackAnimation();
}

void BossAnimationEventHandler::WhenCreated() {
    // Each `Forward` call looks `served` up again and finds the same component, so repeated calls
    // only add events.
    Forward("Attack", &BossAnimationEventHandler::Attack);
    Forward("SpecialAttack", &BossAnimationEventHandler::SpecialAttack);
    Forward("HeavySpecialAttack", &BossAnimationEventHandler::HeavySpecialAttack);
}

void BossAnimationEventHandler::Attack() {
    served->HandleAttackAnimation();
}

void BossAnimationEventHandler::SpecialAttack() {
    served->SpecialAttack();
}

void BossAnimationEventHandler::HeavySpecialAttack() {
    served->HeavySpecialAttack();
}

void HelperTankAnimationEventHandler::WhenCreated() {
    Forward("SpawnHelper", &HelperTankAnimationEventHandler::SpawnHelper);
    Forward("HandleTankOpenEnded", &HelperTankAnimationEventHandler::HandleTankOpenEnded);
    Forward("DisableHelperInTank", &HelperTankAnimationEventHandler::DisableHelperInTank);
    Forward("EnableHelperInTank", &HelperTankAnimationEventHandler::EnableHelperInTank);
}

void HelperTankAnimationEventHandler::SpawnHelper() {
    served->HelperPlatformBuyController->SpawnHelper();
}

void HelperTankAnimationEventHandler::HandleTankOpenEnded() {
    served->HelperPlatformBuyController->TankOpenSequence();
}

void HelperTankAnimationEventHandler::DisableHelperInTank() {
    served->HelperPlatformBuyController->SetActiveHelperInTank(false);
}

void HelperTankAnimationEventHandler::EnableHelperInTank() {
    served->HelperPlatformBuyController->SetActiveHelperInTank(true);
}

void MinigunAnimationEventHandler::WhenCreated() {
    Forward("Fire", &MinigunAnimationEventHandler::Fire);
}

void MinigunAnimationEventHandler::Fire() {
    served->Fire(nullptr);
}

void TurretAnimationEventHandler::WhenCreated() {
    Forward("Fire", &TurretAnimationEventHandler::Fire);
}

void TurretAnimationEventHandler::Fire() {
    served->WeaponAttackController->Fire(nullptr);
}
