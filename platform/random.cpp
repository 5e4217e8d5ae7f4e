/*
 * Derives numbers and points from one 64-bit state, and keeps two generators per engine, both
 * seeded from the engine's seed.
 */
#include "platform/random.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

namespace {

struct Generators {
    Random game{Engine::Current().Seed()};
    // The inverted seed gives looks a stream of their own.
    Random looks{~Engine::Current().Seed()};
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint32_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    // An empty range draws nothing, so the state stays as it was.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span without division: for a span of 10, a draw of 2^31 gives
    // 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such value makes `max` reachable.
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return std::sqrt(Range(0.0f, 1.0f)) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 Random::OnUnitSphere() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    const float height = Range(-1.0f, 1.0f);
    // Bands of equal height on a sphere have equal area, so an even height gives even cover.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Random& GameRandom() {
    return Engine::Get<Generators>().game;
}

Random& LookRandom() {
    return Engine::Get<Generators>().looks;
}

}  // namespace platform
