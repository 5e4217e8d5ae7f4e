#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace platform {

/// One reason for the game to stand still, such as an open dialog or a hidden application.
struct TimeHold {
    std::string holder;
    /// Runs in each frame that the hold stands still, after input, so that the holder can see when to let go.
    std::function<void()> whileHeld;
};

/// The game's time, which stands still within a frame.
///
/// The time scale is the one wanted; while anything holds the time, the frames stand still whatever it is: the game
/// time, the frame count and all that runs on them wait, and only the UI's layout and input go on.
struct Clock {
    void Advance(double realSeconds);
    bool IsHeld() const { return !holds.empty(); }

    double now = 0;
    float frameTime = 0;
    float realFrameTime = 0;  ///< Not scaled.
    float timeScale = 1;
    std::int64_t frameCount = 0;
    std::vector<TimeHold> holds;  ///< In the order they were taken, each holder at most once.
};

/// Game seconds since the application started.
inline double Now() {
    return Engine::Get<Clock>().now;
}

/// Game seconds from the last frame to this one.
inline float FrameTime() {
    return Engine::Get<Clock>().frameTime;
}

/// The number of this frame; the first is 1. Frames in which the time is held are not counted.
inline std::int64_t FrameCount() {
    return Engine::Get<Clock>().frameCount;
}

/// Game seconds per real second as they run: 0 while the time is held.
inline float TimeScale() {
    const Clock& clock = Engine::Get<Clock>();
    return clock.IsHeld() ? 0 : clock.timeScale;
}

/// The wanted game seconds per real second, from the next frame on. A hold outlasts it.
inline void SetTimeScale(float scale) {
    Engine::Get<Clock>().timeScale = scale;
}

/// Makes the game stand still until `holder` lets go; taking a hold again only replaces what runs while it is held.
void HoldTime(std::string_view holder, std::function<void()> whileHeld = {});
/// Lets go of the hold of `holder`, if it has one; the time runs again once no one holds it.
void ReleaseTime(std::string_view holder);
bool IsTimeHeldBy(std::string_view holder);

}  // namespace platform
