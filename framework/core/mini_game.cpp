/*
 * Takes one mini-game through start and completion, switching its optional camera and its own
 * enabled state along the way.
 */
#include "framework/core/mini_game.h"

#include "framework/core/level_handler.h"
#include "platform/graphics/camera.h"

namespace VelmoraGames {

void MiniGameHandlerBase::Initialize(ILevelHandler& owner, const MiniGameBase& record) {
    levelHandler = owner;
    miniGame = &record;
    Init();
}

void MiniGameHandlerBase::StartMiniGame() {
    if (IsStarted) return;
    OnMiniGameStart.Raise(*this);
    MiniGameStarted();
    SetCameraState(true);
    SetPlayingState(true);
    IsStarted = true;
}

void MiniGameHandlerBase::CompleteMiniGame(bool isFail) {
    if (IsComplete) return;
    MiniGameCompleted(isFail);
    // Raised while this camera is still on, so a mini-game started by a listener enables its
    // camera before this one goes off.
    OnMiniGameComplete.Raise(*this, isFail);
    SetCameraState(false);
    SetPlayingState(false);
    IsComplete = true;
}

void MiniGameHandlerBase::SetCameraState(bool isEnabled) {
    if (virtualCamera) virtualCamera->SetEnabled(isEnabled);
}

}  // namespace VelmoraGames
