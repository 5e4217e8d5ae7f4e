/*
 * Covers three sets of helpers: actions delayed by frames or seconds, game events with their
 * listeners, and small functions for numbers, random choice and curves. The delay and event tests
 * collect what ran in a string, so a single comparison checks both order and number of calls. The
 * random tests copy the generator and replay the draws they expect.
 */
#include <climits>

#include "framework/core/delay_method.h"
#include "framework/core/extensions.h"
#include "framework/core/game_event.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames::VelmoraExtensions;
using testing::ElementsAre;

namespace {

using DelayMethodTest = EngineTest;

TEST_F(DelayMethodTest, ActionsRunWhenDueAndEndWithTheirHost) {
    auto& host = Stage().AddChild("Host").Add<Component>();
    std::string ran;
    DelayMethod::DelayConstTime(
        host, [&] { ran += "late "; }, 2);
    DelayMethod::DelayConstTime(
        host, [&] { ran += "second "; }, 1);
    DelayMethod::DelayNumberedFrame(
        host, [&] { ran += "third "; }, 3);
    DelayMethod::DelayOneFrame(host, [&] { ran += "next "; });
    // An empty action is accepted and leaves no trace in the result.
    DelayMethod::DelayOneFrame(host, nullptr);
    // A delay of 0 frames runs inside the call itself, ahead of the actions queued before it.
    DelayMethod::DelayNumberedFrame(
        host, [&] { ran += "now "; }, 0);
    EXPECT_EQ(ran, "now ");
    Step(2);
    EXPECT_EQ(ran, "now next ");
    Step();
    EXPECT_EQ(ran, "now next third ");

    Run(1);
    // Switching the host off drops the action due at 2 seconds, and switching it on again does not
    // bring it back.
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    Run(2);
    EXPECT_EQ(ran, "now next third second ");
}

class GameEventTest : public EngineTest {
protected:
    GameEventListener& Listen(char mark) {
        auto& listener = Stage().AddChild("Listener").Add<GameEventListener>();
        listener.gameEvent = &event;
        listener.response.Add(&probe, [this, mark] { heard += mark; });
        // Gives the listener a frame to register, so listeners are held in the order of these
        // calls.
        Step();
        return listener;
    }

    GameEvent& event = Records().Create<GameEvent>("Event");
    std::string heard;
};

TEST_F(GameEventTest, CallsEachListenerOnceFromLastToFirstUntilItIsFirstDisabled) {
    GameEventListener& first = Listen('a');
    Listen('b');
    // The listener is already registered, and the second entry must not make it heard twice.
    event.AddListener(first);
    event.Raise();
    EXPECT_EQ(heard, "ba");

    first.SetEnabled(false);
    first.SetEnabled(true);
    Step();
    event.Raise();
    // Only b is added: disabling removed the first listener, and enabling did not register it
    // again.
    EXPECT_EQ(heard, "bab");
}

TEST_F(GameEventTest, ListenersMayRemoveEachOtherDuringARaise) {
    Listen('a');
    GameEventListener* const leaving[] = {&Listen('b'), &Listen('c'), &Listen('d')};
    // The last listener is called first and removes b, c and itself while the raise is going
    // through the list. The walk has to skip them and still reach a.
    leaving[2]->response.Add(&probe, [&] {
        for (GameEventListener* each : leaving) event.RemoveListener(*each);
    });
    event.Raise();
    EXPECT_EQ(heard, "da");
}

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, ShortNumbersAreCutAndKeepTheirSignInFront) {
    // Digits are cut, not rounded: 1099 gives 1.0K, and 999999 stays 999.9K instead of becoming
    // 1000.0K. INT_MIN is included because its positive value does not fit an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {1099, "1.0K"},     {12345, "12.3K"},
        {999999, "999.9K"}, {1234567, "1.2M"},    {INT_MAX, "2.1B"},  {-100, "-100"},
        {-1234, "-1.2K"},   {-123456, "-123.4K"}, {INT_MIN, "-2.1B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(LargeIntToString(value), text);
}

TEST_F(ExtensionsTest, ShuffleDrawsForEveryIndexDownToTwo) {
    Random expected = GameRandom();
    std::vector pair{1, 2};
    Shuffle(pair);
    EXPECT_THAT(pair, ElementsAre(1, 2));
    EXPECT_EQ(GetRandom(std::vector<int>{}), 0);
    // Neither shuffling two elements nor picking from an empty list may use up a random number.
    EXPECT_EQ(GameRandom(), expected);

    std::vector four{0, 1, 2, 3};
    Shuffle(four);
    // The values equal their indexes, so the last element shows which index was drawn. Four
    // elements take two draws, from 4 and then from 3 places.
    EXPECT_EQ(four[3], expected.Range(0, 4));
    expected.Range(0, 3);
    EXPECT_EQ(GameRandom(), expected);
}

TEST_F(ExtensionsTest, CurveRisesHalfItsHeightAndStopsShortOfItsEnd) {
    const std::vector<Vec3> points = GetQuadraticBezierPoints(Vec3(0), {2, 0, 0}, 1);
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(points.front(), Vec3(0));
    EXPECT_LT(glm::distance(points[50], Vec3(1, 0.5f, 0)), 1e-4f);
    // The 100 points lie at steps of 0.01, so the last is at 0.99 of the way: 0.99 * 2 = 1.98. The
    // middle reaches 0.5, half the given height.
    EXPECT_NEAR(points.back().x, 1.98f, 1e-4f);
}

}  // namespace
