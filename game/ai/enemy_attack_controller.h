#pragma once

#include "game/characters/character_kinds.h"

/// Chooses what an enemy attacks in its room, every few seconds and not sooner, even when its target has died.
class EnemyAttackControllerBase : public CharacterPart {
public:
    virtual EnemyAttackControllerBase* Init(CharacterBase& owner);

    IDamagable* CurrentTarget() const { return currentTarget; }
    /// The best-ranked target behind a closed barricade, and any target behind an open one.
    virtual void FindNewTarget();
    /// The current target has died.
    virtual void RemoveTarget(IDamagable&) { SetCurrentTarget(nullptr); }
    /// The attack clip has reached its hit.
    virtual void HandleAttackAnimation() {}

protected:
    /// Listens for the death of this target alone: targets are pooled, and their later lives are not its business.
    void SetCurrentTarget(IDamagable* target);

private:
    void EachFrame() override;

    platform::Ref<IDamagable> currentTarget;
    double lastTargetChangeTime = 0;
};

/// A wave enemy's blow.
class SimpleEnemyAttackController final : public PartOf<SimpleEnemy, EnemyAttackControllerBase> {
public:
    void HandleAttackAnimation() override;
};

/// Paces the blows of an attack state: the first comes a moment after it begins.
class AttackTimer {
public:
    void Restart() { timer = kFirstBlowDelay; }

    /// Call it each frame in range. True when a blow is due, and then the next is `interval` away.
    bool Tick(float interval) {
        const bool isDue = timer <= 0;
        timer = isDue ? interval : timer - platform::FrameTime();
        return isDue;
    }

private:
    static constexpr float kFirstBlowDelay = 0.1f;

    float timer = kFirstBlowDelay;
};
