/*
 * Runs a list of tutorial steps in order and stores a flag once the list is through. The first
 * manager created registers itself with the engine, and a later one removes itself while that one
 * is there. Steps reach it through Instance and call StartNextTutorial, which moves the index on
 * and starts the step found there.
 */
#include "game/hud/tutorial_manager.h"

#include "framework/core/delay_method.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/unlock_indicator.h"
#include "platform/device/key_value_store.h"

using namespace platform;

namespace {

constexpr float kStartDelay = 3;

struct LiveTutorial {
    Ref<TutorialManager> manager;
};

}  // namespace

TutorialManager* TutorialManager::Instance() {
    return Engine::Get<LiveTutorial>().manager;
}

bool TutorialManager::HasCompletedTutorial() {
    return Store().GetInt(tutorialCompleteKey) == 1;
}

void TutorialManager::SetHasCompletedTutorial(bool isCompleted) {
    Store().SetInt(tutorialCompleteKey, isCompleted ? 1 : 0);
}

void TutorialManager::WhenCreated() {
    if (Instance() == nullptr) {
        Engine::Get<LiveTutorial>().manager = this;
    } else {
        DestroyComponent();
    }
}

void TutorialManager::AtFirstFrame() {
    if (HasCompletedTutorial()) return;
    // The list must hold at least one step, since front() needs an element.
    DelayMethod::DelayConstTime(
        *this, [this] { Start(*tutorials.front()); }, kStartDelay);
}

void TutorialManager::Start(TutorialBase& step) {
    CurrentTutorial = &step;
    step.StartTutorial();
}

void TutorialManager::StartNextTutorial() {
    // The index moves before the test: with five steps, ending the last makes it 5, which takes
    // the closing branch.
    if (++tutorialIndex < std::ssize(tutorials)) {
        Start(*tutorials[tutorialIndex]);
    } else {
        CurrentLevel()->UnlockIndicatorUI->Object().SetActive(false);
        SetHasCompletedTutorial(true);
    }
}

void TutorialManager::SetCurrentTutorial(TutorialBase& step) {
    if (&step == CurrentTutorial) return;
    if (CurrentTutorial != nullptr) CurrentTutorial->CompleteTutorial();
    Start(step);
}
