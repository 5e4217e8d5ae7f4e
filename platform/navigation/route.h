#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/nav_mesh.h"

namespace platform {

/// A place on the surface and the way from there to a goal. A search for a new way is only made due; its owner says
/// when it is made, so that a crowd that all needs new ways at once can be served over a few frames.
class Route {
public:
    Route(NavMesh& mesh, NavPoint start);

    NavPoint Here() const;
    /// Along the way; 0 without a goal.
    float Length() const { return length; }
    /// The level unit vector toward the next corner; zero at the goal.
    Vec3 Heading() const { return heading; }

    /// Starts afresh from `start`, without a goal.
    void Reset(NavPoint start);
    /// From now on keeps to the ground of `filter`.
    void SetFilter(NavFilter kept) { filter = kept; }
    /// Makes the reachable point nearest to `destination` the goal. Returns whether that makes a search due.
    bool LeadTo(Vec3 destination);
    /// Moves toward `position` as far as the surface's edges allow.
    void SlideTo(Vec3 position);

    /// After a rebuild: keeps the way if it is unbroken and still ends at the right goal, and says whether it did.
    bool TryKeep();
    /// Makes a search for a shorter way due, if this one has been kept through a rebuild, and says whether it did.
    bool Reconsider();
    /// Until the search is made, `Length` and `Heading` are those of the old way, or 0 after `Reset`.
    bool IsSearchDue() const { return dueGoal.has_value(); }
    /// Makes the search that is due, if one is.
    void SearchNow();

private:
    bool TryNudgeGoal(NavPoint goal);
    NavPoint Goal() const;
    void Search(NavPoint goal);
    /// Cuts needless corners, then sets the length and the heading.
    void Survey(int shortCuts);

    const dtQueryFilter& Ground() const { return mesh.Ground(filter); }

    NavMesh& mesh;
    NavFilter filter = NavFilter::AroundGates;
    dtPathCorridor corridor;
    std::optional<Vec3> lastDestination;
    std::optional<NavPoint> dueGoal;
    Vec3 searchedGoal{0};  ///< Means something only while there is a destination.
    bool wasKept = false;
    float length = 0;
    Vec3 heading{0};
};

}  // namespace platform
