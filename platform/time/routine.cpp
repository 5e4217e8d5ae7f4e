/*
 * Connects coroutines to the run that drives them: awaiting leaves a Wait or a nested routine with
 * the run and suspends, and RoutineRun::Resume decides what goes on.
 */
#include "platform/time/routine.h"

#include "platform/time/clock.h"
#include "platform/time/scheduler.h"

namespace platform {

namespace {
/// Keeps rounding from costing a frame: thirty frames of 1/60 s are half a second.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait&& wait) {
    run->wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    // `wait` still reads as over, as Resume set it, so the nested routine starts without losing a
    // frame.
    run->Enter(std::move(nested));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) locked->isStopped = true;
}

RoutineHandle StartTask(const Tracked& owner, Routine routine) {
    return Engine::Get<Scheduler>().Start(std::move(routine), owner, nullptr);
}

Wait Seconds(float seconds) {
    // The frame bound makes even 0 seconds last until the next frame.
    return {.frame = FrameCount() + 1, .time = Now() + seconds - kTimeTolerance};
}

Wait Frames(int count) {
    // At frame 10, a count of 2 is due in frame 12.
    return {.isOver = count <= 0, .frame = FrameCount() + count};
}

Wait NextFrame() {
    return Frames(1);
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

}  // namespace platform
