/*
 * Shows tweens as functions of time. The player advances top-level timelines by the game's frame
 * time, Seek turns the elapsed time into a cycle and a fraction, and ShowCycle applies the change
 * and passes the time on to the steps, which are timelines that seek in turn. Working from a time
 * rather than a difference lets a sequence loop or run backward. Stopping is final, whereas
 * rewinding readies a timeline to play again.
 */
#include "platform/tween/timeline.h"

#include <limits>
#include <ranges>
#include <utility>

namespace platform {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

/// Takes a copy, because a callback may replace itself.
void Call(Timeline::Callback callback) {
    if (callback.call) callback.call();
}

}  // namespace

Timeline::Timeline(const Tracked& target, float duration, Begin begin)
    : target(target), duration(std::max(0.0f, duration)), begin(std::move(begin)) {}

void Timeline::Append(std::shared_ptr<Timeline> step) {
    // Appending A (1 s), joining B (2 s) and appending C starts A and B at 0 and C at 2.
    lastAppendTime = duration;
    Join(std::move(step));
}

void Timeline::Join(std::shared_ptr<Timeline> step) {
    step->isStep = true;
    if (step->loops == kLoopForever) step->loops = 1;
    // The step's length is read here, so its delay and loops must be set before it joins.
    duration = std::max(duration, lastAppendTime + step->Length());
    steps.push_back({lastAppendTime, std::move(step)});
}

bool Timeline::IsActive() const {
    return !isStopped && target && !onStart.IsOrphaned() && !onComplete.IsOrphaned();
}

double Timeline::Length() const {
    return loops == kLoopForever ? kNever : delay + duration * loops;
}

void Timeline::Advance(float seconds) {
    elapsed += seconds;
    Seek(elapsed);
}

void Timeline::Stop() {
    if (std::exchange(isStopped, true)) return;
    // Calls `show` directly, because ShowCycle does nothing once the timeline is stopped.
    if (settlesWhenStopped && shownTime && !hasCompleted && target) show(1);
    for (const Step& step : steps) step.timeline->Stop();
}

void Timeline::Seek(double time) {
    if (time < delay) return Rewind();
    time = std::min(time, Length());
    // A step that rests at its end is not shown again, so it can't overwrite what later steps
    // change.
    if (!IsActive() || shownTime == time) return;

    if (!shownTime) {
        Call(onStart);
        if (!IsActive()) return;
        if (begin && !show) show = begin();
    }
    shownTime = time;

    const bool isOver = time == Length();
    // With a delay of 0.5, a duration of 2 and 4 loops, time 5.5 gives 2.5 cycles: cycle 2,
    // halfway through.
    const double cycles = duration > 0 ? (time - delay) / duration : 1;
    const int dueCycle = isOver ? loops - 1 : duration > 0 ? static_cast<int>(cycles) : 0;
    // Cycles that a long frame skipped are still shown to their end, so that the callbacks of
    // their steps run.
    for (; cycle < dueCycle && IsActive(); ++cycle) {
        ShowCycle(1);
        if (loopType == LoopType::Restart) RewindSteps();
    }
    cycle = dueCycle;
    ShowCycle(isOver ? 1 : static_cast<float>(cycles - cycle));

    // Rewind clears the mark, so a step can complete again in the next loop.
    if (!isOver || !IsActive() || std::exchange(hasCompleted, true)) return;
    // Stopped before the callback, which thus finds the tween inactive. A step stays active so
    // that it can be rewound.
    if (!isStep) Stop();
    Call(onComplete);
}

void Timeline::ShowCycle(float fraction) {
    if (!IsActive()) return;
    const bool isWayBack = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float eased = Evaluate(ease, isWayBack ? 1 - fraction : fraction);
    if (show) show(eased);
    ShowSteps(Clamp01(eased) * duration);
}

void Timeline::ShowSteps(double time) {
    // Of two steps that change the same thing, the one that time reaches later must have the last word.
    const bool isBackward = time < std::exchange(shownStepsTime, time);
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        const Step& step = steps[isBackward ? steps.size() - 1 - i : i];
        // A finished step gets a time that Seek cuts to its exact length, free of rounding. A time
        // below 0 rewinds it.
        step.timeline->Seek(time >= step.start + step.timeline->Length() ? kNever : time - step.start);
    }
}

void Timeline::Rewind() {
    if (!shownTime || !IsActive()) return;
    shownTime.reset();
    cycle = 0;
    hasCompleted = false;
    if (show) show(0);
    RewindSteps();
}

void Timeline::RewindSteps() {
    shownStepsTime = 0;
    // Last to first, so that where steps change the same thing, the earliest one's start value
    // remains.
    for (const Step& step : steps | std::views::reverse) step.timeline->Rewind();
}

Tween TweenPlayer::Play(std::shared_ptr<Timeline> timeline) {
    return Tween(playing.emplace_back(std::move(timeline)));
}

void TweenPlayer::Stop(const Tracked& targetOrId) {
    for (const auto& each : playing) {
        if (!each->IsStep() && (each->target == &targetOrId || each->id == &targetOrId)) each->Stop();
    }
}

void TweenPlayer::Advance() {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        Timeline& timeline = *playing[i];
        if (timeline.IsStep()) continue;
        if (timeline.IsActive()) timeline.Advance(FrameTime());
        // Reaches the steps too when a target or a callback's owner is gone.
        if (!timeline.IsActive()) timeline.Stop();
    }
    // Steps leave this list because their sequence owns them.
    std::erase_if(playing, [](const auto& each) { return each->IsStep() || !each->IsActive(); });
}

}  // namespace platform
