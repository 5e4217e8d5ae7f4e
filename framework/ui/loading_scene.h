#pragma once

#include <string>

#include "platform/ui/graphics.h"

namespace VelmoraGames {

/// An image fill that glides to each new value.
class ProgressBar final : public platform::Component {
public:
    platform::Ref<platform::Image> filler;
    float fillDuration = 0.2f;

    /// Aims at the point that fraction of the way from `begin` to `end`, starting from wherever the fill stands.
    void UpdateProgress(float percentage, float begin, float end);
    platform::Routine Progress();

private:
    void WhenCreated() override;

    float currentFillAmount = 0;
    platform::RoutineHandle fill;
};

/// Drives the first scene: loads the next behind a progress bar, fades out and unloads its own scene.
class LoadingSceneHandler final : public platform::Component {
public:
    std::string sceneToLoad;

    ProgressBar* GetProgressBar() const { return GetComponentInChildren<ProgressBar>(); }
    platform::Routine LoadScene();
    platform::Routine Hide();

private:
    void AtFirstFrame() override;
};

}  // namespace VelmoraGames
