#pragma once

#include <cstdint>

#include "framework/core/base_service.h"

namespace VelmoraGames {

class LevelService;
class MenuService;
class RemoteEventService;

enum class GameState { Ready, Playing, Paused, Won, Failed, Skipped };

/// The flow of one game: its state, its end, and the player's death and revival. A new game needs a new service.
class GameService final : public BaseService<GameService> {
public:
    void Initialize() override;
    std::string SaveKeyPrefix() const override { return "Velmora.GameService."; }

    GameState GetCurrentGameState() const { return currentGameState; }
    /// Raises `OnGameStateChanged` even when the state stays the same.
    void SetCurrentGameState(GameState state);
    /// How many times the state has been set, so that whoever moved it can tell whether anyone has since.
    std::uint64_t StateChangeCount() const { return stateChangeCount; }

    void StartGame();
    /// Winning and failing do nothing once the game is finished.
    void WinGame();
    void FailGame();
    /// The match goes on behind the failure menu, and can still be won.
    void PlayerDie();
    void PlayerRevive();
    void SkipGame();
    void PauseGame();
    void ResumeGame();

    bool IsGameFinished = false;
    bool IsPlayerDead = false;

    platform::Event<GameState> OnGameStateChanged;
    /// Raised before `IsGameFinished` is set and before the level number moves on.
    platform::Event<> OnGameFinished;
    platform::Event<> OnPlayerDied;
    platform::Event<> OnPlayerRevive;

private:
    platform::Routine HideHomeMenuAtEndOfFrame();
    void Finish();
    void AdvanceLevelNumber();

    CachedService<LevelService> levelService;
    CachedService<MenuService> menuService;
    CachedService<RemoteEventService> remoteEventService;
    GameState currentGameState = GameState::Ready;
    std::uint64_t stateChangeCount = 0;
    bool isWon = false;
};

}  // namespace VelmoraGames
