#include "host/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

double FramePacer::WaitForFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up. Lost time is not made up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

void FramePacer::Restart() {
    due = lastFrame = Clock::now();
}

}  // namespace host
