/*
 * Checks the life of scene objects: hook order, activation, deferred destruction, parenting,
 * events, scene loading and pooling. Witness components write their hooks into a journal owned by
 * the fixture, and the tests compare it after advancing frames. Much of what is checked takes
 * effect only when a frame runs, so the place of each Step() among the calls matters. References
 * and addresses show whether an instance was freed, kept or reused.
 */
#include "platform/scene/object_pool.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

/// Writes each of its hooks into a journal.
class Witness final : public Component {
public:
    Witness(Journal& journal, std::string name, int order = 0)
        : journal(journal), name(std::move(name)), order(order) {}

    std::function<void()> whenDestroyed;

private:
    int ExecutionOrder() const override { return order; }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void AtFirstFrame() override { Note("first"); }
    void EachFrame() override { Note("frame"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override {
        Note("destroyed");
        // Runs while the component still exists, so a test can look at what else is alive during
        // the destroy hooks.
        if (whenDestroyed) whenDestroyed();
    }
    void Note(const std::string& hook) { journal.push_back(name + " " + hook); }

    Journal& journal;
    std::string name;
    int order;
};

/// Holds the journal, so that it outlives the engine's last hooks.
struct Journalled {
    Journal journal;
};

// Bases are built left to right and destroyed in reverse, so Journalled has to come before
// EngineTest for the journal to be there when the engine shuts down.
class SceneTest : protected Journalled, public EngineTest {
protected:
    Template<Witness> witnessTemplate{"Pooled", [this](SceneObject& root) -> Witness& {
                                          root.SetLocalScale(2);
                                          return root.Add<Witness>(journal, "w");
                                      }};
};

TEST_F(SceneTest, HooksRunByExecutionOrderThenCreationOrder) {
    LoadScene("Scenes/A.scene", [&](SceneObject& scene) {
        scene.AddChild("a").Add<Witness>(journal, "a");
        scene.AddChild("b").Add<Witness>(journal, "b");
        scene.AddChild("s").Add<Witness>(journal, "service", -99);
    });
    EXPECT_THAT(journal,
                ElementsAre("service created", "service enabled", "a created", "b created", "a enabled", "b enabled",
                            "service first", "a first", "b first", "service frame", "a frame", "b frame"));
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndHasOneFirstFrame) {
    SceneObject& object = Stage().AddChild("late");
    object.SetActive(false);
    object.Add<Witness>(journal, "w");
    Step();
    EXPECT_THAT(journal, IsEmpty());

    // The second life lacks "created" and "first": those run once per component, while enabled and
    // disabled follow every switch.
    for (int life = 0; life < 2; ++life) {
        object.SetActive(true);
        Step();
        object.SetActive(false);
    }
    EXPECT_THAT(journal, ElementsAre("w created", "w enabled", "w first", "w frame", "w disabled", "w enabled",
                                     "w frame", "w disabled"));
}

TEST_F(SceneTest, ATreeIsFreedAtTheEndOfTheFrameAfterAllItsHooks) {
    SceneObject& parent = Stage().AddChild("parent");
    const Ref<Witness> first = parent.Add<Witness>(journal, "p");
    const Ref<Witness> second = parent.AddChild("child").Add<Witness>(journal, "c");
    // The parent's destroyed hook has already run by now, but its memory must remain valid until
    // the child's hook is done too.
    second->whenDestroyed = [&] { EXPECT_TRUE(first); };
    Step();
    journal.clear();

    parent.Destroy();
    // The child is already doomed through its parent; destroying it again must not run its hooks
    // twice. Both still get their frame, since destruction waits for the frame's end.
    second->Object().Destroy();
    EXPECT_TRUE(first);
    Step();
    EXPECT_THAT(journal, ElementsAre("p frame", "c frame", "p disabled", "c disabled", "p destroyed", "c destroyed"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ARefToAnInterfaceStaysEmptyWhenItsTargetsPlaceIsReused) {
    struct IThing {
        virtual ~IThing() = default;
    };
    struct Thing : Tracked, IThing {};

    auto thing = std::make_unique<Thing>();
    const Ref<IThing> ref = static_cast<IThing*>(thing.get());
    EXPECT_EQ(ref.Get(), thing.get());
    // Freed before the next allocation so that the new Thing may land at the same address. A
    // reference that compared addresses alone would then seem alive again.
    thing.reset();
    thing = std::make_unique<Thing>();
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPlacementAndFollowsTheParentsActivity) {
    SceneObject& parent = Stage().AddChild("parent", {10, 0, 0});
    parent.SetRotation(Yaw(90));
    parent.SetLocalScale(2);
    SceneObject& child = Stage().AddChild("child", {0, 0, 1});

    child.SetParent(&parent, Keep::Local);
    // The local (0, 0, 1) is doubled by the parent's scale, turned to +X by Yaw(90) and added to
    // 10, giving 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5);
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActive());

    // Without Keep::Local the world placement is kept, so the parent's scale and position move
    // into the child's local pose. The child is active again because only its parent was switched
    // off.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_TRUE(child.IsActive());
}

TEST_F(SceneTest, ARaiseCallsTheListenersAttachedWhenItBegan) {
    struct Listener : Tracked {
        void Hear(int value) { heard.push_back(value); }
        std::vector<int> heard;
    };
    Event<int> event;
    Listener leaving;
    Listener joining;
    auto dying = std::make_unique<Listener>();
    event.Add(&probe, [&](int value) {
        // Stops the nested Raise(2) from repeating the changes and recursing without end.
        if (value != 1) return;
        event.Remove(&leaving, &Listener::Hear);
        event.AddOnce(&joining, &Listener::Hear);
        event.AddOnce(&joining, &Listener::Hear);
        // Destroys a listener the outer raise has yet to reach; it must be skipped, not called.
        dying.reset();
        event.Raise(2);
    });
    event.Add(&leaving, &Listener::Hear);
    event.Add(dying.get(), &Listener::Hear);

    event.Raise(1);
    // "leaving" still hears 1 because it was attached when that raise began, but not the nested 2.
    // "joining" hears only 2, and once, as a second AddOnce of the same listener adds nothing. The
    // two listeners left are the probe and "joining".
    EXPECT_THAT(leaving.heard, ElementsAre(1));
    EXPECT_THAT(joining.heard, ElementsAre(2));
    EXPECT_EQ(event.ListenerCount(), 2U);
}

TEST_F(SceneTest, LoadsAndUnloadsFinishInLaterFrames) {
    Scenes().Register("Scenes/A.scene", [&](SceneObject& scene) { scene.AddChild("a").Add<Witness>(journal, "a"); });
    const SceneOperation load = Scenes().Load("A");
    EXPECT_EQ(Scenes().FindLoaded("A"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));

    const SceneOperation unload = Scenes().Unload("Scenes/A.scene");
    // An unload is only requested here; the scene's components can still be found until the next
    // step.
    EXPECT_NE(Scenes().FindComponent<Witness>(), nullptr);
    Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_THAT(Scenes().All(), IsEmpty());
}

TEST_F(SceneTest, ThePoolReusesAnInstanceWithTheTemplatesScale) {
    SceneObject& parent = Stage().AddChild("parent");
    SceneObject& first = Pool().Take(witnessTemplate, {.parent = &parent}).Object();
    first.SetLocalScale(0);
    Pool().Return(first);
    // The second return must do nothing. If the instance were listed as idle twice, the two takes
    // below would both hand out the same object.
    Pool().Return(first);

    EXPECT_EQ(&Pool().Take(witnessTemplate, {.position = Vec3(1, 2, 3)}).Object(), &first);
    // The scale of 0 from the previous life is replaced by the template's 2, and the old parent is
    // dropped since none is given.
    EXPECT_EQ(first.LocalPose(), (Pose{{1, 2, 3}, kNoRotation, Vec3(2)}));
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_NE(&Pool().Take(witnessTemplate).Object(), &first);
}

TEST_F(SceneTest, ADelayedReturnNeverHitsALaterLife) {
    Stage();
    SceneObject& object = Pool().Take(witnessTemplate).Object();
    Pool().Return(object, 1);
    // Ends the first life early, leaving its one-second return pending when the same object is
    // taken again.
    Pool().ReturnAll();
    Pool().Take(witnessTemplate);
    Pool().Return(object, 2);
    Run(1.5);
    // At 1.5 s the first life's timer has passed without effect; the second life's own return is
    // due at 2 s.
    EXPECT_TRUE(object.IsActive());
    Run(0.5);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(SceneTest, IdleInstancesDieWithTheSceneThatWasActiveWhenTheyWereMade) {
    SceneObject& lasting = Stage();
    LoadScene("Level", [](SceneObject&) {});
    // Parented to the lasting scene but made while "Level" is active. Once idle it belongs to
    // "Level" and goes with it.
    const Ref<Witness> instance = Pool().Take(witnessTemplate, {.parent = &lasting});
    Pool().ReturnAll();
    Scenes().Unload("Level");
    Step();
    EXPECT_FALSE(instance);
    // The pool must have forgotten the freed instance, or this take would hand out a dead object.
    EXPECT_TRUE(Pool().Take(witnessTemplate).IsRunning());
}

}  // namespace
