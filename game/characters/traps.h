#pragma once

#include "game/flourishes.h"
#include "platform/scene/records.h"

class SimpleEnemy;

/// How hard a trap hits.
struct TrapSO : platform::Record {
    float DefaultDamage = 0;
    float damageMultiplier = 1.2f;
    float damageIncreaseAmount = 5;

    float GetCurrentDamage(int level) const { return DefaultDamage + damageMultiplier * damageIncreaseAmount * level; }
};

/// Also how often it hits; every kind of trap uses this record.
struct PropellerTrapSO final : TrapSO {
    float DefaultDamageTickRate = 1;
    float damageTickRateMultiplier = 1.1f;
    float damageTickRateDecreaseAmount = 0.1f;
    float AnimationInterval = 0.65f;  ///< The pause between two pumps of the nails.

    float GetCurrentDamageTickRate(int level) const {
        return DefaultDamageTickRate - damageTickRateMultiplier * damageTickRateDecreaseAmount * level;
    }
};

/// Hits each wave enemy that steps on it, and then the latest of them on every tick, until any enemy steps off.
class Trap : public platform::Component {
public:
    const PropellerTrapSO* TrapSo = nullptr;

    virtual void ToggleTrap(bool isOpen) = 0;

protected:
    void EachFrame() override;

    double lastDamageTime = 0;

private:
    void WhenTriggerEntered(platform::Collider& other) override;
    void WhenTriggerLeft(platform::Collider& other) override;
    /// After the hit at entry, unless that killed the enemy.
    virtual void HandleEnemyCaught() {}
    virtual void HandleEnemyGone() {}

    void SetCurrentEnemy(SimpleEnemy* enemy);
    void LetGo();
    void Hit();

    platform::Ref<SimpleEnemy> currentEnemy;
};

/// Its nails pump all the time, whatever it hits.
class NailTrap final : public Trap {
public:
    std::vector<platform::SceneObject*> trapNails;
    float closeHeight = -0.48f;
    float openHeight = 0.23f;

    void ToggleTrap(bool isOpen) override;

private:
    void AtFirstFrame() override;
};

/// A spinning blade, whose tick starts afresh with each enemy.
class PropellerTrap final : public Trap {
public:
    platform::SceneObject* propeller = nullptr;
    float rotateSpeed = 360;  ///< Degrees a second.
    bool isOpen = false;

    void ToggleTrap(bool open) override { isOpen = open; }

private:
    void EachFrame() override;
    void HandleEnemyCaught() override { lastDamageTime = platform::Now(); }
};

/// Flares while it holds an enemy.
class FlameThrowerTrap final : public Trap {
public:
    platform::ParticleSystem* workingParticle = nullptr;
    platform::ParticleSystem* idleParticle = nullptr;

    void ToggleTrap(bool isOpen) override;

private:
    void WhenEnabled() override { idleParticle->Play(); }
    void HandleEnemyCaught() override { ToggleTrap(true); }
    void HandleEnemyGone() override { ToggleTrap(false); }
};

/// Shows the first of a built trap's variants.
class TrapUpgradeController final : public platform::Component {
public:
    std::vector<Trap*> traps;

private:
    void AtFirstFrame() override;
};
