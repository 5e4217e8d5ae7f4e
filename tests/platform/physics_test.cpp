/*
 * Checks trigger events, overlap queries and falling bodies by placing colliders and advancing the
 * engine. Spawned objects and pooled shots carry a Listener that appends what it hears to one
 * shared list, which HeardInAStep() empties after each step. The expected lists therefore check
 * the order of calls as well as their presence. Positions are chosen just inside or just outside
 * contact, so changing a shape's default size can break them.
 */
#include <array>

#include "platform/physics/collider.h"
#include "platform/scene/object_pool.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what its object is told, as "listener+other" or "listener-other".
class Listener final : public Component {
public:
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

    std::function<void(Collider&)> whenEntered;

private:
    void WhenTriggerEntered(Collider& other) override {
        heard.push_back(Object().name + "+" + other.Object().name);
        // Runs after the entry is written, so a callback that deactivates or pools an object
        // cannot lose the line that caused it.
        if (whenEntered) whenEntered(other);
    }
    void WhenTriggerLeft(Collider& other) override { heard.push_back(Object().name + "-" + other.Object().name); }

    std::vector<std::string>& heard;
};

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    Collider& Add(std::string name, Vec3 position, Shape shape, bool isTrigger, std::string_view layer = "Default") {
        return Spawn([&](SceneObject& object) -> Collider& {
            object.name = name;
            object.layer = Layer::Named(layer);
            object.SetPosition(position);
            object.Add<Listener>(heard);
            auto& collider = object.Add<Collider>(shape);
            collider.isTrigger = isTrigger;
            return collider;
        });
    }
    Collider& AddZone(std::string name) { return Add(name, {}, BoxShape{Vec3(4)}, true); }
    Collider& AddEnemy(std::string name, Vec3 position) { return Add(name, position, CapsuleShape{}, false, "Enemy"); }

    /// A pooled shot that goes back at its first hit.
    SceneObject& Fire(Vec3 from) { return Pool().TakeObject(shot, {.position = from, .parent = &Stage()}); }

    // Returns only what is new since the list was last emptied, and leaves it empty, so successive
    // calls can be compared step by step.
    std::vector<std::string> HeardInAStep() {
        Step();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    ObjectTemplate shot{"shot", [this](SceneObject& root) {
                            root.Add<Listener>(heard).whenEntered = [&root](Collider&) { Pool().Return(root); };
                            auto& collider = root.Add<Collider>(SphereShape{0.1f});
                            // Being swept makes the shot test the whole path it covered in a step,
                            // not just where it ended up.
                            collider.isTrigger = collider.isSwept = true;
                            collider.detects = LayerMask::Of({"Enemy"});
                        }};
};

TEST_F(PhysicsTest, BothSidesHearOfAnEntryAndAnExitOnce) {
    AddZone("zone");
    Collider& walker = AddEnemy("walker", {5, 0, 0});
    // Starts in the same place as the walker, yet neither hears anything, because a pair without a
    // trigger is not reported.
    AddEnemy("bystander", {5, 0, 0});
    EXPECT_THAT(HeardInAStep(), IsEmpty());

    // The zone's face is at x = 2. A capsule at 2.4 reaches across it and one at 2.6 does not; the
    // move to 2.3 stays inside and must be silent.
    walker.Object().SetPosition({2.4f, 0, 0});
    EXPECT_THAT(HeardInAStep(), ElementsAre("zone+walker", "walker+zone"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    walker.Object().SetPosition({2.3f, 0, 0});
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    walker.Object().SetPosition({2.6f, 0, 0});
    EXPECT_THAT(HeardInAStep(), ElementsAre("zone-walker", "walker-zone"));
}

TEST_F(PhysicsTest, APairIsReportedOnceIfEitherTriggerLooksForTheOther) {
    // Looks only for enemies, so it ignores the wall, which is on the default layer.
    AddZone("blind").detects = LayerMask::Of({"Enemy"});
    Add("wall", {}, BoxShape{}, false);
    EXPECT_THAT(HeardInAStep(), IsEmpty());

    AddZone("a");
    AddZone("b");
    // Pairs are grouped by the trigger that looks, in creation order. "a" finds "blind" although
    // "blind" does not look for it, and both sides still hear. "b" does not repeat its pair with
    // "a", and "blind" with "wall" stays silent: five pairs, ten lines.
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+blind", "blind+a", "a+wall", "wall+a", "a+b", "b+a", "b+blind",
                                            "blind+b", "b+wall", "wall+b"));
}

TEST_F(PhysicsTest, SwitchingOffReportsNoExitAndSwitchingOnIsAFreshEntry) {
    Collider& zone = AddZone("zone");
    Collider& walker = AddEnemy("walker", {});
    HeardInAStep();

    // Both switches happen between two steps. The contact must still be forgotten, or the next
    // step would see an unchanged overlap and report nothing.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    EXPECT_THAT(HeardInAStep(), ElementsAre("zone+walker", "walker+zone"));
    walker.Object().SetActive(false);
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    walker.Object().SetActive(true);
    EXPECT_THAT(HeardInAStep(), ElementsAre("zone+walker", "walker+zone"));
    walker.Object().Destroy();
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PhysicsTest, AnObjectDeactivatedEarlierInTheStepHearsNothingMore) {
    AddZone("trap").GetComponent<Listener>()->whenEntered = [](Collider& other) { other.Object().SetActive(false); };
    AddEnemy("victim", {2, 0, 0});
    // Reaches from x = 2.2 and so overlaps the victim but not the trap. The trap's callback runs
    // first and deactivates the victim, which cancels both the victim's own half of that pair and
    // the whole pair with "later".
    Add("later", {3, 0, 0}, SphereShape{0.8f}, true);
    EXPECT_THAT(HeardInAStep(), ElementsAre("trap+victim"));
}

TEST_F(PhysicsTest, VolumesFollowRotationAndScaleFromZero) {
    Collider& plank = Add("plank", {}, BoxShape{{8, 1, 1}}, true);
    // Shifts the box so that it runs from the object's origin to 8 along its X axis. Yaw(45)
    // points that axis at (1, 0, -1), straight through "along"; "beside" lies about 1.41 from the
    // axis, beyond the plank's half width of 0.5 plus the capsule's radius.
    plank.center = {4, 0, 0};
    plank.Object().SetRotation(Yaw(45));
    plank.Object().SetLocalScale(0);
    AddEnemy("along", {4, 0, -4});
    AddEnemy("beside", {4, 0, -2});
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    plank.Object().SetLocalScale(1);
    EXPECT_THAT(HeardInAStep(), ElementsAre("plank+along", "along+plank"));
}

TEST_F(PhysicsTest, AShotHitsOnlyTheFirstEnemyOnItsWayFromTheMuzzle) {
    AddEnemy("far", {0, 0, 3});
    AddEnemy("near", {0.5f, 0, 1.5f});
    AddEnemy("missed", {0.65f, 0, 1});
    // The move comes before any step, so the sweep runs from the muzzle at z = 0 to z = 5. "near"
    // is met at about z = 1.5, before "far", although "far" was created first. "missed" is closer
    // still but 0.65 to the side, out of reach of the 0.1 radius shot.
    Fire({}).SetPosition({0, 0, 5});
    EXPECT_THAT(HeardInAStep(), ElementsAre("shot+near", "near+shot"));

    // Its next life begins across the enemies from where the last one ended.
    Fire({0, 0, -2});
    EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(PhysicsTest, OverlapSphereKeepsTheNearestAsTheyStandNow) {
    Collider& third = AddEnemy("third", {3, 0, 0});
    Collider& first = AddEnemy("first", {50, 0, 0});
    Collider& fourth = AddEnemy("fourth", {0, 0, 4.4f});
    Collider& second = AddEnemy("second", {-2, 0, 0});
    AddEnemy("outside", {4.6f, 0, 0});
    AddEnemy("off", {}).SetEnabled(false);
    AddZone("another layer");
    Step();
    // Moved after the last step, so the query has to read current positions rather than those the
    // step saw.
    first.Object().SetPosition({1, 0, 0});

    const auto overlap = [](std::size_t room) {
        std::vector<Collider*> found(room);
        // The query fills the buffer up to its size and returns how many it wrote; resizing drops
        // the unused null entries.
        found.resize(OverlapSphere({}, 4, LayerMask::Of({"Enemy"}), found));
        return found;
    };
    // Distance is to the collider's surface, not its centre: "fourth" at 4.4 touches the radius of
    // 4, while "outside" at 4.6 does not. With room for two, the nearest two win regardless of
    // creation order.
    EXPECT_THAT(overlap(10), ElementsAre(&first, &second, &third, &fourth));
    EXPECT_THAT(overlap(2), ElementsAre(&first, &second));
    EXPECT_THAT(overlap(0), IsEmpty());
}

TEST_F(PhysicsTest, ARigidBodyFallsToTheGroundUnlessKinematic) {
    auto& body = Stage().AddChild("Block", {0, 10, 0}).Add<RigidBody>();
    body.isKinematic = true;
    Run(1);
    EXPECT_EQ(body.Position().y, 10);
    body.isKinematic = false;
    Run(1);
    // One second of free fall covers about 4.9, from 10 to 5.1; the tolerance absorbs the
    // frame-by-frame integration. Speed gathered during the kinematic second would have taken it
    // much lower. Another second would pass 0, where the body must stop exactly.
    EXPECT_NEAR(body.Position().y, 5.1f, 0.2f);
    Run(1);
    EXPECT_EQ(body.Position().y, 0);
}

}  // namespace
