/*
 * Runs coroutines, tasks, time holds and random generators frame by frame and checks when they
 * act. The routines of the fixture note the frame they are in, counted from the test's start, so
 * an expected list such as 1, 31, 33 is a timeline. StartRoutine and StartTask run the body up to
 * its first wait at once; Step then carries it on.
 */
#include <memory>
#include <stdexcept>

#include "platform/random.h"
#include "platform/time/clock.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

/// Counts the frames in which it runs.
struct FrameCounter final : Component {
    void EachFrame() override { ++frames; }
    int frames = 0;
};

class TimeTest : public EngineTest {
protected:
    Routine Inner() {
        // Waiting for no frames goes straight on, so the mark falls in the frame in which Outer
        // enters Inner.
        co_await Frames(0);
        Mark();
        co_await Frames(2);
    }

    Routine Outer() {
        co_await EndOfFrame();
        Mark();
        co_await Seconds(0.5f);
        co_await Inner();
        Mark();
        co_await Until([this] { return isReleased; });
        Mark();
    }

    Routine Tick() {
        for (;;) {
            Mark();
            co_await NextFrame();
        }
    }

    Routine Blink() {
        // The object is switched off while its routine is running. That ends the routine although
        // the object is active again at once, so Tick is not reached.
        host.Object().SetActive(false);
        host.Object().SetActive(true);
        co_await Tick();
    }

    Routine Fail() {
        co_await NextFrame();
        Mark();
        throw std::runtime_error("broken");
    }

    Routine AwaitFailure() {
        co_await Fail();
        Mark();
    }

    void Mark() { marks.push_back(FrameCount() - start); }

    Component& host = Stage().AddChild("host").Add<Component>();
    std::int64_t start = FrameCount();
    std::vector<std::int64_t> marks;
    bool isReleased = false;
};

TEST_F(TimeTest, ARoutineWaitsForTimeFramesConditionsAndOtherRoutines) {
    const RoutineHandle handle = host.StartRoutine(Outer());
    Step(40);
    isReleased = true;
    Step(5);
    // The end of frame 1; half a second, or 30 frames, later 31; two frames in Inner, 33; and 41,
    // the first frame after the release that followed step 40.
    EXPECT_THAT(marks, ElementsAre(1, 31, 33, 41));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimeTest, ARoutineEndsWithItsObjectsActivityEvenWhenItEndedThatItself) {
    EXPECT_FALSE(host.StartRoutine(Blink()).IsRunning());
    host.Object().SetActive(false);
    // A routine started on an inactive object does not begin at all, or Tick would have left a
    // mark.
    EXPECT_FALSE(host.StartRoutine(Tick()).IsRunning());
    host.Object().SetActive(true);
    Step(3);
    EXPECT_TRUE(marks.empty());
}

TEST_F(TimeTest, AFailingRoutineEndsWithThoseThatAwaitItAndItsErrorReachesTheFrame) {
    const RoutineHandle failing = host.StartRoutine(AwaitFailure());
    StartTask(host, Tick());
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_FALSE(failing.IsRunning());
    Step(2);
    // 0 is Tick's and 1 is Fail's. The error cuts frame 1 short before Tick, which started later,
    // gets its turn; Tick goes on in frames 2 and 3.
    EXPECT_THAT(marks, ElementsAre(0, 1, 2, 3));
}

TEST_F(TimeTest, ATaskSurvivesDeactivationButNotDestruction) {
    StartTask(host, Tick());
    host.Object().SetActive(false);
    Step();
    host.Object().Destroy();
    Step(3);
    // Destroy does not act at once: the task still runs in frame 2 and then ends with its object.
    EXPECT_THAT(marks, ElementsAre(0, 1, 2));
}

TEST_F(TimeTest, TheClockIsScaledAndAStallCountsAsATenthOfASecond) {
    const double before = Now();
    SetWantedTimeScale(0.5f);
    // A frame of 30 seconds counts as 0.1, which half speed makes 0.05.
    engine.Step(30);
    EXPECT_DOUBLE_EQ(Now() - before, 0.05);
}

TEST_F(TimeTest, HeldTimeStandsStillUntilEveryHoldLetsGoAndThenRunsAtTheScaleWanted) {
    StartTask(host, Tick());
    const FrameCounter& counter = Stage().AddChild("counter").Add<FrameCounter>();
    Step();
    const int framesBefore = counter.frames;
    int looks = 0;
    TimeHold dialog = HoldTime("dialog", [&] { ++looks; });
    auto hidden = std::make_unique<TimeHold>(HoldTime("hidden"));
    TimeHold replaced = HoldTime("replaced");
    // Assigning lets go of the old hold and takes over the new one, so "replaced" is no longer
    // among the holders.
    replaced = HoldTime("replacement");
    EXPECT_THAT(Engine::Get<Clock>().Holders(), ElementsAre("dialog", "hidden", "replacement"));
    SetWantedTimeScale(0.5f);
    const double heldAt = Now();
    Step(10);
    hidden = nullptr;  // as when its holder goes
    replaced.Release();
    Step(5);
    EXPECT_EQ(Now(), heldAt);
    // The callback runs in each held frame, 10 and then 5, though two other holds have gone.
    EXPECT_EQ(looks, 15);
    EXPECT_EQ(RunningTimeScale(), 0);
    EXPECT_EQ(WantedTimeScale(), 0.5f);
    EXPECT_THAT(marks, ElementsAre(0, 1));
    EXPECT_EQ(counter.frames, framesBefore);
    EXPECT_THAT(Engine::Get<Clock>().Holders(), ElementsAre("dialog"));

    dialog.Release();
    Step(2);
    EXPECT_EQ(RunningTimeScale(), 0.5f);
    EXPECT_DOUBLE_EQ(Now() - heldAt, 2 * frameTime * 0.5);
    // The 15 held steps did not count as frames: the marks go on with 2 right after 1.
    EXPECT_THAT(marks, ElementsAre(0, 1, 2, 3));
}

TEST_F(TimeTest, AHoldMayLetGoWhileItLooksOnAndReleasingNoHoldIsRefused) {
    // Declared before it is assigned, because the callback refers to it.
    TimeHold hold;
    hold = HoldTime("dialog", [&] { hold.Release(); });
    const std::int64_t heldIn = FrameCount();
    Step();
    EXPECT_FALSE(hold.IsHolding());
    Step();
    // The first step was still held and did not count; the second did.
    EXPECT_EQ(FrameCount(), heldIn + 1);
    // Expects the failure in debug builds; with NDEBUG the statement simply runs.
    EXPECT_DEBUG_DEATH(hold.Release(), "holds nothing");
}

TEST_F(TimeTest, ACopyOfTheGeneratorRepeatsItsNumbersAndRangesAreCovered) {
    Random saved = GameRandom();
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        // Draws from the other generator, which must not disturb the game's sequence.
        LookRandom().Range(0, 10);
        const int drawn = GameRandom().Range(-1, 2);
        ASSERT_EQ(drawn, saved.Range(-1, 2));
        // The upper bound is excluded, so -1, 0 and 1 land at 0, 1 and 2, and at() would throw for
        // anything else. About 100 of each are expected.
        ++seen.at(drawn + 1);
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(60)));
}

}  // namespace
