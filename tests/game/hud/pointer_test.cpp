/*
 * Checks the pointer that leads the player to a target: a marker on the target while it is in
 * view, and an arrow at the screen's edge when it is not. SetUp fixes the camera, so world
 * positions translate into known places on the screen. PointAt then adds a target and lets two
 * frames pass before a test looks.
 */
#include "game/hud/unlock_indicator.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "tests/game/hud/hud_test.h"

using namespace platform;

namespace {

/// The level's pointer, through a camera that looks along +z from the origin, so that 10 ahead is mid-screen.
class PointerTest : public HudTest {
protected:
    void SetUp() override {
        StartMatch({.isQuiet = true});
        Run(3.5);
        // Must be off before the camera is placed, or it would be moved away again.
        Camera::Main()->followsVirtualCameras = false;
        Camera::Main()->Object().SetPosition(Vec3(0));
        Camera::Main()->Object().SetRotation(kNoRotation);
        Pointer().Object().SetActive(true);
        Pointer().IsTutorialActive = true;
    }

    static UnlockIndicator& Pointer() { return *Level().UnlockIndicatorUI; }
    static SceneObject& Marker() { return Pointer().visibleIndicator->Object(); }
    static SceneObject& Edge() { return Pointer().unvisibleIndicator->Object(); }
    // The arrow points down when it is not rotated, so its heading is the rotated down vector.
    static Vec3 ArrowHeading() { return Pointer().unvisibleRotatableIndicator->Object().Rotation() * -kUp; }
    static bool IsMarkerDrawn() {
        const SceneObject& arrow = *Pointer().Object().FindDescendant("Marker Arrow");
        return IsDrawn(*arrow.GetComponentInChildren<Image>());
    }

    SceneObject& PointAt(Vec3 position) {
        SceneObject& target = Level().Object().AddChild("Target", position);
        Pointer().SetTarget(&target, Vec3(1.5f), false);
        Step(2);
        return target;
    }
};

TEST_F(PointerTest, ATargetInViewCarriesTheMarkerTurnedOnlyLowOnTheScreen) {
    // Two units below the view's centre turns the marker by -90 degrees, and one unit above leaves
    // it upright.
    for (const auto& [height, angle] : {std::pair(-2.0f, -90.0f), std::pair(1.0f, 0.0f)}) {
        const SceneObject& target = PointAt({0, height, 10});
        EXPECT_EQ(Marker().Parent(), &target);
        EXPECT_EQ(Marker().LocalScale(), Vec3(1.5f));
        EXPECT_EQ(Marker().LocalRotation(), Euler({0, 0, angle}));
        EXPECT_TRUE(IsMarkerDrawn());
        EXPECT_FALSE(Edge().IsActive());
    }
}

TEST_F(PointerTest, ATargetOutOfViewPutsTheArrowOnItsSideAtItsDepthEvenBehindTheCamera) {
    for (const float depth : {10.0f, -10.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", side " << side);
            // Behind the camera, x = 1 at depth -10 projects to -0.1, near mid-screen and on the
            // wrong side. The arrow must still go to the true side.
            PointAt({side * (depth > 0 ? 10 : 1), 0, depth});
            const float border = Pointer().border;
            // The arrow stays one border's width inside the left or right edge.
            EXPECT_NEAR(UIToScreen(Vec2(Edge().Position())).x, side < 0 ? border : Device().screenWidth - border, 0.1);
            EXPECT_NEAR(ArrowHeading().x, side, 0.01);
            EXPECT_NEAR(Edge().Position().z, depth, 0.01);  // The screen point's depth, which is kept.
            EXPECT_TRUE(Edge().IsActive());
            EXPECT_FALSE(IsMarkerDrawn());
        }
    }
}

TEST_F(PointerTest, TheMarkerOutlivesATargetThatIsPutAwayOrDestroyed) {
    PointAt({0, 0, 10}).SetActive(false);
    Step();
    EXPECT_FALSE(IsMarkerDrawn());

    PointAt({0, 0, 10}).Destroy();
    Step(2);
    // The marker hangs from its target, so it has to be taken off before the target's destruction
    // takes it along.
    ASSERT_TRUE(Pointer().visibleIndicator);
    EXPECT_FALSE(IsMarkerDrawn());

    // A new target shows that the surviving marker still works.
    PointAt({0, 0, 10});
    EXPECT_TRUE(IsMarkerDrawn());
}

}  // namespace
