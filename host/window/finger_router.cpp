/*
 * Filters finger events on their way to the game's input. `held` lists the fingers whose press was
 * passed on; moves and releases of others are dropped, so a press kept back as a corner tap leaves
 * no trace in the game.
 */
#include "host/window/finger_router.h"

#include "platform/device/device.h"
#include "platform/ui/input.h"

namespace host {

using namespace platform;

namespace {

constexpr int kCornerTapCount = 3;
constexpr double kLongestTapGap = 0.5;
/// The corner's side, as a fraction of the screen's shorter one.
constexpr float kCornerShare = 0.12f;

}  // namespace

void FingerRouter::Press(const Finger& finger, double seconds) {
    // Ends an earlier press with the same id, so that `held` has each id at most once.
    Release(finger);
    if (CompletesCornerTaps(finger.position, seconds)) {
        OnCornerTapped.Raise();
        return;
    }
    held.push_back(finger);
    Input().PressFinger(finger);
}

void FingerRouter::Move(const Finger& finger) {
    const auto found = std::ranges::find(held, finger.id, &Finger::id);
    if (found == held.end()) return;
    *found = finger;
    Input().MoveFinger(finger);
}

void FingerRouter::Release(const Finger& finger) {
    if (std::erase_if(held, [&](const Finger& each) { return each.id == finger.id; }) > 0)
        Input().ReleaseFinger(finger);
}

void FingerRouter::ReleaseAll() {
    for (const Finger& finger : held) Input().ReleaseFinger(finger);
    held.clear();
}

bool FingerRouter::CompletesCornerTaps(Vec2 position, double seconds) {
    const float side = kCornerShare * std::min(Device().screenWidth, Device().screenHeight);
    if (seconds - lastPressTime > kLongestTapGap) cornerTaps = 0;
    lastPressTime = seconds;
    // A press outside the corner starts the count afresh. Within it the count runs 1, 2, 3, then 1
    // again, so a fourth quick tap begins a new series.
    cornerTaps = position.x < side && position.y < side ? cornerTaps % kCornerTapCount + 1 : 0;
    return cornerTaps == kCornerTapCount;
}

}  // namespace host
