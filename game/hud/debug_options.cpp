/*
 * Builds the debug panel's table of entries and carries out what they ask through the game's
 * services and the key-value store. The entries hold a pointer to the engine's DebugOptions, so
 * they go on working after Register has returned. Setting the level, winning, failing and loading
 * the scene look their service up at each use.
 */
#include "game/hud/debug_options.h"

#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "platform/device/debug_panel.h"
#include "platform/device/key_value_store.h"
#include "platform/log.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

constexpr int kHighestLevelNumber = 9999999;

/// Without searching the scenes, or logging that there is none.
template <class Service>
Service* Registered() {
    // HasService is asked first, so GetService runs only for a service that is there.
    return Velmora::HasService<Service>() ? Velmora::GetService<Service>() : nullptr;
}

}  // namespace

void DebugOptions::Register() {
    using Action = DebugOption::Action;
    using Integer = DebugOption::Integer;
    auto* options = &Engine::Get<DebugOptions>();
    // The assignment replaces the panel's whole list, so a second call leaves no duplicates.
    Engine::Get<DebugPanel>().options = {
        {"Game", "LevelId", DebugOption::ReadOnlyText{[=] { return options->LevelId(); }}},
        {"Game", "Level", Integer{[=] { return options->GetLevel(); }, [=](int value) { options->SetLevel(value); }}},
        {"Currency", "CurrencyAmount",
         Integer{[=] { return options->CurrencyAmount; }, [=](int value) { options->CurrencyAmount = value; }}},
        {"Save", "ClearPreferences", Action{[=] { options->ClearPreferences(); }}},
        {"Game", "LoadGameScene", Action{[=] { options->LoadGameScene(); }}},
        {"Game", "WinGame", Action{[=] { options->WinGame(); }}},
        {"Game", "FailGame", Action{[=] { options->FailGame(); }}},
    };
}

std::string DebugOptions::LevelId() const {
    // Either the service or its current level may be null; both cases give an empty text.
    const auto* levels = Velmora::GetService<LevelService>();
    return levels != nullptr && levels->CurrentLevel != nullptr ? levels->CurrentLevel->ID : "";
}

int DebugOptions::GetLevel() const {
    const auto* levels = Registered<LevelService>();
    return levels != nullptr ? levels->GetCurrentLevelNumber() : 0;
}

void DebugOptions::SetLevel(int number) {
    if (auto* levels = Registered<LevelService>()) {
        // Out-of-range input is pulled to the nearest end: -5 becomes 0 and 10000000 becomes
        // 9999999. The number must be in place before SetCurrentLevel, which is not told it.
        levels->SetCurrentLevelNumber(std::clamp(number, 0, kHighestLevelNumber));
        levels->SetCurrentLevel();
    }
}

void DebugOptions::ClearPreferences() {
    // One click must not cost the progress for good.
    if (!Store().WriteCopy("cleared")) return;
    // Save comes after the deletion, so that it is the emptied store that gets saved.
    Store().DeleteAll();
    Store().Save();
    LogInfo("The stored preferences were cleared successfully.");
}

void DebugOptions::LoadGameScene() {
    if (auto* scenes = Registered<SceneService>()) {
        scenes->ShouldLoadMetaScene = false;
        scenes->LoadGameScene(false);
    }
}

void DebugOptions::WinGame() {
    if (auto* game = Registered<GameService>()) game->WinGame();
}

void DebugOptions::FailGame() {
    if (auto* game = Registered<GameService>()) game->FailGame();
}
