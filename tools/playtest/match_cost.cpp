/*
 * Gathers what a match costs in processor time, memory and drawing, and reports it as JSON.
 * AddFrame and AddDrawing take in figures as play goes on, NoteStart keeps the memory sizes of its
 * moment, and Report sets them beside those that it reads when called.
 */
#include "tools/playtest/match_cost.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/playtest/match_record.h"

namespace playtest {

namespace {

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields count pages: the whole address space, then the resident part.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// What the heap holds in use. Within a level the resident size also counts what the allocator holds free for later,
/// up to the level's busiest moment; this counts only what is really kept.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps on their own are counted in hblkhd, not in uordblks.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

}  // namespace

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void MatchCost::AddFrame(double seconds, bool isSceneLoad) {
    totalSeconds += seconds;
    if (!isSceneLoad) frameSeconds.push_back(static_cast<float>(seconds));
}

void MatchCost::AddDrawing(host::FrameStats drawing) {
    // The first drawing is compared with itself. The two peaks may come from different frames.
    const host::FrameStats most = busiest.value_or(drawing);
    busiest = {std::max(most.drawCalls, drawing.drawCalls), std::max(most.triangles, drawing.triangles)};
}

void MatchCost::NoteStart() {
    startResidentMegabytes = ResidentMegabytes();
    startHeapMegabytes = HeapMegabytes();
}

nlohmann::ordered_json MatchCost::Report() {
    std::ranges::sort(frameSeconds);
    const auto millisecondsAt = [this](std::size_t percentile) {
        // The index is rounded down: of 200 frames, the 99th percentile is at 199 * 99 / 100 =
        // 197, and 100 gives the last, 199. Without the check for an empty list, size() - 1 would
        // wrap round.
        return frameSeconds.empty() ? 0 : Rounded(frameSeconds[(frameSeconds.size() - 1) * percentile / 100] * 1e3);
    };
    nlohmann::ordered_json report{
        {"cpu_seconds", Rounded(totalSeconds)},
        {"frame_ms_p50", millisecondsAt(50)},
        {"frame_ms_p99", millisecondsAt(99)},
        {"frame_ms_max", millisecondsAt(100)},
        {"rss_mb", Rounded(ResidentMegabytes())},
        {"heap_mb", Rounded(HeapMegabytes())},
        {"start_rss_mb", Rounded(startResidentMegabytes)},
        {"start_heap_mb", Rounded(startHeapMegabytes)},
    };
    if (busiest) report.update({{"draw_calls", busiest->drawCalls}, {"triangles", busiest->triangles}});
    return report;
}

}  // namespace playtest
