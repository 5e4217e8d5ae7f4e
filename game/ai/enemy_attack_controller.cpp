/*
 * Picks an enemy's target on a timer, listens for that target's death to drop it, and deals a
 * blow's damage to whatever the target is when the clip lands.
 */
#include "game/ai/enemy_attack_controller.h"

#include "game/arena/barricade.h"
#include "game/arena/room_targets.h"

using namespace platform;

namespace {
constexpr double kTargetChangeRate = 6;
}

EnemyAttackControllerBase* EnemyAttackControllerBase::Init(CharacterBase& owner) {
    characterBase = &owner;
    return this;
}

void EnemyAttackControllerBase::EachFrame() {
    if (Now() <= lastTargetChangeTime + kTargetChangeRate) return;
    // Stamped before the search, so a search that finds nothing also waits the full 6 seconds. An
    // enemy whose first check comes at time 20 searches at once, and next after 26.
    lastTargetChangeTime = Now();
    FindNewTarget();
}

void EnemyAttackControllerBase::FindNewTarget() {
    const RoomBase* room = characterBase->CharactersRoom;
    if (room == nullptr) return;
    SetCurrentTarget(room->RoomBarricade->IsBarricadeClosed() ? room->RoomTargets->GetClosestDamagable(Position())
                                                              : room->RoomTargets->GetRandomDamagable(Position()));
}

void EnemyAttackControllerBase::SetCurrentTarget(IDamagable* target) {
    // Choosing the same target again must not add a second listener.
    if (target == currentTarget) return;
    if (currentTarget) currentTarget->OnDie.Remove(this, &EnemyAttackControllerBase::RemoveTarget);
    currentTarget = target;
    if (currentTarget) currentTarget->OnDie.Add(this, &EnemyAttackControllerBase::RemoveTarget);
}

void SimpleEnemyAttackController::HandleAttackAnimation() {
    const SimpleEnemy& enemy = *GetCharacterBase();
    if (IDamagable* target = CurrentTarget()) target->TakeDamage(enemy.GetCharacterSo()->Damage(enemy.GetLevel()));
}
