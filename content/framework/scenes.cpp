/*
 * Registers a builder for each of the framework's scenes; the builders run when a scene is loaded,
 * not here. The main scene gets the services, cameras and interface that last, while the game
 * scene gets those of a single game. The demonstration reuses the game's builder with another
 * level set and adds its own controls.
 */
#include "content/framework/scenes.h"

#include "content/ui/screens.h"
#include "framework/core/application_service.h"
#include "framework/core/camera_service.h"
#include "framework/core/currency.h"
#include "framework/core/data_service.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "framework/services/ad_service.h"
#include "framework/services/haptic_service.h"
#include "framework/services/notification_service.h"
#include "framework/services/rating_service.h"
#include "framework/services/remote_data_service.h"
#include "framework/services/remote_event_service.h"
#include "framework/services/social_network_manager.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

/// Where a set-up stands until a level places it: above the origin, looking down along +z.
const Pose kDefaultView{.position = {0, 30, -21}, .rotation = Euler({55, 0, 0})};

// The tag also serves as the object's name.
Camera& AddTaggedCamera(SceneObject& parent, const std::string& tag) {
    SceneObject& object = parent.AddChild(tag);
    object.tag = tag;
    return object.Add<Camera>();
}

VirtualCamera& AddCameraSetUp(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.AddChild(name);
    // The view meets the ground at the origin: from a height of 30 at 55 degrees down, it travels
    // 30 / tan 55, about 21, along z, which makes up for the start at -21.
    object.SetLocalPose(kDefaultView);
    auto& setUp = object.Add<VirtualCamera>();
    // All set-ups start switched off, so none is in force until something enables it.
    setUp.SetEnabled(false);
    return setUp;
}

void AddCameras(SceneObject& scene) {
    SceneObject& cameras = scene.AddChild("Cameras");
    // Only this camera takes its view from the set-ups below; the one for the interface does not.
    AddTaggedCamera(cameras, "MainCamera").followsVirtualCameras = true;
    AddTaggedCamera(cameras, "UICamera");

    auto& service = cameras.Add<CameraService>();
    service.GameReadyCamera = AddCameraSetUp(cameras, "GameReadyCamera");
    service.GamePlayCamera = AddCameraSetUp(cameras, "GamePlayCamera");
    service.GameWonCamera = AddCameraSetUp(cameras, "GameWonCamera");
    service.GameFailCamera = AddCameraSetUp(cameras, "GameFailCamera");
}

void BuildMain(SceneObject& scene) {
    // One object carries all the lasting services.
    SceneObject& services = scene.AddChild("Services");
    services.Add<ApplicationService>();
    services.Add<DataService>();
    services.Add<SceneService>();
    services.Add<CurrencyService>();
    services.Add<RemoteEventService>();
    services.Add<RemoteDataService>();
    services.Add<AdService>();
    services.Add<HapticService>();
    services.Add<NotificationService>();
    services.Add<RatingService>();
    services.Add<SocialNetworkManager>();
    AddCameras(scene);
    AddLastingUI(scene);
}

void BuildGame(SceneObject& scene, const LevelSet& levels) {
    scene.AddChild("GameService").Add<GameService>();
    // Keeps a pointer, so the level set must outlive every game scene built from it.
    scene.AddChild("LevelService").Add<LevelService>().LevelSet = &levels;
    AddGameUI(scene);
}

}  // namespace

void RegisterFrameworkScenes(const LevelSet& gameLevels, const LevelSet& demoLevels) {
    Scenes().Register(kLoadingScene,
                      [](SceneObject& scene) { AddLoadingScreen(scene, Velmora::GetSettings()->MainScene.ScenePath); });
    Scenes().Register(kMainScene, BuildMain);
    // Holds a reference and runs again at each load, so the set must last as long as the
    // registration. The sets that Boot passes are records.
    Scenes().Register(kGameScene, [&gameLevels](SceneObject& scene) { BuildGame(scene, gameLevels); });
    Scenes().Register(kDemoScene, [&demoLevels](SceneObject& scene) {
        // Shares the game's builder, so a change there reaches the demonstration too.
        BuildGame(scene, demoLevels);
        AddDemoUI(scene);
    });
}

}  // namespace content
