#pragma once

#include <DetourPathCorridor.h>

#include "platform/math.h"

namespace platform {

/// Moves the start of `corridor` toward `target` along the surface, as `dtPathCorridor::movePosition` does, but never
/// by Detour's leap: a target that lies exactly on the edge between two polygons lies in neither of them, which is
/// where a way that follows such an edge leads, and the move then ends at the nearest wall of the polygons searched,
/// however far that is. Such a move is made again to a target just beside the edge, or taken if it ends only a little
/// off, or not made at all.
void MoveAlongSurface(dtPathCorridor& corridor, Vec3 target, dtNavMeshQuery& query, const dtQueryFilter& ground);

/// Whether a move from `start` toward `target` that came to `result` is one that Detour can have made soundly, give or
/// take `slack`. It ends at the reachable point nearest to the target: no farther from the target than `start`, which
/// is reachable, and, as the nearest point of the ground around `start`, no farther from `start` than the target.
bool IsSoundMove(Vec3 start, Vec3 target, Vec3 result, float slack = 0);

}  // namespace platform
