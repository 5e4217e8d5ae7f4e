/*
 * Drives an Animator built from a small graph and reads back the pose of one part, the state's
 * name and the cues heard, then tests a SecondaryMotionBone on its own. Tests fill graph with
 * clips and layers first, call Start, then set parameters and step; transitions and states refer
 * to one another by index, so the order in which they are added matters.
 */
#include "platform/animation/animator.h"
#include "platform/animation/secondary_motion_bone.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

constexpr int kGo = AnimatorHash("Go");
constexpr int kAmount = AnimatorHash("Amount");

class AnimatorTest : public EngineTest {
protected:
    static constexpr int kGoIndex = 0;
    static constexpr int kAmountIndex = 1;

    AnimatorTest() {
        // A sixteenth is exact in binary, so runs of a half or a quarter second land on their
        // moment.
        frameTime = 1.0 / 16;
        graph.parameters = {{kGo, true}, {kAmount}};
    }

    /// A clip of one second in which the part goes straight from one value to the other.
    int AddClip(Vec3 from, Vec3 to, Channel channel = Channel::Move) {
        Clip& clip = graph.clips.emplace_back(Clip{.isLinear = true});
        clip.AddTrack(graph.PropertyOf({"Part", channel}), channel, std::vector<Clip::Key>{{0, from}, {1, to}});
        return static_cast<int>(graph.clips.size()) - 1;
    }
    int AddHold(float x) { return AddClip({x, 0, 0}, {x, 0, 0}); }
    void AddLayer(std::vector<AnimatorGraph::State> states) { graph.layers.push_back({1, std::move(states)}); }
    // Taken once the trigger is set; the 0 is the exit time, where a 1 means the clip's end.
    static AnimatorGraph::Transition OnGo(int to, float fade) { return {to, {{kGoIndex}}, 0, fade}; }

    /// Each event adds its name to `heard`.
    Animator& Start() {
        SceneObject& object = Stage().AddChild("Model");
        part = object.AddChild("Part", {0, 5, 0});
        auto& animator = object.Add<Animator>(graph);
        for (const char* name : {"a", "b", "c"}) animator.ClipEvent(name).Add(&probe, [=, this] { heard += name; });
        return animator;
    }
    float X() const { return part->LocalPosition().x; }

    AnimatorGraph graph;
    Ref<SceneObject> part;
    std::string heard;
};

TEST_F(AnimatorTest, EventsFireOncePerPassAtAnyFrameRate) {
    graph.clips = {{.length = 0.07f, .cues = {{0, "a"}, {0.03f, "b"}, {0.07f, "c"}}}};
    AddLayer({{.clip = 0}});
    // In 0.3 seconds a clip of 0.07 makes four passes and begins a fifth, hence abc four times and
    // one more a. Backwards it fires the cue at 0, then wraps to the end, where c stays silent the
    // first time. A frame of 0.1 outlasts a whole pass and must still lose nothing.
    const std::tuple<bool, float, std::string> cases[] = {
        {false, 1, "abc"}, {true, 1, "abcabcabcabca"}, {true, -1, "abacbacbacbac"}, {true, 0, "a"}};
    for (const auto& [loops, speed, expected] : cases) {
        for (const double seconds : {0.001, 0.01, 1.0 / 30, 0.1}) {
            graph.clips[0].loops = loops;
            frameTime = seconds;
            heard.clear();
            Animator& animator = Start();
            animator.speed = speed;
            Run(0.3);
            EXPECT_EQ(heard, expected) << "speed " << speed << ", frames of " << seconds;
            animator.SetEnabled(false);
        }
    }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndTheLastEventPrecedesTheExit) {
    graph.clips = {{.length = 0.5f, .cues = {{0.5f, "c"}}}};
    AddLayer({{.name = "Rest", .transitions = {OnGo(1, 0)}}, {.name = "Act", .clip = 0, .transitions = {{0, {}, 1}}}});
    Animator& animator = Start();
    animator.SetTrigger(kGo);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Act");
    // Set while Act runs, the trigger waits until Rest can take it, so Act plays twice. Its cue
    // sits at the clip's very end, where the exit also falls.
    animator.SetTrigger(kGo);
    Run(3);
    EXPECT_EQ(heard, "cc");
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, AHandlerThatDeactivatesTheObjectEndsTheEventsAndItStartsAfresh) {
    AddLayer({{.name = "Rest", .transitions = {OnGo(1, 0)}}, {.clip = AddHold(4)}});
    graph.clips[0].cues = {{0.5f, "a"}, {0.5f, "b"}};
    Animator& animator = Start();
    // Runs after the name was noted and switches the object off; b, due at the same moment, must
    // then go unheard.
    animator.ClipEvent("a").Add(&probe, [&] { animator.Object().SetActive(false); });
    animator.SetTrigger(kGo);
    Run(1);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(X(), 4);

    // A trigger set while switched off is dropped, and switching on restores the rest pose before
    // a step is taken.
    animator.SetTrigger(kGo);
    animator.Object().SetActive(true);
    EXPECT_EQ(part->LocalPosition(), Vec3(0, 5, 0));
    Step();
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, AFadeThatInterruptsAnotherStartsFromWhatWasShown) {
    AddLayer({{.transitions = {OnGo(1, 1)}}, {.clip = AddHold(8), .transitions = {OnGo(2, 1)}}, {.clip = AddHold(-8)}});
    Animator& animator = Start();
    animator.SetTrigger(kGo);
    Run(0.5);
    EXPECT_FLOAT_EQ(X(), 4);
    animator.SetTrigger(kGo);
    Run(0.25);
    // From the shown 4, a quarter of the way to -8 is 4 - 3 = 1; starting from the full 8 would
    // give 4.
    EXPECT_NEAR(X(), 1, 0.001f);
    Run(1);
    EXPECT_EQ(X(), -8);
}

TEST_F(AnimatorTest, BlendsAndLayersMixOnlyTheTracksTheyHave) {
    AddLayer({{.clip = AddHold(2), .mix = {{AddHold(6), kAmountIndex}}}});
    AddLayer({{.clip = AddClip(Vec3(3), Vec3(3), Channel::Scale), .transitions = {OnGo(1, 0)}}, {.clip = AddHold(13)}});
    Animator& animator = Start();
    animator.SetFloat(kAmount, 0.25f);
    part->SetLocalRotation(Yaw(40));  // No clip turns it.
    Step();
    // Clips move relative to the rest pose, so y stays 5; x is 2 + 0.25 * 4 = 3.
    EXPECT_EQ(part->LocalPose(), (Pose{{3, 5, 0}, Yaw(40), Vec3(3)}));

    animator.SetTrigger(kGo);
    animator.SetLayerWeight(1, 0.5f);
    Step();
    // Half of 13 and half of the 3 below make 8; the scale goes back to 1 since the new clip has
    // no scale track.
    EXPECT_EQ(part->LocalPose(), (Pose{{8, 5, 0}, Yaw(40), Vec3(1)}));
}

TEST_F(AnimatorTest, TwoKeysMakeAWholeTurn) {
    // 0 and 360 degrees are the same orientation; blending them as rotations would not turn the
    // part at all.
    AddLayer({{.clip = AddClip(Vec3(0), {0, 360, 0}, Channel::Turn)}});
    Start();
    for (const Vec3& heading : {kRight, -kForward, -kRight, kForward}) {
        Run(0.25);
        EXPECT_LT(glm::distance(part->Forward(), heading), 0.001f);
    }
}

TEST_F(AnimatorTest, ABoneLeansBackFromAMoveWithinItsLimitAndComesToRest) {
    frameTime = 0.1;
    SceneObject& carrier = Stage().AddChild("Carrier");
    auto& bone = carrier.AddChild("Antenna").Add<SecondaryMotionBone>();
    const auto tip = [&] { return bone.Object().Rotation() * kUp; };
    Step();
    carrier.SetPosition({100, 0, 0});
    Step();
    // A jump of 100 units would throw the bone far over, so the lean stops at maxAngle.
    EXPECT_NEAR(tip().x, -std::sin(glm::radians(bone.maxAngle)), 0.001f);
    Run(3);
    EXPECT_NEAR(tip().x, 0, 0.001f);

    carrier.SetPosition(Vec3(0));
    Step();
    bone.SetEnabled(false);
    EXPECT_EQ(bone.Object().LocalRotation(), kNoRotation);
}

}  // namespace
