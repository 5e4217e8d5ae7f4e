#include "platform/time/clock.h"

#include <algorithm>

namespace platform {

namespace {
/// A longer stall counts as this, so that nothing leaps after a hitch.
constexpr double kLongestFrame = 0.1;
}  // namespace

void Clock::Advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
    realFrameTime = static_cast<float>(real);
    frameTime = static_cast<float>(real * timeScale);
    now += real * timeScale;
    ++frameCount;
}

}  // namespace platform
