#pragma once

#include <chrono>

#include "platform/engine.h"

namespace platform {

/// The real time spent inside Detour and Bullet. Only benchmarks switch it on and read it.
struct LibraryTime {
    bool isMeasuring = false;
    std::chrono::duration<double> total{0};
};

/// Adds its own lifetime to the engine's `LibraryTime`. These scopes must not nest.
class LibraryScope {
public:
    LibraryScope() {
        if (time.isMeasuring) start = std::chrono::steady_clock::now();
    }
    ~LibraryScope() {
        if (time.isMeasuring) time.total += std::chrono::steady_clock::now() - start;
    }
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;

private:
    LibraryTime& time = Engine::Get<LibraryTime>();
    std::chrono::steady_clock::time_point start;
};

}  // namespace platform
