#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

/// A random generator that gives the same numbers on every machine. Copy it to save its state.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to, but not including, `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

    bool operator==(const Random&) const = default;

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The generator for whatever can change how a match goes.
Random& GameRandom();

/// The generator for particles and shakes, so that looks never disturb the game's numbers.
Random& LookRandom();

}  // namespace platform
