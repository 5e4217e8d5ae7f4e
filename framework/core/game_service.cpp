/*
 * Moves one game through its states and drives the menus, the remote events and the stored level
 * number along with it. State changes go through `SetCurrentGameState`, which counts and announces
 * them. Winning and failing report the level, call `Finish` and then change the state; a win also
 * advances the level number. Death by itself does not finish the game, so a revival or a win can
 * still follow.
 */
#include "framework/core/game_service.h"

#include "framework/core/data_service.h"
#include "framework/core/extensions.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "framework/services/remote_event_service.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"

using namespace platform;

namespace VelmoraGames {

void GameService::Initialize() {
    SetCurrentGameState(GameState::Ready);
    StartTask(*this, HideHomeMenuAtEndOfFrame());
}

Routine GameService::HideHomeMenuAtEndOfFrame() {
    co_await EndOfFrame();
    menuService->Hide<HomeMenu>();
}

void GameService::SetCurrentGameState(GameState state) {
    currentGameState = state;
    // Counted before the event, so listeners already see the new count.
    ++stateChangeCount;
    OnGameStateChanged.Raise(state);
}

void GameService::StartGame() {
    SetCurrentGameState(GameState::Playing);
    menuService->Hide<GamePlayMenu>();
    Velmora::GetService<DataService>()->SetIsNewUser(false);
    remoteEventService->LevelStart(levelService->GetCurrentLevelNumber());
}

void GameService::WinGame() {
    if (IsGameFinished) return;
    // Reported before the number moves on: winning level 5 reports 5 and then stores 6.
    remoteEventService->LevelComplete(levelService->GetCurrentLevelNumber());
    Finish();
    // Tells a win from a failure, which `IsGameFinished` does not; `PlayerDie` reads it.
    isWon = true;
    AdvanceLevelNumber();
    SetCurrentGameState(GameState::Won);
    menuService->Show<GameWonMenu>();
    // Showing a menu leaves one that is still appearing, and a revival from there would take the won menu away.
    if (IsPlayerDead) menuService->Hide<GameFailMenu>();
}

void GameService::FailGame() {
    if (IsGameFinished) return;
    remoteEventService->LevelFail(levelService->GetCurrentLevelNumber());
    Finish();
    SetCurrentGameState(GameState::Failed);
    menuService->Show<GameFailMenu>();
}

void GameService::PlayerDie() {
    IsPlayerDead = true;
    OnPlayerDied.Raise();
    // A death is reported late, so it can arrive after the win; the won menu is then the only way on.
    if (!isWon) menuService->Show<GameFailMenu>();
}

void GameService::PlayerRevive() {
    IsPlayerDead = false;
    menuService->Show<GamePlayMenu>();
    menuService->Hide<GameFailMenu>();
    OnPlayerRevive.Raise();
    remoteEventService->Revive();
}

void GameService::SkipGame() {
    // Advanced before the reload, so the number is already the next one when the scene comes up.
    AdvanceLevelNumber();
    Velmora::GetService<SceneService>()->CleanAndReload();
    SetCurrentGameState(GameState::Skipped);
}

void GameService::PauseGame() {
    SetCurrentGameState(GameState::Paused);
}

void GameService::ResumeGame() {
    SetCurrentGameState(GameState::Playing);
    menuService->Show<GamePlayMenu>();
}

void GameService::Finish() {
    OnGameFinished.Raise();
    IsGameFinished = true;
}

void GameService::AdvanceLevelNumber() {
    levelService->SetCurrentLevelNumber(VelmoraExtensions::SaturatingAdd(levelService->GetCurrentLevelNumber(), 1));
}

}  // namespace VelmoraGames
