/*
 * Builds a rig with two tagged cameras, two virtual cameras and a CameraService, then checks how
 * the service stacks overlays, switches the live set-up and animates zoom and movement. The rig is
 * put together while inactive and switched on last, so the service starts with its whole
 * surroundings in place.
 */
#include "framework/core/camera_service.h"

#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

class CameraServiceTest : public EngineTest {
protected:
    CameraServiceTest() {
        // Has to be set before the rig is switched on: the service enables this set-up when it
        // starts.
        service.GameReadyCamera = ready;
        rig.SetActive(true);
    }

    /// Everything on it starts together, as in a scene.
    SceneObject& AddInactiveRig() {
        SceneObject& object = Stage().AddChild("Cameras");
        object.SetActive(false);
        return object;
    }

    Camera& AddCamera(const std::string& tag) {
        SceneObject& object = rig.AddChild(tag);
        object.tag = tag;
        return object.Add<Camera>();
    }

    VirtualCamera& AddSetUp() {
        auto& setUp = rig.AddChild("Set-up").Add<VirtualCamera>();
        setUp.SetEnabled(false);
        return setUp;
    }

    // Members are initialised in the order they are declared, and those below add to the rig, so
    // it must stay first.
    SceneObject& rig = AddInactiveRig();
    Camera& mainCamera = AddCamera("MainCamera");
    Camera& uiCamera = AddCamera("UICamera");
    VirtualCamera& ready = AddSetUp();
    VirtualCamera& play = AddSetUp();
    CameraService& service = rig.Add<CameraService>();
};

TEST_F(CameraServiceTest, EachOverlayCameraIsOnTheStackOnce) {
    // The service has found the camera tagged UICamera by itself on starting, so calling
    // SetOverlayCamera without an argument must not add it again.
    EXPECT_THAT(mainCamera.overlayStack, testing::ElementsAre(&uiCamera));
    Camera& other = AddCamera("Other");
    service.SetOverlayCamera();
    service.SetOverlayCamera(&other);
    EXPECT_THAT(mainCamera.overlayStack, testing::ElementsAre(&uiCamera, &other));
    // With true the given camera replaces the stack instead of joining it.
    service.SetOverlayCamera(&other, true);
    EXPECT_THAT(mainCamera.overlayStack, testing::ElementsAre(&other));
}

TEST_F(CameraServiceTest, OneSetUpIsLiveAtATime) {
    EXPECT_TRUE(ready.IsEnabled());
    service.SetActiveCamera(&play);
    // Choosing the live set-up again or passing null changes nothing; play stays on.
    service.SetActiveCamera(&play);
    service.SetActiveCamera(nullptr);
    EXPECT_FALSE(ready.IsEnabled());
    EXPECT_TRUE(play.IsEnabled());
}

TEST_F(CameraServiceTest, ZoomFollowsTheLiveSetUpButAMoveStaysWithItsOwn) {
    int completions = 0;
    // A duration of 0 takes effect inside the call, with no frame run, and still reports
    // completion.
    service.SetFov(30, 0, [&] { ++completions; });
    EXPECT_EQ(ready.fieldOfView, 30);

    service.SetFov(60, 1, [&] { ++completions; });
    service.MoveCamera({4, 0, 0}, 1, Ease::Linear, [&] { ++completions; });
    Run(0.5);
    // Halfway through a linear second, x is halfway from 0 to 4.
    EXPECT_NEAR(ready.Position().x, 2, 0.1);
    service.SetActiveCamera(&play);
    Run(0.6);
    // The zoom carries on with play and ends there at 60, while ready keeps the value it had at
    // the switch. The move, begun on ready, finishes on ready.
    EXPECT_EQ(play.fieldOfView, 60);
    EXPECT_LT(ready.fieldOfView, 55);
    EXPECT_EQ(ready.Position(), Vec3(4, 0, 0));
    // One for the instant zoom, one for the zoom that changed cameras and one for the move.
    EXPECT_EQ(completions, 3);
}

}  // namespace
