#pragma once

#include <chrono>

namespace host {

/// Keeps frames from coming faster than a rate, by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last. A rate below 1 sets no limit.
    double WaitForFrame(int framesPerSecond);
    /// Forgets the time since the last frame.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace host
