#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/tile_baker.h"

namespace platform {

/// A point on the surface.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// What someone has walked since it last knew the surface: the surface's `Version` then, and where it went, oldest
/// first.
struct NavWalk {
    int knownVersion = 0;
    std::span<const Vec3> trail;
};

/// The baked surface, and which parts of it hang together. It has one storey: "nearest" ignores height.
class NavMesh {
public:
    NavMesh();

    /// Bakes the tiles whose footprints differ from those of the last call, and returns how many there were.
    int Update(std::vector<Footprint> newFootprints, Clearance newClearance);
    /// Moves on whenever a tile changes, which voids every `NavPoint`.
    int Version() const { return version; }

    /// Where something at `position` that keeps to `filter` gets onto the surface: the nearest point, if possible with
    /// no obstacle between and on the same side of each obstacle that it stands in. Of an obstacle that has come since
    /// `walk.knownVersion`, the side is the one that it came from: that of the latest point of its trail clear of the
    /// obstacle, if any.
    std::optional<NavPoint> Footing(Vec3 position, NavFilter filter, NavWalk walk = {}) const;
    /// The point nearest to `target` that can be walked to from the polygon `from` on the ground of `filter`.
    NavPoint NearestReachable(dtPolyRef from, Vec3 target, NavFilter filter) const;

    /// What the last `Update` baked from, sorted.
    const std::vector<Footprint>& Footprints() const { return footprints; }
    /// The corners of every polygon of the ground of `filter`, tile by tile.
    std::vector<std::vector<Vec3>> Outlines(NavFilter filter) const;

    dtNavMesh& Detour() { return mesh; }
    dtNavMeshQuery& Query() { return query; }
    /// Plain and dear ground, and gate ground as well through gates.
    const dtQueryFilter& Ground(NavFilter filter) const { return grounds[static_cast<int>(filter)]; }
    /// The ground that a short cut from a polygon may cross: it never leads from plain ground onto dear ground.
    const dtQueryFilter& ShortCutGround(dtPolyRef from, NavFilter filter) const;

private:
    struct Tile {
        std::vector<Footprint> input;
        std::vector<unsigned char> data;  ///< Detour works in this memory.
        dtTileRef ref = 0;
    };

    /// A polygon and its bounds along x and z.
    struct Patch {
        dtPolyRef polygon;
        Vec2 low;
        Vec2 high;
    };

    /// The polygons of one filter's ground, by the sets of them that can all be walked to from each other.
    struct Islands {
        std::vector<Patch> patches;            ///< Island by island.
        std::vector<std::size_t> starts;       ///< Into `patches`, and then its size.
        std::vector<int> islandBySlot;         ///< Each polygon has a slot; one off the ground has no island.
        std::vector<std::size_t> patchBySlot;  ///< Into `patches`.
    };

    std::map<TileIndex, std::vector<Footprint>> InputByTile() const;
    void Replace(TileIndex index, Tile& tile, std::vector<Footprint> input);
    void FindIslands();
    void FloodIsland(NavFilter filter, dtPolyRef seed);
    const Islands& IslandsOf(NavFilter filter) const { return islands[static_cast<int>(filter)]; }
    bool Admits(NavFilter filter, unsigned short flags) const {
        return (Ground(filter).getIncludeFlags() & flags) != 0;
    }
    bool IsOnGround(NavFilter filter, dtPolyRef polygon) const;
    std::size_t SlotOf(dtPolyRef polygon) const;
    /// Whether an obstacle stands in the way of one who keeps to `filter`, at a height that matters to one at `feet`.
    bool IsInTheWay(const Footprint& obstacle, float feet, NavFilter filter) const;
    bool IsObstacleBetween(Vec3 from, Vec3 to, NavFilter filter) const;
    /// Whether `to` lies across the middle of an obstacle that `from` stands in from the side that it came from.
    bool IsAcrossObstacle(Vec3 from, Vec3 to, NavFilter filter, NavWalk walk) const;
    template <class Accept>
    std::optional<NavPoint> Nearest(std::span<const Patch> among, Vec3 target, NavFilter filter, Accept accept) const;
    /// The first of `among` whose polygon holds `target` as seen from above, with the point itself.
    std::optional<NavPoint> FirstHolding(std::span<const Patch> among, Vec3 target, NavFilter filter) const;

    std::vector<Footprint> footprints;
    std::vector<int> arrivals;  ///< By footprint, the first version that it shaped.
    Clearance clearance;
    std::map<TileIndex, Tile> tiles;
    dtNavMesh mesh;  ///< After `tiles`, whose memory it reads as it is destroyed.
    dtNavMeshQuery query;
    std::array<dtQueryFilter, kNavFilterCount> grounds;
    dtQueryFilter plainGround;
    int version = 0;

    std::array<Islands, kNavFilterCount> islands;
    std::vector<std::size_t> firstSlotByTile;  ///< By Detour's number for the tile.
};

}  // namespace platform
