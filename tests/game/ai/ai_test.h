#pragma once

#include "tests/game/match_test.h"

class HelperPlatformBuyController;

/// A match, with the means to put its computer-controlled characters into a situation.
class AiTest : public MatchTest {
protected:
    using MatchTest::MatchTest;

    [[nodiscard]] bool RunUntilIn(const CharacterBase& character, FSMBehaviour state, double seconds = 10) {
        return RunUntil([&] { return IsIn(character, state); }, seconds);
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
