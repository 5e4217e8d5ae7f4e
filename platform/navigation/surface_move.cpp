#include "platform/navigation/surface_move.h"

#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

/// Rounding of a point on an edge; a sound move may come this much farther from its target than it began.
constexpr float kRounding = 0.001f;
/// How far beside the edge the second try aims: off it for Detour, and not a step that anyone would see.
constexpr float kBesideEdge = 0.005f;
/// Beside a corner of the ground, Detour may end a move this much beside where it was aimed. That is no leap, and
/// taking it is better than not moving at all, which would hold a walker there for as long as it heads that way.
constexpr float kCornerSlack = 0.05f;

Vec3 PositionOf(const dtPathCorridor& corridor) {
    return glm::make_vec3(corridor.getPos());
}

}  // namespace

bool IsSoundMove(Vec3 start, Vec3 target, Vec3 result, float slack) {
    const float length = glm::length(Flat(target - start)) + slack + kRounding;
    return glm::length(Flat(result - target)) <= length && glm::length(Flat(result - start)) <= length;
}

void MoveAlongSurface(dtPathCorridor& corridor, Vec3 target, dtNavMeshQuery& query, const dtQueryFilter& ground) {
    const Vec3 start = PositionOf(corridor);
    corridor.movePosition(glm::value_ptr(target), &query, &ground);
    if (IsSoundMove(start, target, PositionOf(corridor))) return;

    const Vec3 move = Flat(target - start);
    const Vec3 across = glm::length(move) > 0 ? glm::normalize(Vec3(-move.z, 0, move.x)) : Vec3(1, 0, 0);
    for (const float side : {1.0f, -1.0f}) {
        corridor.movePosition(glm::value_ptr(start), &query, &ground);
        const Vec3 beside = target + across * side * kBesideEdge;
        corridor.movePosition(glm::value_ptr(beside), &query, &ground);
        if (IsSoundMove(start, beside, PositionOf(corridor))) return;
    }
    corridor.movePosition(glm::value_ptr(start), &query, &ground);
    corridor.movePosition(glm::value_ptr(target), &query, &ground);
    if (IsSoundMove(start, target, PositionOf(corridor), kCornerSlack)) return;
    corridor.movePosition(glm::value_ptr(start), &query, &ground);
}

}  // namespace platform
