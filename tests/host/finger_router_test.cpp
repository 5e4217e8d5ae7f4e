/*
 * Feeds touches into a FingerRouter and watches its two outputs: releases that reach the game's
 * input, and taps on the corner.
 */
#include "host/window/finger_router.h"

#include "platform/ui/input.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class FingerRouterTest : public EngineTest {
protected:
    FingerRouterTest() {
        Input().OnFingerUp.Add(&probe, [this](const Finger& finger) { released.push_back(finger.id); });
        router.OnCornerTapped.Add(&probe, [this] { ++cornerCount; });
    }

    void Tap(int id, Vec2 position, double seconds) {
        router.Press({id, position}, seconds);
        router.Release({id, position});
        Step();
    }

    host::FingerRouter router;
    std::vector<int> released;
    int cornerCount = 0;
};

// ReleaseAll already lifts finger 1, so its own release afterwards must be swallowed, as is that
// of finger 2, which was never pressed.
TEST_F(FingerRouterTest, TheGameHearsOneReleaseForEachPressItGotAndNoOther) {
    router.Press({1, {200, 200}}, 0);
    router.Release({2, {200, 900}});
    router.ReleaseAll();
    router.Release({1, {200, 200}});
    Step();
    EXPECT_THAT(released, ElementsAre(1));
}

TEST_F(FingerRouterTest, OnlyThreeQuickTapsInARowOpenThePanelAndTheLastIsKeptBack) {
    const Vec2 corner(20, 20);
    Tap(1, corner, 1.0);
    Tap(2, corner, 1.2);
    // Tap 3 comes too late after tap 2, and tap 5 lands away from the corner; the count starts
    // over each time, so taps 6 to 8 open the panel.
    Tap(3, corner, 3.0);
    Tap(4, corner, 3.2);
    Tap(5, {300, 20}, 3.4);
    Tap(6, corner, 3.6);
    Tap(7, corner, 3.8);
    EXPECT_EQ(cornerCount, 0);
    Tap(8, corner, 4.0);
    EXPECT_EQ(cornerCount, 1);
    EXPECT_THAT(released, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

}  // namespace
