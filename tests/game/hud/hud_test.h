#pragma once

#include "tests/game/match_test.h"

/// A match, seen through its display.
class HudTest : public MatchTest {
protected:
    using MatchTest::MatchTest;

    template <class Kind>
    static Kind& Widget() {
        return *Level().GetComponentInChildren<Kind>(platform::Inactive::Include);
    }

    /// Whether it is among what would be drawn now, on the screen or in the world.
    static bool IsDrawn(const platform::Graphic& graphic);
    /// All that the screen says, from back to front.
    static std::vector<std::string> ScreenTexts();

    /// Raises the countdown's event, but keeps the waves away.
    void EndCountdown();
    /// Spawns a still boss and announces it as the level does.
    Boss& BringBoss();
};
