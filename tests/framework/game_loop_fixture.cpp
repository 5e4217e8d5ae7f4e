/*
 * Builds the small world in which the loop tests run: settings, a game scene and a main scene,
 * with scenes for levels added on request. The constructor only registers builders; objects come
 * into being when a scene loads. Tests therefore add their levels first and call StartUp() last,
 * after which the services, `loader` and `overlay` can be used.
 */
#include "tests/framework/game_loop_fixture.h"

#include "framework/ui/panel_effects.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

template <class Panel>
Panel& AddFadingPanel(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Panel");
    object.Add<FadePanelExtension>();
    return object.Add<Panel>();
}

}  // namespace

GameLoopTest::GameLoopTest() {
    auto& settings = Records().Create<VelmoraSettings>(VelmoraSettings::kName);
    // The initial scene is the game scene itself, so start-up goes to a level without passing
    // through the meta scene.
    settings.InitialScene = settings.GameScene = {"Scenes/Game.scene"};
    settings.MetaScene = {"Scenes/Meta.scene"};

    Scenes().Register("Scenes/Meta.scene", [](SceneObject&) {});
    Scenes().Register("Scenes/Game.scene", [this](SceneObject& scene) {
        scene.AddChild("Game").Add<GameService>();
        // The service gets the address of the fixture's set, so levels appended after this
        // registration are still seen.
        scene.AddChild("Levels").Add<LevelService>().LevelSet = &levelSet;
        SceneObject& menus = scene.AddChild("Menus");
        menus.Add<MenuService>();
        AddFadingPanel<GamePlayMenu>(menus);
        AddFadingPanel<GameWonMenu>(menus);
        AddFadingPanel<GameFailMenu>(menus);
    });
}

SceneLevel& GameLoopTest::AddLevel(const std::string& name, std::function<void(SceneObject&)> build) {
    auto& level = Records().Create<SceneLevel>(name);
    level.Scene = {"Scenes/Levels/" + name + ".scene"};
    levelSet.Levels.push_back(&level);
    // `build` is captured by value because the scene is built later, when the caller's argument
    // may be gone.
    Scenes().Register(level.Scene.ScenePath, [build](SceneObject& scene) {
        SceneObject& root = scene.AddChild("Level");
        root.Add<BareLevelHandler>();
        // Calling an empty std::function throws, and `build` is empty by default.
        if (build) build(root);
    });
    return level;
}

void GameLoopTest::LoadMain() {
    LoadScene("Scenes/Main.scene", [this](SceneObject& scene) {
        SceneObject& services = scene.AddChild("Services");
        services.Add<DataService>();
        services.Add<RemoteEventService>();
        services.Add<PanelService>();
        loader = &services.Add<SceneService>();
        overlay = &AddFadingPanel<LoadingPanel>(services);
    });
}

void GameLoopTest::StartUp() {
    LoadMain();
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone());
}

bool GameLoopTest::RunUntilOverlayHasComeAndGone(double seconds) {
    // Waiting just for the overlay to be gone would succeed before it had come up. Each wait has
    // the full `seconds`, so the default allows up to four in all.
    return RunUntil([this] { return overlay->IsVisible(); }, seconds) &&
           RunUntil([this] { return !overlay->IsVisible() && !overlay->IsAppearing(); }, seconds);
}

std::vector<std::string> GameLoopTest::SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes().All()) names.push_back(scene->Name());
    return names;
}
