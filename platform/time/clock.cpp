/*
 * Moves the game time on by frames and lets holders freeze it. A hold owns a shared record that
 * the clock watches through a weak pointer, so dropping the record is all that letting go takes.
 * Advance clears expired entries first; while one is left, `now` and `frameCount` stay as they
 * are.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {
/// A longer stall counts as this, so that nothing leaps after a hitch.
constexpr double kLongestFrame = 0.1;
}  // namespace

void TimeHold::Release() {
    assert(IsHolding() && "a time hold that holds nothing was released");
    holding = nullptr;
}

void Clock::Advance(double realSeconds) {
    // A negative time counts as 0 and a stall of 0.5 s as 0.1 s, before scaling: at scale 2 that
    // stall adds 0.2 game seconds.
    const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
    realFrameTime = static_cast<float>(real);
    std::erase_if(holds, [](const auto& each) { return each.expired(); });
    if (IsHeld()) {
        // `realFrameTime` is already set by now, so it goes on changing while the game time is
        // held.
        frameTime = 0;
        return;
    }
    frameTime = static_cast<float>(real * wantedTimeScale);
    now += real * wantedTimeScale;
    ++frameCount;
}

bool Clock::IsHeld() const {
    return std::ranges::any_of(holds, [](const auto& each) { return !each.expired(); });
}

void Clock::RunWhileHeld() {
    // Kept alive while they run, since a holder may let go or another take hold.
    std::vector<std::shared_ptr<const TimeHold::Holding>> running;
    for (const auto& each : holds) {
        if (auto holding = each.lock()) running.push_back(std::move(holding));
    }
    for (const auto& holding : running) {
        if (holding->whileHeld) holding->whileHeld();
    }
}

std::vector<std::string> Clock::Holders() const {
    std::vector<std::string> names;
    for (const auto& each : holds) {
        if (const auto holding = each.lock()) names.push_back(holding->holder);
    }
    return names;
}

TimeHold HoldTime(std::string_view holder, std::function<void()> whileHeld) {
    TimeHold hold;
    hold.holding = std::make_shared<const TimeHold::Holding>(std::string(holder), std::move(whileHeld));
    Engine::Get<Clock>().holds.push_back(hold.holding);
    return hold;
}

}  // namespace platform
