/*
 * Shows progress through levels and mini-games: a label with the level's number, and a row of dots
 * with connectors between them. The row is built once from the current level's mini-games; after
 * that, events of the level's handler recolour it through SetStepImages, which derives the dots'
 * states from one index. Subscriptions begin when the panel appears and end when it is disabled.
 */
#include "framework/ui/level_indicators.h"

#include "framework/core/level_handler.h"
#include "framework/core/level_service.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kStepChangeTime = 0.25f;
constexpr float kStepPunch = 0.25f;

const LevelBase* CurrentLevel() {
    const auto* levels = Velmora::GetService<LevelService>();
    return levels != nullptr ? levels->CurrentLevel : nullptr;
}

}  // namespace

void LevelIndicatorHandler::AtFirstFrame() {
    const auto* levels = Velmora::GetService<LevelService>();
    if (levelText && levels != nullptr) {
        // The service counts from 0, so number 0 reads "LEVEL 1" with the default title; widening
        // before the addition keeps it from overflowing an int.
        levelText->text = title + " " + std::to_string(std::int64_t{levels->GetCurrentLevelNumber()} + 1);
    }
}

void StepItemImage::SetState(StepState stepState) {
    switch (stepState) {
        case StepState::InComplete: SetColor(InCompleteColor, kStepChangeTime); break;
        case StepState::Playing:
            SetColor(CurrentColor, kStepChangeTime);
            // Punches that overlap share one resting scale, so the dot still comes back to its size.
            tween::PunchScale(Object(), Vec3(kStepPunch), kStepChangeTime).SetEase(Ease::InOutSine);
            break;
        case StepState::Complete: SetColor(CompleteColor, kStepChangeTime); break;
    }
    CurrentState = stepState;
}

void StepItemImage::SetColor(Color color, float duration) {
    if (colorImage) tween::Tint(*colorImage, color, duration).SetEase(Ease::OutSine);
}

void StepItemImage::SetColor(Color color) {
    if (colorImage) colorImage->color = color;
}

void StepPanel::CreateStepImages(int stepCount) {
    if (!stepItemImageTemplate) return;
    for (int i = 0; i < stepCount; ++i) {
        stepItemImages.emplace_back(stepItemImageTemplate.Instantiate({.parent = &Object()}));
        // Three steps give dot, line, dot, line, dot: no line follows the last.
        if (i < stepCount - 1 && stepLineImageTemplate) stepLineImageTemplate.Instantiate({.parent = &Object()});
    }
    SetStepImages(0);
}

// With three dots, index 1 gives Complete, Playing, InComplete; an index equal to the count marks
// them all Complete.
void StepPanel::SetStepImages(int currentStepIndex) {
    for (int i = 0; i < std::ssize(stepItemImages); ++i) {
        if (!stepItemImages[i]) continue;
        const StepState doneOrPending = i < currentStepIndex ? StepState::Complete : StepState::InComplete;
        stepItemImages[i]->SetState(i == currentStepIndex ? StepState::Playing : doneOrPending);
    }
}

// The base panel calls this once, on creation, so a level must be current by then for dots to be
// made.
void StepPanel::Initialize() {
    if (const LevelBase* level = CurrentLevel()) CreateStepImages(static_cast<int>(level->MiniGames.size()));
}

void StepPanel::PreAppear() {
    const LevelBase* level = CurrentLevel();
    // Kept so that WhenDisabled leaves the same handler that was joined here, even if the current
    // level has changed since.
    levelHandler = level != nullptr ? level->LevelHandler : nullptr;
    if (!levelHandler) return;
    levelHandler->OnMiniGameStart.AddOnce(this, &StepPanel::OnMiniGameStarted);
    levelHandler->OnLevelComplete.AddOnce(this, &StepPanel::OnLevelComplete);
}

void StepPanel::WhenDisabled() {
    if (!levelHandler) return;
    levelHandler->OnMiniGameStart.Remove(this, &StepPanel::OnMiniGameStarted);
    levelHandler->OnLevelComplete.Remove(this, &StepPanel::OnLevelComplete);
}

void StepPanel::OnMiniGameStarted(int miniGameIndex, IMiniGameHandler&) {
    SetStepImages(miniGameIndex);
}

void StepPanel::OnLevelComplete() {
    SetStepImages(static_cast<int>(stepItemImages.size()));
}

}  // namespace VelmoraGames
