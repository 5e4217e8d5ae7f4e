/*
 * Connects the menus' buttons to the game and scene services: starting, reviving, and reloading,
 * which is how the won and fail menus lead on. Buttons are bound when a menu is set up and unbound
 * when it is disabled. Services are looked up at the moment of use, and a press that finds none
 * does nothing.
 */
#include "framework/ui/menus.h"

#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "framework/core/settings.h"
#include "framework/ui/panel_services.h"
#include "framework/ui/popups.h"

using namespace platform;

namespace VelmoraGames {

namespace {

void ReloadGame() {
    if (auto* scenes = Velmora::GetService<SceneService>()) scenes->CleanAndReload();
}

}  // namespace

void HomeMenu::OnPlayButtonClick() {
    // A press retires both buttons and the pending automatic start, which would otherwise start
    // the game a second time.
    UnbindPresses({backgroundButton, playButton});
    autoStart.Stop();
    StartGame();
}

void HomeMenu::SettingsButtonClicked() {
    if (auto* popups = Velmora::GetService<PopupService>()) popups->Show<SettingsPopup>();
}

void HomeMenu::AtFirstFrame() {
    BindPress(backgroundButton, this, &HomeMenu::OnPlayButtonClick);
    BindPress(playButton, this, &HomeMenu::OnPlayButtonClick);
    if (autoStartGame) autoStart = StartRoutine(AutoStart());
}

void HomeMenu::WhenDisabled() {
    UnbindPresses({backgroundButton, playButton});
}

Routine HomeMenu::AutoStart() {
    co_await EndOfFrame();
    co_await Seconds(autoStartDelay);
    StartGame();
}

void HomeMenu::StartGame() {
    if (auto* game = Velmora::GetService<GameService>()) game->StartGame();
}

void GamePlayMenu::EnableObjects() {
    for (SceneObject* each : objects) {
        if (each != nullptr) each->SetActive(true);
    }
}

float GameWonMenu::GetGoldToBeEarned() const {
    const auto* settings = Velmora::GetGameSettings();
    const auto* levels = Velmora::GetService<LevelService>();
    // 0 also stands for settings or a level service that aren't there.
    return settings != nullptr && levels != nullptr ? settings->GetGoldToBeEarned(levels->GetCurrentLevelNumber()) : 0;
}

void GameWonMenu::Initialize() {
    BindPress(priceButton, this, [this] {
        // Further presses on the panel are shut out before the reload begins.
        SetBlocksRaycasts(false);
        ReloadGame();
    });
    BindPress(noThanksButton, this, ReloadGame);
}

void GameWonMenu::WhenDisabled() {
    UnbindPresses({priceButton, noThanksButton});
}

void GameFailMenu::AtFirstFrame() {
    BindPress(retryButton, this, ReloadGame);
    BindPress(reviveButton, this, [] {
        if (auto* game = Velmora::GetService<GameService>()) game->PlayerRevive();
    });
}

void GameFailMenu::WhenDisabled() {
    UnbindPresses({retryButton, reviveButton});
}

}  // namespace VelmoraGames
