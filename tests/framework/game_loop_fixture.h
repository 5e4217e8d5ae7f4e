#pragma once

#include "framework/core/data_service.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "framework/services/remote_event_service.h"
#include "framework/ui/loading_panel.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "tests/support/engine_test.h"

/// The services of the game's loop in the scenes where they belong, with bare menus and empty levels.
class GameLoopTest : public EngineTest {
protected:
    /// A scene level's handler that does nothing of its own.
    class BareLevelHandler final : public VelmoraGames::LevelHandlerOf<VelmoraGames::SceneLevel> {
        void Init() override {}
    };

    GameLoopTest();

    /// Appends a level to the set. Its scene has the level's name, and one object on which `build` may add more.
    VelmoraGames::SceneLevel& AddLevel(const std::string& name,
                                       std::function<void(platform::SceneObject& root)> build = {});

    /// Loads the scene of the lasting services, which asks for the game scene.
    void LoadMain();
    /// Also waits until the level is loaded and the overlay is gone.
    void StartUp();
    [[nodiscard]] bool RunUntilOverlayHasComeAndGone(double seconds = 2);

    /// The names of the scenes that are loaded or loading, oldest first.
    static std::vector<std::string> SceneNames();
    static VelmoraGames::GameService& Game() { return *VelmoraGames::Velmora::GetService<VelmoraGames::GameService>(); }
    static VelmoraGames::LevelService& Levels() {
        return *VelmoraGames::Velmora::GetService<VelmoraGames::LevelService>();
    }

    VelmoraGames::LevelSet& levelSet = platform::Records().Create<VelmoraGames::LevelSet>("LevelSet");
    VelmoraGames::SceneService* loader = nullptr;
    VelmoraGames::LoadingPanel* overlay = nullptr;
};
