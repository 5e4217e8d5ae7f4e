#pragma once

#include "framework/core/base_service.h"
#include "framework/core/level_handler.h"
#include "framework/core/level_set.h"

namespace VelmoraGames {

class GameService;
class SceneService;

/// Keeps the number of the level to play, loads that level when it starts, and knows the level's running handler.
class LevelService final : public BaseService<LevelService> {
public:
    void Initialize() override;
    void DeInitialize() override;
    std::string SaveKeyPrefix() const override { return "Velmora.LevelService"; }

    /// Counted from 0 and never negative; it lasts from one run to the next.
    int GetCurrentLevelNumber() const;
    void SetCurrentLevelNumber(int number);

    /// `GetCurrentLevelSet`'s answer, kept once there is one.
    const VelmoraGames::LevelSet* CurrentLevelSet();
    /// Null, with a warning, when `LevelSet` is missing or empty.
    const VelmoraGames::LevelSet* GetCurrentLevelSet() const;

    /// Chooses `CurrentLevel` by the level number, without loading it.
    void SetCurrentLevel();
    void LoadLevel(LevelBase* level);
    void UnloadLevel(LevelBase* level);
    void SkipLevel();

    /// Initializes the handler with the current level and releases the loading overlay.
    void RegisterLevelHandler(ILevelHandler* levelHandler);

    const VelmoraGames::LevelSet* LevelSet = nullptr;

    LevelBase* CurrentLevel = nullptr;
    platform::Ref<ILevelHandler> CurrentLevelHandler;
    /// Raised when a level handler has registered.
    platform::Event<> OnInitializationComplete;

private:
    void HandleOnLevelComplete(int levelNumber, ILevelHandler& levelHandler, bool isFail);

    const VelmoraGames::LevelSet* currentLevelSet = nullptr;
    CachedService<SceneService> sceneService;
    CachedService<GameService> gameService;
};

}  // namespace VelmoraGames
