#pragma once

#include "framework/core/velmora.h"
#include "game/characters/character.h"
#include "game/flourishes.h"

namespace VelmoraGames {
class GameService;
}
class Boss;
class Helper;
class Opponent;
class Player;
class SimpleEnemy;
class ThrowableObject;

/// What all targets share: the dead ignore damage, no health left is death, and death comes once in a life.
class HealthBase : public platform::Component, public IDamagable {
public:
    float CurrentHealth() const final { return currentHealth; }
    platform::SceneObject& OwnerObject() const final { return Object(); }
    void TakeDamage(float damage) override;
    void Die() final;

protected:
    void BeginLife(int level);

    float currentHealth = 0;

private:
    /// Runs for each accepted hit, before its damage is taken off.
    virtual void ReactToHit() {}
    /// Runs for each accepted hit once its damage is taken off, before the test for death.
    virtual void ShowHit() {}
    /// Raises `OnDie`, among whatever else this kind's death means.
    virtual void HandleDeath() = 0;

    bool hasDied = false;
};

/// The health of a character that holds a room, and whose time of death goes on the scoreboard.
class SurvivorHealth : public HealthBase {
protected:
    /// Leaves the room's targets, raises `OnDie` and notes the time.
    void Fall(CharacterBase& character);

private:
    void EachFrame() override { levelTime += platform::FrameTime(); }

    float levelTime = 0;
};

/// The player's death brings up the failure menu, and a revive undoes it.
class PlayerHealth final : public SurvivorHealth {
public:
    platform::SceneObject* HealthBarPosition = nullptr;
    platform::Event<> OnTakeDamage;

    PlayerHealth* Init(Player& owner);
    void HandleRevive();

private:
    void AtFirstFrame() override;
    void ReactToHit() override;
    void HandleDeath() override;

    Player* player = nullptr;
};

/// An opponent's death takes what is left of its room with it.
class OpponentHealth final : public SurvivorHealth {
public:
    OpponentHealth* Init(Opponent& owner);

private:
    void HandleDeath() override;

    Opponent* opponent = nullptr;
};

/// A helper's wreck goes back to the pool.
class HelperHealth final : public HealthBase {
public:
    HelperHealth* Init(Helper& owner);

private:
    void WhenEnabled() override;
    void HandleDeath() override;

    Helper* helper = nullptr;
};

/// A wave enemy fades when it dies, and does not outlive the game.
class EnemyHealth final : public HealthBase {
public:
    platform::Material deadMaterial;
    platform::Material defaultMaterial;

    EnemyHealth* Init(SimpleEnemy& owner);

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void HandleDeath() override;

    SimpleEnemy* simpleEnemy = nullptr;
    platform::ModelRenderer* meshRenderer = nullptr;
    VelmoraGames::CachedService<VelmoraGames::GameService> gameService;
};

/// Sends the boss off to heal when it runs low; its death wins the game.
class BossHealth final : public HealthBase, public IHealable {
public:
    BossHealth* Init(Boss& owner);

    void TakeDamage(float damage) override;
    void Heal() override;
    bool IsHealingDone() const;
    bool NeedHealing() const;
    void KillBoss() { TakeDamage(kLethalDamage); }
    void Take100Dmg() { TakeDamage(100); }

private:
    void EachFrame() override;
    void HandleDeath() override;

    Boss* boss = nullptr;
};

/// A block shakes when it is hit, and is gone the moment it breaks.
class ThrowableHealth final : public HealthBase {
public:
    ParticleTemplate hitParticle;
    platform::SceneObject* Variant = nullptr;  ///< The visible model.

    ThrowableHealth* Init(ThrowableObject& owner);

private:
    void WhenEnabled() override { BeginLife(1); }
    void EachFrame() override;
    void ReactToHit() override;
    void ShowHit() override;
    void HandleDeath() override;
};
