#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace platform {

/// A hold on the game's time, for one reason to stand still, such as an open dialog or a hidden application. It lets
/// go when it is released, replaced or destroyed, so that no hold outlives its holder.
class TimeHold {
public:
    /// Holds nothing.
    TimeHold() = default;
    // One holder, one hold: a copy would keep the time held after its holder let go.
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    TimeHold(TimeHold&&) noexcept = default;
    TimeHold& operator=(TimeHold&&) noexcept = default;
    ~TimeHold() = default;

    bool IsHolding() const { return holding != nullptr; }
    /// Lets go; the time runs again once nothing holds it. Releasing a hold that holds nothing is a fault of the
    /// caller, and is refused where assertions are on.
    void Release();

private:
    friend class Clock;
    friend TimeHold HoldTime(std::string_view holder, std::function<void()> whileHeld);

    struct Holding {
        std::string holder;
        std::function<void()> whileHeld;
    };

    std::shared_ptr<const Holding> holding;
};

/// The game's time, which stands still within a frame.
///
/// While anything holds the time, the frames stand still whatever the wanted scale: the game time, the frame count and
/// all that runs on them wait, and only the UI's layout and input go on.
class Clock {
public:
    void Advance(double realSeconds);
    bool IsHeld() const;
    /// Runs what each hold asks for in a frame that stands still, in the order in which they were taken.
    void RunWhileHeld();
    /// Who holds the time, in the order in which they took it.
    std::vector<std::string> Holders() const;

    double now = 0;
    float frameTime = 0;
    float realFrameTime = 0;  ///< Not scaled.
    float wantedTimeScale = 1;
    std::int64_t frameCount = 0;

private:
    friend TimeHold HoldTime(std::string_view holder, std::function<void()> whileHeld);

    /// Those taken, in order; a hold that has let go reads as expired.
    std::vector<std::weak_ptr<const TimeHold::Holding>> holds;
};

/// Game seconds since the application started.
inline double Now() {
    return Engine::Get<Clock>().now;
}

/// Game seconds from the last frame to this one.
inline float FrameTime() {
    return Engine::Get<Clock>().frameTime;
}

/// The number of this frame; the first is 1. Frames in which the time is held are not counted.
inline std::int64_t FrameCount() {
    return Engine::Get<Clock>().frameCount;
}

/// Game seconds per real second as the game runs now: the wanted scale, or 0 while the time is held.
inline float RunningTimeScale() {
    const Clock& clock = Engine::Get<Clock>();
    return clock.IsHeld() ? 0 : clock.wantedTimeScale;
}

/// Game seconds per real second whenever nothing holds the time.
inline float WantedTimeScale() {
    return Engine::Get<Clock>().wantedTimeScale;
}

/// From the next frame on. A hold outlasts it: the game runs at this scale once nothing holds it.
inline void SetWantedTimeScale(float scale) {
    Engine::Get<Clock>().wantedTimeScale = scale;
}

/// Makes the game stand still until the hold that it gives lets go. `whileHeld` runs in each frame that stands still,
/// after input, so that the holder can see when to let go.
[[nodiscard]] TimeHold HoldTime(std::string_view holder, std::function<void()> whileHeld = {});

}  // namespace platform
