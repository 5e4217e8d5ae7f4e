#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/ref.h"

namespace platform {

struct RoutineRun;

/// What a routine can `co_await`. Make one with the functions below.
struct Wait {
    bool isOver = false;  ///< The routine goes straight on.
    bool atEndOfFrame = false;
    std::int64_t frame = 0;  ///< Not before this frame.
    double time = 0;         ///< Not before this game time.
    std::function<bool()> condition;
};

/// A timed sequence: a coroutine that waits for game time, frames, conditions or another `Routine`. Calling one does
/// nothing until it is handed to `Component::StartRoutine` or `StartTask`, or awaited.
///
/// An exception that leaves a routine ends its whole run, those that await it included, and goes on to whoever resumed
/// it: the start of the routine or the frame, as from any other callback.
///
/// Its parameters must outlive its waits: pass values and `Ref`s, or references to what outlives its owner.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// Both leave word with the run, and the scheduler carries on from there.
        std::suspend_always await_transform(Wait&& wait);
        std::suspend_always await_transform(Routine&& nested);

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// Starts a frame-loop task: a routine that survives deactivation and ends only with its owner.
RoutineHandle StartTask(const Tracked& owner, Routine routine);

/// Game seconds; never less than until the next frame.
Wait Seconds(float seconds);
/// No wait at all for 0 or less.
Wait Frames(int count);
Wait NextFrame();
Wait EndOfFrame();

/// Asks at once, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys a lambda in a co_await twice: capture only `this`, references and plain values");
    return {.isOver = static_cast<bool>(condition()), .condition = condition};
}

template <class Condition>
Wait While(Condition condition) {
    return Until([condition] { return !condition(); });
}

}  // namespace platform
