/*
 * Starts a coroutine on the host that waits for a time or a number of frames and then runs the
 * action.
 */
#include "framework/core/delay_method.h"

using namespace platform;

namespace DelayMethod {

namespace {

// Both parameters are taken by value so that the coroutine's frame owns them after the caller has
// returned.
Routine RunAfter(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    if (action) action();
}

}  // namespace

void DelayConstTime(Component& host, std::function<void()> action, float delay) {
    host.StartRoutine(RunAfter(Seconds(delay), std::move(action)));
}

void DelayOneFrame(Component& host, std::function<void()> action) {
    DelayNumberedFrame(host, std::move(action), 1);
}

void DelayNumberedFrame(Component& host, std::function<void()> action, int frameCount) {
    host.StartRoutine(RunAfter(Frames(frameCount), std::move(action)));
}

}  // namespace DelayMethod
