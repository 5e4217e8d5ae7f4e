#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace platform {

/// The game's time, which stands still within a frame.
struct Clock {
    void Advance(double realSeconds);

    double now = 0;
    float frameTime = 0;
    float realFrameTime = 0;  ///< Not scaled.
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

/// Game seconds since the application started.
inline double Now() {
    return Engine::Get<Clock>().now;
}

/// Game seconds from the last frame to this one.
inline float FrameTime() {
    return Engine::Get<Clock>().frameTime;
}

/// The number of this frame; the first is 1.
inline std::int64_t FrameCount() {
    return Engine::Get<Clock>().frameCount;
}

inline float TimeScale() {
    return Engine::Get<Clock>().timeScale;
}

/// Game seconds per real second, from the next frame on.
inline void SetTimeScale(float scale) {
    Engine::Get<Clock>().timeScale = scale;
}

}  // namespace platform
