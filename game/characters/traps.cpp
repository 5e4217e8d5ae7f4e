/*
 * Entry, exit and death all pass through SetCurrentEnemy, which ties the death subscription to the
 * one enemy being tracked, while EachFrame runs the damage clock. The kinds add their own motion,
 * and some answer a catch or a release through the two hooks.
 */
#include "game/characters/traps.h"

#include "game/characters/character_kinds.h"
#include "platform/physics/collider.h"

using namespace platform;

namespace {

/// Traps do not grow with upgrades.
constexpr int kTrapLevel = 1;
constexpr float kNailStrokeTime = 0.3f;

Tween Stroke(SceneObject& nail, float height) {
    return tween::LocalMoveY(nail, height, kNailStrokeTime).SetEase(Ease::OutExpo);
}

}  // namespace

void Trap::WhenTriggerEntered(Collider& other) {
    auto* enemy = other.GetComponent<SimpleEnemy>();
    if (enemy == nullptr || !enemy->Health->IsAlive()) return;
    SetCurrentEnemy(enemy);
    Hit();
    // A hit that kills has already emptied currentEnemy through OnDie and LetGo, so the hook sees
    // only a live catch.
    if (currentEnemy) HandleEnemyCaught();
}

void Trap::WhenTriggerLeft(Collider& other) {
    if (other.GetComponent<SimpleEnemy>()) LetGo();
}

void Trap::EachFrame() {
    // With the record's default values a tick comes every 1 - 1.1 * 0.1 * 1 = 0.89 seconds. The
    // clock also runs while nobody is caught.
    if (Now() > lastDamageTime + TrapSo->GetCurrentDamageTickRate(kTrapLevel)) {
        Hit();
        lastDamageTime = Now();
    }
}

void Trap::SetCurrentEnemy(SimpleEnemy* enemy) {
    // A corpse reports no exit, and its next life from the pool must not be hit from afar.
    if (currentEnemy) currentEnemy->Health->OnDie.Remove(this, &Trap::LetGo);
    // The old subscription is gone by now, so an enemy that enters twice in a row is still
    // subscribed once.
    currentEnemy = enemy;
    if (currentEnemy) currentEnemy->Health->OnDie.Add(this, &Trap::LetGo);
}

void Trap::LetGo() {
    SetCurrentEnemy(nullptr);
    HandleEnemyGone();
}

void Trap::Hit() {
    if (currentEnemy) currentEnemy->Health->TakeDamage(TrapSo->GetCurrentDamage(kTrapLevel));
}

void NailTrap::AtFirstFrame() {
    for (SceneObject* nail : trapNails) {
        Stroke(*nail, closeHeight);
        // One cycle is 0.3 seconds up, 0.3 down and the pause: 1.25 seconds with the default 0.65.
        tween::Sequence(*nail)
            .Append(Stroke(*nail, openHeight))
            .Append(Stroke(*nail, closeHeight))
            .AppendInterval(TrapSo->AnimationInterval)
            .SetLoops(kLoopForever);
    }
}

void NailTrap::ToggleTrap(bool isOpen) {
    for (SceneObject* nail : trapNails) Stroke(*nail, isOpen ? openHeight : closeHeight);
}

void PropellerTrap::EachFrame() {
    propeller->SetLocalRotation(glm::normalize(propeller->LocalRotation() * Yaw(rotateSpeed * FrameTime())));
    // This override replaces the base tick, so without this call the blade would hurt only at
    // entry.
    Trap::EachFrame();
}

void FlameThrowerTrap::ToggleTrap(bool isOpen) {
    (isOpen ? workingParticle : idleParticle)->Play();
    (isOpen ? idleParticle : workingParticle)->Stop();
}

void TrapUpgradeController::AtFirstFrame() {
    for (Trap* trap : traps) {
        if (trap == traps.front()) {
            PopIn(trap->Object());
        } else {
            trap->Object().SetActive(false);
        }
    }
}
