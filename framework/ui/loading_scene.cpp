/*
 * Loads the next scene while a bar glides along, then fades out and unloads the scene it runs in.
 * LoadScene hands the load's progress to the bar each frame; the bar maps it to a fill and
 * replaces its running glide by a new one.
 */
#include "framework/ui/loading_scene.h"

#include <cmath>

#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"

using namespace platform;

namespace VelmoraGames {

namespace {

/// The stretch of the bar that shows the load.
constexpr float kLoadBegin = 0.5f;
constexpr float kLoadEnd = 0.8f;
constexpr int kSettleFrames = 10;
constexpr float kFadePerSecond = 2;

bool IsEverySceneLoaded() {
    return std::ranges::all_of(Scenes().All(), &Scene::IsLoaded);
}

}  // namespace

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    // A load at 0.5 between 0.5 and 0.8 aims at 0.65.
    currentFillAmount = Clamp01(std::lerp(begin, end, Clamp01(percentage)));
    fill.Stop();
    fill = StartRoutine(Progress());
}

Routine ProgressBar::Progress() {
    const float start = filler ? filler->FillAmount() : 0;
    // A duration of zero or less skips the glide, and the division with it; the last line then
    // sets the target directly.
    for (float timer = 0; filler && fillDuration > 0 && timer <= fillDuration; timer += FrameTime()) {
        filler->SetFillAmount(std::lerp(start, currentFillAmount, timer / fillDuration));
        co_await NextFrame();
    }
    if (filler) filler->SetFillAmount(currentFillAmount);
}

void ProgressBar::WhenCreated() {
    if (filler) filler->SetFillAmount(0);
}

Routine LoadingSceneHandler::LoadScene() {
    const SceneOperation load = Scenes().Load(sceneToLoad);
    while (!load->isDone) {
        if (ProgressBar* bar = GetProgressBar()) bar->UpdateProgress(load->progress, kLoadBegin, kLoadEnd);
        co_await NextFrame();
    }
    co_await Frames(kSettleFrames);
    // Waits for all scenes, so ones that were started meanwhile are also in before the fade.
    co_await Until(IsEverySceneLoaded);
    co_await Hide();
    Scenes().Unload(Object().GetScene()->Path());
}

Routine LoadingSceneHandler::Hide() {
    const Ref<OpacityGroup> group = GetComponent<OpacityGroup>();
    while (group && group->alpha > 0) {
        // From full alpha this takes half a second.
        group->alpha = std::max(0.0f, group->alpha - kFadePerSecond * FrameTime());
        co_await NextFrame();
    }
}

void LoadingSceneHandler::AtFirstFrame() {
    StartTask(*this, LoadScene());
}

}  // namespace VelmoraGames
