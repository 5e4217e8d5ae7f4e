#pragma once

#include <optional>

#include "platform/tween/tween.h"

namespace platform {

/// What a `Tween` names: a change, or a row of steps, that can be shown at any point of its time. Only the platform
/// uses it.
class Timeline {
public:
    /// Shows the change at an eased fraction.
    using Show = std::function<void(float)>;
    /// Reads the start value.
    using Begin = std::function<Show()>;

    struct Callback {
        Ref<const Tracked> owner;
        std::function<void()> call;

        bool IsOrphaned() const { return call && !owner; }
    };

    Timeline(const Tracked& target, float duration, Begin begin);

    Ref<const Tracked> target;
    Ref<const Tracked> id;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Whether stopping shows the end, as it must for a shake, which would otherwise leave its object displaced.
    bool settlesWhenStopped = false;
    Callback onStart;
    Callback onComplete;

    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step);

    bool IsActive() const;
    /// Whether a sequence plays it.
    bool IsStep() const { return isStep; }
    void Advance(float seconds);
    void Stop();

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    /// With its delay and all its loops.
    double Length() const;
    /// `time` counts from before the delay, and may run backward.
    void Seek(double time);
    void ShowCycle(float fraction);
    void ShowSteps(double time);
    /// Undoes the change, keeping the start value for the next play.
    void Rewind();
    void RewindSteps();

    double duration;  ///< Of one loop.
    Begin begin;
    Show show;
    std::vector<Step> steps;
    double lastAppendTime = 0;

    std::optional<double> shownTime;  ///< Empty until the delay is over.
    double shownStepsTime = 0;
    double elapsed = 0;
    int cycle = 0;
    bool hasCompleted = false;
    bool isStopped = false;
    bool isStep = false;
};

/// Plays the tweens, oldest first.
class TweenPlayer {
public:
    Tween Play(std::shared_ptr<Timeline> timeline);
    void Stop(const Tracked& targetOrId);
    void Reserve(std::size_t count) { playing.reserve(count); }

    /// The tween phase of a frame. A tween that a callback starts waits for the next.
    void Advance();

private:
    std::vector<std::shared_ptr<Timeline>> playing;
};

}  // namespace platform
