#pragma once

#include "tests/game/match_test.h"

/// A quiet match in which the player stands in the middle of its room, faces +z, and earns nothing but kill money.
class CombatTest : public MatchTest {
protected:
    void SetUp() override;

    /// Makes an attacker's damage and pace the same at every level.
    static void SetAttack(AttackScaling& record, float damage, float interval);
    /// For the wave enemies spawned from now on.
    static void SetEnemyHealth(int atFirstLevel, float perLevel = 0);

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
    Hub& BuildAt(const std::string& record, platform::Vec3 site) {
        return *BuildObject(record, site).GetComponent<Hub>();
    }
    /// A helper tank from the pool, which guards where it stands.
    Helper& SpawnHelper(RoomBase& room, platform::Vec3 position);

private:
    platform::SceneObject& BuildObject(const std::string& record, platform::Vec3 site);
};
