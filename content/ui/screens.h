#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/template.h"

namespace VelmoraGames {
class LevelCanvasHandler;
class VelmoraFlowPiece;
}  // namespace VelmoraGames

/// The framework's UI, as each scene holds it.
namespace content {

/// The first scene's logo and progress bar, behind which `sceneToLoad` is loaded.
void AddLoadingScreen(platform::SceneObject& scene, std::string sceneToLoad);

/// The panel service and the loading overlay, for the scene that is never unloaded.
void AddLastingUI(platform::SceneObject& scene);

/// The four menus, and the menu, popup, feedback and tutorial services with all their templates. The in-game menu holds
/// the settings control and the counter of the settings' first currency.
void AddGameUI(platform::SceneObject& scene);

/// A labelled button for each operation of the framework's demonstration. The scene also needs `AddGameUI`.
void AddDemoUI(platform::SceneObject& scene);

/// A level's own UI root: its number, the place of its header text, and its step panel.
VelmoraGames::LevelCanvasHandler& AddLevelCanvas(platform::SceneObject& levelRoot);

/// The piece that flies into the counter of a currency with that icon.
platform::Template<VelmoraGames::VelmoraFlowPiece> FlowPieceTemplate(const platform::Sprite* icon);

}  // namespace content
