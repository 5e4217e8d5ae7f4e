#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace host {

/// Passes fingers on to the game, each from its press to its release wherever it goes meanwhile, and no others.
class FingerRouter {
public:
    /// Keeps back the last of three quick taps in the bottom left corner, and raises `OnCornerTapped` instead.
    void Press(const platform::Finger& finger, double seconds);
    void Move(const platform::Finger& finger);
    void Release(const platform::Finger& finger);
    /// For when the window will not hear of the releases.
    void ReleaseAll();

    platform::Event<> OnCornerTapped;

private:
    bool CompletesCornerTaps(platform::Vec2 position, double seconds);

    std::vector<platform::Finger> held;
    int cornerTaps = 0;
    double lastPressTime = 0;
};

}  // namespace host
