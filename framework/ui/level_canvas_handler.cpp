/*
 * Turns the events of a level handler and of the game service into header texts and canvas fades.
 * Initialize comes first: it finds the position marker among the children and subscribes to the
 * level's events, which show or hide a header text through the tutorial service. The game's state
 * changes are followed between WhenEnabled and WhenDisabled, and an end state fades the whole UI
 * root out.
 */
#include "framework/ui/level_canvas_handler.h"

#include "framework/core/extensions.h"
#include "framework/core/game_service.h"
#include "framework/core/level_handler.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/panel_services.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kFadeTime = 0.25f;

// Stops the tweens on the group first, so that a fade in and a fade out don't pull at the same
// alpha.
Tween FadeAfresh(SceneObject& object, float alpha) {
    auto& group = VelmoraExtensions::GetOrAddComponent<OpacityGroup>(object);
    tween::Stop(group);
    return tween::Fade(group, alpha, kFadeTime);
}

}  // namespace

void LevelCanvasHandler::Initialize(ILevelHandler& levelHandler) {
    headerTextTutorialPosition = GetComponentInChildren<HeaderTextTutorialPosition>();
    // A level handler initializes its canvas again each time it is enabled.
    levelHandler.OnLevelStart.AddOnce(this, &LevelCanvasHandler::OnLevelStart);
    levelHandler.OnMiniGameStart.AddOnce(this, &LevelCanvasHandler::OnMiniGameStart);
    levelHandler.OnLevelComplete.AddOnce(this, &LevelCanvasHandler::TryHideHeaderText);
}

void LevelCanvasHandler::TryShowHeaderText(const std::string& headerText) {
    if (headerText.empty()) return;
    auto* tutorials = Velmora::GetService<TutorialService>();
    // Overwrites the reference without hiding an earlier text, so a caller that replaces one hides
    // it first, as OnMiniGameStart does.
    headerTextTutorial = tutorials != nullptr ? tutorials->Create<HeaderTextTutorial>() : nullptr;
    if (!headerTextTutorial) return;
    // Without a marker the banner keeps its default position. Position and text are set after
    // creation, which fills in the defaults, and before Appear starts the banner.
    if (headerTextTutorialPosition) headerTextTutorial->SetAppearPosition(headerTextTutorialPosition->GetPosition());
    headerTextTutorial->Text = headerText;
    headerTextTutorial->Appear();
    OnHeaderTextShown.Raise(*headerTextTutorial);
}

void LevelCanvasHandler::TryHideHeaderText() {
    if (headerTextTutorial) headerTextTutorial->Disappear();
}

void LevelCanvasHandler::Appear() {
    FadeAfresh(Object(), 1).OnStart(this, [this] { SetCanvasState(true); });
}

void LevelCanvasHandler::Disappear() {
    // The canvas goes off when the fade is over; switched off at once, it would hide the fade.
    FadeAfresh(Object(), 0).OnComplete(this, [this] { SetCanvasState(false); });
}

void LevelCanvasHandler::SetCanvasState(bool isEnabled) {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(isEnabled);
    if (auto* group = GetComponent<OpacityGroup>()) group->blocksRaycasts = group->interactable = isEnabled;
}

void LevelCanvasHandler::WhenEnabled() {
    if (auto* game = Velmora::GetService<GameService>()) {
        game->OnGameStateChanged.Add(this, &LevelCanvasHandler::OnGameStateChanged);
    }
}

void LevelCanvasHandler::WhenDisabled() {
    if (Velmora::HasService<GameService>()) {
        Velmora::GetService<GameService>()->OnGameStateChanged.Remove(this, &LevelCanvasHandler::OnGameStateChanged);
    }
}

void LevelCanvasHandler::OnGameStateChanged(GameState gameState) {
    if (gameState == GameState::Won || gameState == GameState::Failed) Disappear();
}

void LevelCanvasHandler::OnLevelStart(int, ILevelHandler& levelHandler) {
    if (const LevelBase* level = levelHandler.Level()) TryShowHeaderText(level->HeaderText);
}

void LevelCanvasHandler::OnMiniGameStart(int, IMiniGameHandler& miniGameHandler) {
    TryHideHeaderText();
    if (const MiniGameBase* miniGame = miniGameHandler.MiniGame()) TryShowHeaderText(miniGame->HeaderText);
}

}  // namespace VelmoraGames
