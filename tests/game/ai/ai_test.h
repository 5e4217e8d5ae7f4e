#pragma once

#include "game/ai/enemy_spawner.h"
#include "game/ai/opponent_fsm.h"
#include "tests/game/match_test.h"

class HelperPlatformBuyController;

/// A match, with the means to put its computer-controlled characters into a situation.
class AiTest : public MatchTest {
protected:
    using MatchTest::MatchTest;

    static EnemySpawner& Spawner() { return *Level().EnemySpawner; }
    static Opponent& Rival() { return *Map().opponents.front(); }
    static RoomBase& RivalsRoom() { return *Rival().CharactersRoom; }

    static bool IsIn(const CharacterBase& character, FSMBehaviour state) {
        return character.GetComponent<FSMControllerBase>()->IsCurrentState(state);
    }
    static void Send(const CharacterBase& character, FSMBehaviour state) {
        character.GetComponent<FSMControllerBase>()->ChangeFSM(state);
    }
    [[nodiscard]] bool RunUntilIn(const CharacterBase& character, FSMBehaviour state, double seconds = 10) {
        return RunUntil([&] { return IsIn(character, state); }, seconds);
    }

    /// Gives it more health than a test's blows take away; its maximum stays.
    static void Toughen(IDamagable& target) { target.TakeDamage(-100 * kLethalDamage); }
    static void Kill(IDamagable& target) { target.TakeDamage(target.CurrentHealth()); }
    /// In the yard, that far straight out from the room's door.
    static platform::Vec3 OutsideDoor(const RoomBase& room, float distance) {
        return room.DoorPosition->Position() + room.Object().Forward() * distance;
    }

    /// Builds the room's first unbuilt spot of that kind for nothing, and runs until its pads are open.
    template <class Kind>
    void BuildIn(RoomBase& room) {
        Kind& spot = *room.GetComponentInChildren<Kind>();
        spot.Build();
        spot.Object().SetActive(false);
        Run(2);
    }
    /// The tank of the room's helper platform, which is built if need be.
    HelperPlatformBuyController& TankOf(RoomBase& room);
    /// Opens that tank for nothing, and runs until it could sell again.
    Helper& GrantHelper(RoomBase& room);
    /// Has the player throw blocks until every column of its barricade holds one.
    void CloseBarricade();
};
