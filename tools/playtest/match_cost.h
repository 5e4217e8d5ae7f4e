#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/frame_stats.h"

namespace playtest {

/// Seconds that this thread has spent on a processor. Other work on the machine does not count.
double ThreadSeconds();

/// What one match, with the loading before it, costs the machine. The script's own thinking is not part of it.
class MatchCost {
public:
    /// A frame in which a scene loads or unloads counts toward the total alone.
    void AddFrame(double seconds, bool isSceneLoad);
    void AddDrawing(host::FrameStats drawing);
    /// Notes the resident size and what the heap holds once the level has loaded, before anything has spawned.
    void NoteStart();

    nlohmann::ordered_json Report();

private:
    double totalSeconds = 0;
    std::vector<float> frameSeconds;
    std::optional<host::FrameStats> busiest;
    double startResidentMegabytes = 0;
    double startHeapMegabytes = 0;
};

}  // namespace playtest
