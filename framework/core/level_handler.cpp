/*
 * Runs a level and plays its mini games one after another. `Initialize` takes the record, lists
 * the child handlers that match its mini games in record order and sets them up. The level starts
 * when the game state turns to playing; from then on a completed mini game leads to the next
 * through the event handlers here, until one fails or the records run out and `CompleteLevel` is
 * called. `miniGameIndex` marks the current one throughout.
 */
#include "framework/core/level_handler.h"

#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/ui/level_canvas_handler.h"
#include "platform/log.h"

using namespace platform;

namespace VelmoraGames {

void LevelHandlerBase::WhenEnabled() {
    gameService->OnGameStateChanged.Add(this, &LevelHandlerBase::OnGameStateChange);
    levelService->RegisterLevelHandler(this);
}

void LevelHandlerBase::WhenDisabled() {
    // The service may be gone first when a scene is torn down, and then there is no event left to
    // leave.
    if (!Velmora::HasService<GameService>()) return;
    gameService->OnGameStateChanged.Remove(this, &LevelHandlerBase::OnGameStateChange);
}

void LevelHandlerBase::OnGameStateChange(GameState state) {
    if (state == GameState::Playing) StartLevel();
}

void LevelHandlerBase::Initialize(LevelBase* record) {
    // The order matters: the fetch reads the record's mini games, and `Init` finds the handlers
    // listed but not yet initialized.
    SetLevel(record);
    FetchMiniGames();
    Init();
    InitializeMiniGames();
    levelCanvasHandler = GetComponentInChildren<LevelCanvasHandler>(Inactive::Include);
    if (levelCanvasHandler) levelCanvasHandler->Initialize(*this);
}

void LevelHandlerBase::SetLevel(LevelBase* record) {
    // A record of another kind leaves no level, and `MiniGames` is then empty.
    level = IsOfMyKind(record) ? record : nullptr;
}

void LevelHandlerBase::SetLevelCanvasHandler(LevelCanvasHandler* handler) {
    levelCanvasHandler = handler;
}

void LevelHandlerBase::StartLevel() {
    // Playing is also set when a paused game resumes, which must not start the level again.
    if (IsStarted) return;
    IsStarted = true;
    OnLevelStart.Raise(levelService->GetCurrentLevelNumber(), *this);
    LevelStarted();
    if (!HasMiniGame()) return;
    miniGameIndex = 0;
    StartNextMiniGame();
}

void LevelHandlerBase::CompleteLevel(bool isFail) {
    if (IsComplete) return;
    LevelCompleted(isFail);
    OnLevelComplete.Raise(levelService->GetCurrentLevelNumber(), *this, isFail);
    IsComplete = true;
}

const std::vector<const MiniGameBase*>& LevelHandlerBase::MiniGames() const {
    static const std::vector<const MiniGameBase*> kNone;
    return level != nullptr ? level->MiniGames : kNone;
}

void LevelHandlerBase::FetchMiniGames() {
    currentMiniGameHandlers.clear();
    for (IMiniGameHandler* handler : Object().GetComponentsInChildren<IMiniGameHandler>(Inactive::Include)) {
        for (const MiniGameBase* record : MiniGames()) {
            if (handler->MiniGameID() == record->MiniGameID) {
                currentMiniGameHandlers.emplace_back(handler);
            } else {
                // With records 1 and 2, handler 2 is switched off at record 1 and listed at record
                // 2; `InitializeMiniGames` gives listed handlers their final state.
                handler->SetActiveState(false);
            }
        }
    }
    std::ranges::stable_sort(currentMiniGameHandlers, {},
                             [this](const IMiniGameHandler* handler) { return RecordIndexOf(*handler); });
}

void LevelHandlerBase::InitializeMiniGames() {
    for (std::size_t i = 0; i < currentMiniGameHandlers.size(); ++i) {
        IMiniGameHandler& handler = *currentMiniGameHandlers[i];
        const MiniGameBase& record = *MiniGames()[RecordIndexOf(handler)];
        handler.Initialize(*this, record);
        handler.SetActiveState(i == 0 || record.IsActiveOnInit);
    }
}

std::size_t LevelHandlerBase::RecordIndexOf(const IMiniGameHandler& handler) const {
    // Finds the first record with the handler's ID; the result is a valid index only for handlers
    // listed by `FetchMiniGames`.
    return std::ranges::find(MiniGames(), handler.MiniGameID(), &MiniGameBase::MiniGameID) - MiniGames().begin();
}

void LevelHandlerBase::StartNextMiniGame() {
    if (miniGameIndex >= CurrentMiniGameHandlerCountInLevel()) return;
    IMiniGameHandler* next = currentMiniGameHandlers[miniGameIndex];
    if (next == nullptr) return;
    // Both are subscribed before the start, so events raised from within `StartMiniGame` are
    // heard.
    next->OnMiniGameStart.Add(this, &LevelHandlerBase::HandleOnMiniGameStart);
    next->OnMiniGameComplete.Add(this, &LevelHandlerBase::HandleOnMiniGameComplete);
    next->SetActiveState(true);
    next->StartMiniGame();
}

void LevelHandlerBase::HandleOnMiniGameStart(IMiniGameHandler& handler) {
    handler.OnMiniGameStart.Remove(this, &LevelHandlerBase::HandleOnMiniGameStart);
    OnMiniGameStart.Raise(miniGameIndex, handler);
}

void LevelHandlerBase::HandleOnMiniGameComplete(IMiniGameHandler& handler, bool isFail) {
    handler.OnMiniGameComplete.Remove(this, &LevelHandlerBase::HandleOnMiniGameComplete);
    // Raised before the increment, so listeners get the index of the mini game that ended.
    OnMiniGameComplete.Raise(miniGameIndex, handler, isFail);
    ++miniGameIndex;
    handler.SetActiveState(handler.MiniGame()->IsActiveOnComplete);
    // With two records, completing index 0 gives 1 and starts the next; completing index 1 gives 2
    // and ends the level. A failure ends it at once.
    if (isFail || miniGameIndex >= std::ssize(MiniGames())) {
        CompleteLevel(isFail);
    } else {
        StartNextMiniGame();
    }
}

void TemplateLevelHandler::Init() {
    LogError("INIT!");
}

void TemplateLevelHandler::LevelStarted() {
    LogError("Level Started!");
}

void TemplateLevelHandler::LevelCompleted(bool /*isFail*/) {
    LogError("Level Completed!");
}

}  // namespace VelmoraGames
