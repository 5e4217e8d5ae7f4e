/*
 * Times work by the steady clock and turns a run's frame times into benchmark counters. The timer
 * looks up its library clock in the current engine, so an engine must exist before it is made.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/library_time.h"

inline constexpr double kFrameTime = 1.0 / 60;

template <class Work>
double SecondsTakenBy(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times frames of the current engine, and compares them with the time that Detour and Bullet take in them.
class FrameTimer {
public:
    FrameTimer() { library.isMeasuring = true; }

    template <class Frame>
    void Time(Frame frame) {
        frames.push_back(SecondsTakenBy(frame));
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(frames);
        // Needs the sorted order and at least one timed frame; 1800 frames give index 1782, so 17
        // slower ones lie above it.
        state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
        state.counters["times_library"] = std::reduce(frames.begin(), frames.end()) / library.total.count();
    }

private:
    platform::LibraryTime& library = platform::Engine::Get<platform::LibraryTime>();
    std::vector<double> frames;
};
