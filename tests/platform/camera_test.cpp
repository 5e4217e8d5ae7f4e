/*
 * Checks how the camera projects points, cuts and blends between virtual cameras, and follows and
 * shakes with one. Tests move the set-ups and step; the camera then takes its pose from them.
 */
#include "platform/graphics/camera.h"

#include "platform/device/device.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { camera.followsVirtualCameras = true; }

    VirtualCamera& AddSetUp(Vec3 position) { return Stage().AddChild("SetUp", position).Add<VirtualCamera>(); }

    Camera& camera = Stage().AddChild("Camera").Add<Camera>();
};

TEST_F(CameraTest, ANarrowerWindowKeepsTheSameWidthInView) {
    camera.fieldOfView = 90;
    camera.Object().SetRotation(Yaw(90));
    // Looking along x with a view of 90 degrees, the camera sees 16 up at depth 16 and 16 * 540 /
    // 960 = 9 across, so this is the top right corner. Taller by 300, the window adds 150 below:
    // 960 becomes 1110.
    const Vec3 upperRight{16, 16, -9};
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(upperRight), Vec3(540, 960, 16)), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(upperRight * Vec3(-1, 1, 1)), Vec3(0, 0, -16)), 0.01f);
    Device().screenHeight = 1260;
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(upperRight), Vec3(540, 1110, 16)), 0.01f);
}

TEST_F(CameraTest, CutsToTheFirstSetUpGlidesToTheNextAndStaysPutWithNone) {
    VirtualCamera& first = AddSetUp({10, 0, 0});
    Step();
    EXPECT_EQ(camera.Position().x, 10);

    VirtualCamera& second = AddSetUp({20, 0, 0});
    second.fieldOfView = 65;
    Run(camera.blendTime / 2);
    // Halfway between 10 and 20; the 55 likewise lies between the first one's 45 and 65.
    EXPECT_NEAR(camera.Position().x, 15, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 55, 0.01f);
    Run(camera.blendTime);

    first.Object().Destroy();
    second.Object().Destroy();
    Run(1);
    EXPECT_EQ(camera.Position().x, 20);
}

TEST_F(CameraTest, TrailsItsTargetAtAnyFrameRateAndShakesWithoutDrifting) {
    VirtualCamera& setUp = AddSetUp(Vec3(0));
    setUp.followOffset = {0, 30, -20};
    for (const double seconds : {0.01, 0.1}) {
        frameTime = seconds;
        setUp.follow = Stage().AddChild("Target");
        Step();
        EXPECT_EQ(camera.Position(), setUp.followOffset);
        setUp.follow->SetPosition({10, 0, 0});
        Run(setUp.followLag);
        // One followLag covers nine tenths of the gap, whether in steps of 0.01 or 0.1.
        EXPECT_NEAR(camera.Position().x, 9, 0.01f);
    }

    Run(2);
    const Vec3 settled = camera.Position();
    tween::ShakePosition(setUp.Object(), 1, {});
    Step(2);
    EXPECT_GT(glm::distance(camera.Position(), settled), 0.1f);
    Run(1);
    EXPECT_LT(glm::distance(camera.Position(), settled), 0.001f);
}

}  // namespace
