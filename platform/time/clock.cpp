#include "platform/time/clock.h"

#include <algorithm>

namespace platform {

namespace {
/// A longer stall counts as this, so that nothing leaps after a hitch.
constexpr double kLongestFrame = 0.1;

auto FindHold(Clock& clock, std::string_view holder) {
    return std::ranges::find(clock.holds, holder, &TimeHold::holder);
}

}  // namespace

void Clock::Advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
    realFrameTime = static_cast<float>(real);
    if (IsHeld()) {
        frameTime = 0;
        return;
    }
    frameTime = static_cast<float>(real * timeScale);
    now += real * timeScale;
    ++frameCount;
}

void HoldTime(std::string_view holder, std::function<void()> whileHeld) {
    Clock& clock = Engine::Get<Clock>();
    if (const auto held = FindHold(clock, holder); held != clock.holds.end()) {
        held->whileHeld = std::move(whileHeld);
        return;
    }
    clock.holds.push_back({std::string(holder), std::move(whileHeld)});
}

void ReleaseTime(std::string_view holder) {
    Clock& clock = Engine::Get<Clock>();
    if (const auto held = FindHold(clock, holder); held != clock.holds.end()) clock.holds.erase(held);
}

bool IsTimeHeldBy(std::string_view holder) {
    Clock& clock = Engine::Get<Clock>();
    return FindHold(clock, holder) != clock.holds.end();
}

}  // namespace platform
