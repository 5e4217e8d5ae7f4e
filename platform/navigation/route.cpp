#include "platform/navigation/route.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/library_time.h"
#include "platform/navigation/surface_move.h"

namespace platform {
namespace {

constexpr int kMaxPolygons = 512;
constexpr int kMaxCorners = 64;
/// Points nearer to each other than this are the same.
constexpr float kSamePoint = 0.01f;
/// How far a goal may drag the end of the way along before a new search looks for a better one.
constexpr float kMaxGoalDrift = 2;
constexpr int kShortCutsAfterSearch = 4;
/// Detour lengthens a shorter sight line to this range; so short a range leaves every line as it is.
constexpr float kSightRange = 0.01f;

bool AreWithin(Vec3 first, Vec3 second, float distance) {
    return glm::length(Flat(first - second)) <= distance;
}

/// A short cut replaces no more of a way's start than Detour's sight line visits, 32 polygons, so a way whose length
/// and first polygons are as before is the same way.
struct WayStart {
    static constexpr int kSize = 32;

    explicit WayStart(const dtPathCorridor& corridor) : count(corridor.getPathCount()) {
        std::copy_n(corridor.getPath(), std::min(count, kSize), polygons.begin());
    }
    bool operator==(const WayStart& other) const {
        return count == other.count &&
               std::equal(polygons.begin(), polygons.begin() + std::min(count, kSize), other.polygons.begin());
    }

    int count;
    std::array<dtPolyRef, kSize> polygons{};
};

}  // namespace

Route::Route(NavMesh& mesh, NavPoint start) : mesh(mesh) {
    if (!corridor.init(kMaxPolygons)) throw std::bad_alloc();
    Reset(start);
}

NavPoint Route::Here() const {
    return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
}

void Route::Reset(NavPoint start) {
    corridor.reset(start.polygon, glm::value_ptr(start.position));
    lastDestination.reset();
    dueGoal.reset();
    wasKept = false;
    length = 0;
    heading = Vec3(0);
}

bool Route::LeadTo(Vec3 destination) {
    if (lastDestination && AreWithin(*lastDestination, destination, kSamePoint)) return false;
    const NavPoint goal = mesh.NearestReachable(corridor.getFirstPoly(), destination, filter);
    if (goal.polygon == 0) return false;  // The destination is not a finite point.

    const bool isNudged = lastDestination && TryNudgeGoal(goal);
    lastDestination = destination;
    if (!isNudged) {
        dueGoal = goal;
        return true;
    }
    // The way now ends at the new goal, whatever search was due for an older one.
    dueGoal.reset();
    Survey(0);
    return false;
}

void Route::SearchNow() {
    if (!dueGoal) return;
    Search(*std::exchange(dueGoal, std::nullopt));
    Survey(kShortCutsAfterSearch);
}

void Route::SlideTo(Vec3 position) {
    const NavPoint before = Here();
    const int polygonsBefore = corridor.getPathCount();
    if (Flat(position) == Flat(before.position)) return;
    {
        const LibraryScope timed;
        MoveAlongSurface(corridor, position, mesh.Query(), Ground());
    }
    if (!lastDestination) {
        Reset(Here());
        return;
    }
    // From a polygon beside the way, Detour leads back to where the way was left. Someone walking along a tile's edge
    // would leave it there again and again.
    const bool hasStrayed = corridor.getFirstPoly() != before.polygon && corridor.getPathCount() >= polygonsBefore;
    // A search that is due will do, and better.
    const bool searches = hasStrayed && !dueGoal;
    if (searches) Search(Goal());
    Survey(searches ? kShortCutsAfterSearch : 1);
}

bool Route::TryKeep() {
    wasKept = lastDestination && corridor.isValid(kMaxPolygons, &mesh.Query(), &Ground()) &&
              AreWithin(mesh.NearestReachable(Here().polygon, *lastDestination, filter).position, Goal().position,
                        kSamePoint);
    return wasKept;
}

bool Route::Reconsider() {
    if (!wasKept || dueGoal) return false;
    wasKept = false;
    dueGoal = Goal();
    return true;
}

NavPoint Route::Goal() const {
    return {corridor.getLastPoly(), glm::make_vec3(corridor.getTarget())};
}

bool Route::TryNudgeGoal(NavPoint goal) {
    if (!AreWithin(goal.position, searchedGoal, kMaxGoalDrift)) return false;
    const LibraryScope timed;
    corridor.moveTargetPosition(glm::value_ptr(goal.position), &mesh.Query(), &Ground());
    return AreWithin(Goal().position, goal.position, kSamePoint);
}

void Route::Search(NavPoint goal) {
    const LibraryScope timed;
    std::array<dtPolyRef, kMaxPolygons - 1> polygons;
    int count = 0;
    mesh.Query().findPath(corridor.getFirstPoly(), goal.polygon, corridor.getPos(), glm::value_ptr(goal.position),
                          &Ground(), polygons.data(), &count, polygons.size());
    if (count > 0) corridor.setCorridor(glm::value_ptr(goal.position), polygons.data(), count);
    searchedGoal = goal.position;
    wasKept = false;
}

void Route::Survey(int shortCuts) {
    std::array<float, 3 * kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    int count = 0;
    {
        const LibraryScope timed;
        const auto findCorners = [&] {
            count = corridor.findCorners(corners.data(), flags.data(), polygons.data(), kMaxCorners, &mesh.Query(),
                                         &Ground());
        };
        findCorners();
        // The search goes by the middles of edges, so its way bends at tile corners that stand in the open.
        for (int i = 0; i < shortCuts && count > 1; ++i) {
            const WayStart before(corridor);
            corridor.optimizePathVisibility(&corners[3], kSightRange, &mesh.Query(),
                                            &mesh.ShortCutGround(corridor.getFirstPoly(), filter));
            // The same way has the same corners, and another try would find the same nothing.
            if (WayStart(corridor) == before) break;
            findCorners();
        }
    }

    Vec3 from = Flat(Here().position);
    heading = count > 0 ? Direction(from, Flat(glm::make_vec3(corners.data()))) : Vec3(0);
    length = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = Flat(glm::make_vec3(&corners[3 * i]));
        length += glm::distance(from, corner);
        from = corner;
    }
}

}  // namespace platform
