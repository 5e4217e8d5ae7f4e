#pragma once

#include "framework/core/level_set.h"

namespace content {

/// The first scene, which covers the loading of the main one and then goes.
inline constexpr const char* kLoadingScene = "Scenes/Loading.scene";
/// Never unloaded: the lasting services, the cameras and the loading overlay.
inline constexpr const char* kMainScene = "Scenes/Main.scene";
/// Loaded afresh for each game: its flow, its level and its menus.
inline constexpr const char* kGameScene = "Scenes/Game.scene";
/// The game scene with the demonstration's controls, and a level of mini-games in place of an arena.
inline constexpr const char* kDemoScene = "Scenes/Demo.scene";

/// Registers those four.
void RegisterFrameworkScenes(const VelmoraGames::LevelSet& gameLevels, const VelmoraGames::LevelSet& demoLevels);

}  // namespace content
