/*
 * Plays tweens, sequences and shakes in simulated time and compares the object's pose and the
 * order of callbacks with values worked out by hand. Tweens begin to act in the step after they
 * are created, so each test builds them first and then calls Run or Step. Callbacks add words to a
 * shared list, which makes a missing, repeated or misplaced call visible. The engine's `probe`
 * serves as the id and owner by which a test stops them.
 */
#include "platform/tween/tween.h"

#include "platform/random.h"
#include "platform/ui/ui_tweens.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    /// A frame time that floats hold exactly.
    TweenTest() { frameTime = 1.0 / 16; }

    // Linear, so the expected position is plain proportion: a quarter of the time is a quarter of
    // the way.
    Tween MoveX(float to, float seconds) { return tween::Move(object, {to, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object.Position().x; }
    // The callback keeps a pointer to the fixture and its own copy of the word.
    std::function<void()> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    SceneObject& object = Stage().AddChild("Moved");
    std::vector<std::string> notes;
};

TEST(EaseTest, CurvesPassThroughTheirUsualMidpoints) {
    const std::pair<Ease, float> cases[] = {
        {Ease::OutQuad, 0.75f},   {Ease::OutSine, 0.7071f}, {Ease::InOutSine, 0.5f},   {Ease::OutExpo, 0.9688f},
        {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f}};
    // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75. The second check, just short of the end,
    // shows that a curve runs up to 1 without a jump.
    for (const auto& [ease, middle] : cases) {
        EXPECT_NEAR(Evaluate(ease, 0.5f), middle, 0.001f) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, 0.002f) << static_cast<int>(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndRunsOnWhileInactive) {
    const Tween move = tween::Move(object, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(&probe, Note("done"));
    Run(0.25);
    // Still within the delay, so the move has to start from 2 and not from 0.
    object.SetPosition({2, 0, 0});
    object.SetActive(false);
    Run(0.75);
    // One second has passed, half of it delay. At half time OutQuad is at 0.75, and 2 + 0.75 * 8 =
    // 8.
    EXPECT_FLOAT_EQ(X(), 8);  // Three quarters of the way, as OutQuad has it.
    Run(1);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenStoppedOrOrphaned) {
    SceneObject& other = Stage().AddChild("Other");
    auto owner = std::make_unique<Tracked>();
    MoveX(8, 1).SetId(probe).OnComplete(&probe, Note("by id"));
    MoveX(8, 1).OnComplete(owner.get(), Note("owner gone"));
    tween::Scale(other, 2, 1).OnComplete(&probe, Note("target gone"));
    tween::Sequence(probe).Append(tween::Scale(other, 2, 1)).AppendCallback(Note("by target"));
    Run(0.25);
    owner.reset();
    other.Destroy();
    Step();
    tween::Stop(probe);
    // Long enough for each of them to have completed, had it not been ended.
    Run(1);
    // The move ran for 0.25 s and one frame of 1/16 s: 8 * 0.3125 = 2.5. Stopping leaves the
    // object where it was.
    EXPECT_EQ(X(), 2.5f);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, StepsKeepTheirOwnDelaysAndCallbacksAtAnyFrameRate) {
    // At 200 frames a second the steps fall in different frames; with frames of 0.1 s they all fit
    // into one, and the order must still hold.
    for (const double seconds : {1.0 / 200, 0.1}) {
        frameTime = seconds;
        notes.clear();
        // The move takes from 0 to 0.02 s. The joined scale starts with it but waits, so it grows
        // from 0.03 to 0.05 s; the interval ends at 0.06 s, when the last move jumps to 5.
        tween::Sequence(probe)
            .AppendCallback(Note("first"))
            .Append(MoveX(1, 0.02f).OnComplete(&probe, Note("moved")))
            .Join(tween::Scale(object, 2, 0.02f).SetDelay(0.03f).OnStart(&probe, Note("growing")))
            .AppendInterval(0.01f)
            .Append(MoveX(5, 0))
            .AppendCallback(Note("last"))
            .OnComplete(&probe, Note("done"));
        tween::Stop(object);  // Does not reach the steps.
        Run(0.3);
        EXPECT_THAT(notes, ElementsAre("first", "moved", "growing", "last", "done"));
        EXPECT_EQ(X(), 5);
        EXPECT_EQ(object.LocalScale(), Vec3(2));
    }
}

TEST_F(TweenTest, SequencesOfNoLengthCompleteInTheirFirstFrame) {
    tween::Sequence(probe).OnComplete(&probe, Note("empty"));
    tween::Sequence(probe).Append(MoveX(3, 0).OnComplete(&probe, Note("step"))).Join(tween::ShakeScale(object, 0, {}));
    tween::Sequence(probe).SetLoops(kLoopForever);  // Must not hang the frame.
    Step();
    EXPECT_THAT(notes, ElementsAre("empty", "step"));
    // The shake of no length leaves the scale alone.
    EXPECT_EQ(object.LocalPose(), (Pose{.position = {3, 0, 0}}));
}

TEST_F(TweenTest, AnEaseOnASequenceBendsTheTimeOfItsSteps) {
    tween::Sequence(probe).Append(MoveX(4, 0.5f)).Append(MoveX(8, 0.5f)).SetEase(Ease::OutQuad);
    Run(0.5);
    // Half the time is 0.75 of the sequence under OutQuad, which is the middle of the second step:
    // 4 + 0.5 * 4 = 6.
    EXPECT_FLOAT_EQ(X(), 6);

    // OutBack runs past the end and comes back, yet the callback there must be called once.
    tween::Sequence(probe).AppendInterval(1).AppendCallback(Note("end")).SetEase(Ease::OutBack);
    Run(2);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, EndlessSequencesKeepTheirStepsStartValues) {
    // Restart shows 0 at the turn, where the next loop begins, while Yoyo shows 10 and walks back.
    // In later loops the second step must still start from 4, the value it first read.
    const std::pair<LoopType, std::vector<float>> cases[] = {{LoopType::Restart, {2, 4, 7, 0, 2, 4, 7, 0, 2}},
                                                             {LoopType::Yoyo, {2, 4, 7, 10, 7, 4, 2, 0, 2}}};
    for (const auto& [type, expected] : cases) {
        object.SetPosition(Vec3(0));
        const Tween loop =
            tween::Sequence(probe).Append(MoveX(4, 0.5f)).Append(MoveX(10, 0.5f)).SetLoops(kLoopForever, type);
        std::vector<float> seen;
        while (seen.size() < expected.size()) {
            Run(0.25);
            seen.push_back(X());
        }
        EXPECT_EQ(seen, expected);
        // An endless sequence would go on moving the object during the next case.
        loop.Stop();
    }
}

TEST_F(TweenTest, CallbacksMayStopAndStartTweensEvenTheirOwn) {
    // Stops the very sequence that is calling it and adds a hundred tweens while the engine is
    // going through the running ones.
    const auto replace = [&] {
        tween::Stop(probe);
        for (int i = 0; i < 100; ++i) tween::Scale(object, 3, 0);
    };
    tween::Sequence(probe).AppendCallback(replace).Append(MoveX(5, 0)).OnComplete(&probe, Note("stopped"));
    tween::Sequence(probe).AppendCallback(Note("stopped too"));
    Step();
    // The stopped sequence does not get to its move, and the new tweens wait for the next frame.
    EXPECT_EQ(object.LocalPose(), Pose{});
    Step();
    EXPECT_EQ(object.LocalPose(), Pose{.scale = Vec3(3)});
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, OverlappingAndStoppedShakesLeaveTheObjectWhereItBelongs) {
    frameTime = 1.0 / 60;
    const Pose rest{{1, 2, 3}, Yaw(30), Vec3(2)};
    object.SetLocalPose(rest);
    // Compared at the end, to show that shakes do not draw from the game's generator and so cannot
    // change the course of a game.
    const Random gameRandom = GameRandom();
    for (int hit = 0; hit < 20; ++hit) {
        tween::ShakePosition(object, 0.15f, {Vec3(0.25f), 1}).SetLoops(2);
        tween::ShakeRotation(object, 0.5f, {{0, 0, 30}, 4});
        tween::Sequence(probe).Append(tween::PunchScale(object, Vec3(0.5f), 5));
        Step(2);
        EXPECT_NE(object.LocalRotation(), rest.rotation);
        // A shake lasts 0.3 s with its two loops and a new one starts every two frames, so several
        // overlap. The offset still stays within 0.25, which means they do not add up.
        EXPECT_THAT(glm::distance(object.LocalPosition(), rest.position),
                    testing::AllOf(testing::Gt(0), testing::Le(0.251f)));
    }
    Run(1);
    // The punches are still running while the other shakes are over. Stopping them gives the scale
    // back, unlike a stopped move, which leaves its value.
    EXPECT_NE(object.LocalScale(), rest.scale);
    tween::Stop(probe);
    EXPECT_EQ(object.LocalPose(), rest);
    EXPECT_EQ(GameRandom(), gameRandom);
}

TEST_F(TweenTest, AShakeEndsWhereItsObjectWasPutMeanwhile) {
    tween::ShakePosition(object, 1, {});
    Run(0.25);
    object.SetPosition({7, 8, 9});
    Run(1);
    // The new place becomes the one the shake returns to, not the one it began at.
    EXPECT_EQ(object.Position(), Vec3(7, 8, 9));
}

TEST_F(TweenTest, JumpsArcAndPathsKeepAnEvenPace) {
    tween::Jump(object, {8, 0, 0}, 2.5f, 1, 1).SetEase(Ease::Linear);
    Run(0.5);
    // The middle of a single jump is its highest point, 2.5.
    EXPECT_EQ(object.Position(), Vec3(4, 2.5f, 0));
    Run(0.5);
    tween::Path(object, {{8, 0, 0}, {11, 0, 0}, {18, 0, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // The path is 3 + 7 = 10 long, so half the time leads to 8 + 5 = 13. Equal time for each
    // section would put the object near 11.
    EXPECT_NEAR(X(), 13, 0.05f);
    Run(0.5);
    EXPECT_EQ(object.Position(), Vec3(18, 0, 0));
}

TEST_F(TweenTest, CountersWriteThousandsSeparators) {
    auto& text = object.Add<Text>();
    tween::Count(text, -1'235'567, 1'235'365, 1).SetEase(Ease::Linear);
    Run(0.5);
    // Halfway lies (-1,235,567 + 1,235,365) / 2 = -101. The minus sign must not count as a digit,
    // which would give "-,101".
    EXPECT_EQ(text.text, "-101");
    Run(0.5);
    EXPECT_EQ(text.text, "1,235,365");
}

}  // namespace
