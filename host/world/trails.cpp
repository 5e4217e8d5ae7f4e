/*
 * Turns running trails into flat ribbons that face the eye. A trail in view with at least two
 * points is thinned to a few evenly spread ones; each gets a pair of vertices, and successive
 * pairs are joined into quads that share an edge.
 */
#include "host/world/trails.h"

#include "platform/graphics/particles.h"

namespace host {

using namespace platform;

namespace {

/// More would not show, and would make a trail cost more at a higher frame rate.
constexpr std::size_t kMostSegments = 6;

/// The two ends of the ribbon's cross-section at one of its points.
std::array<FlatVertex, 2> Rung(const TrailRenderer& trail, std::size_t index, Vec3 eye, Vec2 uv) {
    const auto points = trail.Points();
    const Vec3 position = points[index].position;
    // An end point lacks one neighbour, so the clamped index lets it stand in for that one: index
    // 0 measures from point 0 to point 1.
    const Vec3 along = Direction(points[std::max<std::size_t>(index, 1) - 1].position,
                                 points[std::min(index + 1, points.size() - 1)].position);
    const float life = Clamp01(1 - points[index].age / trail.lifetime);
    const Vec3 across = Direction(Vec3(0), glm::cross(along, eye - position)) * (trail.width * life / 2);
    const Color color(Vec3(trail.color), trail.color.a * life);
    return {{{position - across, uv, color}, {position + across, uv, color}}};
}

}  // namespace

void DrawTrails(FlatBatch& batch, const View& camera, Vec3 eye) {
    batch.Begin(camera.WorldToClip(), Hiding::ByDepth);
    TrailRenderer::ForEachRunning([&](const TrailRenderer& trail) {
        const auto points = trail.Points();
        if (points.size() < 2) return;
        const Vec3 head = points.back().position;
        if (!camera.Sees(head, glm::distance(head, points.front().position) + trail.width)) return;

        const std::size_t last = points.size() - 1;
        const std::size_t segments = std::min(last, kMostSegments);
        auto older = Rung(trail, 0, eye, batch.WhiteUv());
        for (std::size_t i = 1; i <= segments; ++i) {
            // Whole-number division spreads the picks and still ends on the last point: 20 points
            // give 3, 6, 9, 12, 15 and 19.
            const auto newer = Rung(trail, i * last / segments, eye, batch.WhiteUv());
            // The newer pair is reversed so that the corners go round the quad instead of
            // crossing.
            batch.Add(std::array{older[0], older[1], newer[1], newer[0]});
            older = newer;
        }
    });
}

}  // namespace host
