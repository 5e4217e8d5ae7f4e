#pragma once

#include "game/ai/enemy_spawner.h"
#include "game/characters/character_kinds.h"
#include "tests/game/match_test.h"

/// A quiet match in which the player stands in the middle of its room, faces +z, and earns nothing but kill money.
class CombatTest : public MatchTest {
protected:
    void SetUp() override;

    /// Each test has records of its own, and may set the numbers that it needs.
    template <class Record>
    static Record& Tune(const Record* record) {
        return const_cast<Record&>(*record);
    }
    /// Makes an attacker's damage and pace the same at every level.
    static void SetAttack(AttackScaling& record, float damage, float interval);
    /// For the wave enemies spawned from now on.
    static void SetEnemyHealth(int atFirstLevel, float perLevel = 0);

    static Opponent& AnOpponent() { return *Map().opponents.front(); }
    static int Money();
    static float Wounds(const CharacterBase& character);
    static void Kill(CharacterBase& character) { character.Health->TakeDamage(kLethalDamage); }
    static bool IsTargetIn(const RoomBase& room, const IDamagable& target);
    /// Whether any layer of the character's animator is in that state.
    static bool IsPlaying(const CharacterBase& character, std::string_view state);
    /// The running components of that kind, wherever they are.
    template <class T>
    static std::vector<T*> Running() {
        return platform::Scenes().Active().Holder().GetComponentsInChildren<T>();
    }

    /// A point on the floor, measured from the middle of the player's room.
    static platform::Vec3 At(float x, float z) { return PlayersRoom().Position() + platform::Vec3(x, 0, z); }

    /// Builds what the named record describes for the player's room, and waits until it stands.
    template <class Hub>
    Hub& Build(const std::string& record, platform::Vec3 site) {
        return *BuildObject(record, site).GetComponent<Hub>();
    }
    /// A boss that stands still and attacks nothing.
    Boss& SpawnBoss(platform::Vec3 position);
    /// A helper tank from the pool, which guards where it stands.
    Helper& SpawnHelper(RoomBase& room, platform::Vec3 position);

    /// Runs to just before `seconds` have passed and then to just after: `happened` must turn true in between.
    [[nodiscard]] testing::AssertionResult HappensAfter(double seconds, const std::function<bool()>& happened);

private:
    platform::SceneObject& BuildObject(const std::string& record, platform::Vec3 site);
};
