/*
 * Sets up a level's opening and gives the rest of the game its way to the running match. Init
 * finds the widgets, puts the game in its ready state and schedules the change to the play camera
 * and then the play menu. The free functions build on CurrentLevel, and each passes a missing link
 * on as null instead of following it.
 */
#include "game/arena/scene_level_handler.h"

#include "framework/core/camera_service.h"
#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "game/ai/enemy_spawner.h"
#include "game/arena/map_controller.h"
#include "game/hud/boss_widgets.h"
#include "game/hud/feedback_ui.h"
#include "game/hud/unlock_indicator.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

constexpr float kPlayCameraDelay = 1;
// Counted from Init like the camera's delay, so the play camera has been on for two seconds when
// the menu comes.
constexpr float kPlayMenuDelay = 3;

void UsePlayCamera() {
    auto* cameras = Velmora::GetService<CameraService>();
    cameras->SetActiveCamera(cameras->GamePlayCamera);
}

void ShowPlayMenu() {
    auto* menus = Velmora::GetService<MenuService>();
    if (auto* menu = menus->Get<GamePlayMenu>()) menu->EnableObjects();
    // Showing it hides the other menus, and the won or failure menu is the only way on.
    const auto* game = Velmora::GetService<GameService>();
    menus->Show<GamePlayMenu>({}, {}, !game->IsGameFinished && !game->IsPlayerDead);
}

}  // namespace

void SceneLevelHandler::Init() {
    UnlockIndicatorUI = GetComponentInChildren<UnlockIndicator>();
    // The leading `::` names the class, which the member of the same name hides here.
    BossHealthUI = GetComponentInChildren<::BossHealthUI>();
    FeedbackUI = GetComponentInChildren<::FeedbackUI>();

    // The widgets are found first, so that whatever the change of state sets off can already use
    // them.
    gameService->SetCurrentGameState(GameState::Ready);
    auto* cameras = Velmora::GetService<CameraService>();
    cameras->SetActiveCamera(cameras->GameReadyCamera);
    DelayMethod::DelayConstTime(*this, UsePlayCamera, kPlayCameraDelay);
    DelayMethod::DelayConstTime(*this, ShowPlayMenu, kPlayMenuDelay);
}

void SceneLevelHandler::DisableChooseRoomPanel() {
    if (chooseRoomPanel) chooseRoomPanel->SetActive(false);
}

SceneLevelHandler* CurrentLevel() {
    if (!Velmora::HasService<LevelService>()) return nullptr;
    const ILevelHandler* handler = Velmora::GetService<LevelService>()->CurrentLevelHandler;
    // Null as well when the current handler's object has no SceneLevelHandler.
    return handler != nullptr ? handler->OwnerObject().GetComponent<SceneLevelHandler>() : nullptr;
}

MapController* CurrentMap() {
    const SceneLevelHandler* level = CurrentLevel();
    return level != nullptr ? level->MapController.Get() : nullptr;
}

Player* CurrentPlayer() {
    const MapController* map = CurrentMap();
    return map != nullptr ? map->FindPlayer() : nullptr;
}

Boss* CurrentBoss() {
    const SceneLevelHandler* level = CurrentLevel();
    // Null can mean no level or merely that the boss has not been made yet.
    return level != nullptr ? level->LevelBoss.Get() : nullptr;
}

IDamagable* ClosestEnemyInRange(float radius, Vec3 position) {
    const SceneLevelHandler* level = CurrentLevel();
    const ::EnemySpawner* spawner = level != nullptr ? level->EnemySpawner.Get() : nullptr;
    // Null covers no level, no spawner and no enemy found alike.
    return spawner != nullptr ? spawner->GetClosestEnemyInRange(radius, position) : nullptr;
}
