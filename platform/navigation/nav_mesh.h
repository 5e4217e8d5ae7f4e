#pragma once

#include <array>
#include <map>
#include <optional>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/tile_baker.h"

namespace platform {

/// A point on the surface.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// The baked surface, and which parts of it hang together. It has one storey: "nearest" ignores height.
class NavMesh {
public:
    NavMesh();

    /// Bakes the tiles whose footprints differ from those of the last call, and returns how many there were.
    int Update(std::vector<Footprint> newFootprints, Clearance newClearance);
    /// Moves on whenever a tile changes, which voids every `NavPoint`.
    int Version() const { return version; }

    /// Where something at `position` that may walk through `gate` gets onto the surface: the nearest point, if
    /// possible with no obstacle between and on the same side of each obstacle that it stands in.
    std::optional<NavPoint> Footing(Vec3 position, int gate = 0) const;
    /// The point nearest to `target` that can be walked to from the polygon `from`. Gates divide the surface, as
    /// though they were obstacles.
    NavPoint NearestReachable(dtPolyRef from, Vec3 target, int gate = 0) const;

    /// The corners of every polygon that anyone may walk on, tile by tile: gates are left out.
    std::vector<std::vector<Vec3>> Outlines() const;

    dtNavMesh& Detour() { return mesh; }
    dtNavMeshQuery& Query() { return query; }
    /// The ground that one who may walk through `gate` walks on: every gate but that is shut.
    const dtQueryFilter& Ground(int gate = 0) const { return groundByGate[gate]; }
    /// The ground that a short cut from a polygon may cross: it never leads from plain ground onto dear ground.
    const dtQueryFilter& ShortCutGround(dtPolyRef from, int gate = 0) const;

private:
    struct Tile {
        std::vector<Footprint> input;
        std::vector<unsigned char> data;  ///< Detour works in this memory.
        dtTileRef ref = 0;
    };

    /// A polygon and its bounds along x and z.
    struct Patch {
        dtPolyRef polygon;
        unsigned short flags;
        Vec2 low;
        Vec2 high;
    };

    std::map<TileIndex, std::vector<Footprint>> InputByTile() const;
    void Replace(TileIndex index, Tile& tile, std::vector<Footprint> input);
    void FindIslands();
    void FloodIsland(dtPolyRef seed);
    bool IsGate(dtPolyRef polygon) const;
    std::size_t SlotOf(dtPolyRef polygon) const;
    bool IsObstacleBetween(Vec3 from, Vec3 to, int gate) const;
    /// Whether `to` lies across the middle of an obstacle that `from` stands in.
    bool IsAcrossObstacle(Vec3 from, Vec3 to, int gate) const;
    template <class Accept>
    std::optional<NavPoint> Nearest(std::span<const Patch> among, Vec3 target, int gate, Accept accept) const;
    /// The first of `among` whose polygon holds `target` as seen from above, with the point itself.
    std::optional<NavPoint> FirstHolding(std::span<const Patch> among, Vec3 target, int gate) const;

    std::vector<Footprint> footprints;
    Clearance clearance;
    std::map<TileIndex, Tile> tiles;
    dtNavMesh mesh;  ///< After `tiles`, whose memory it reads as it is destroyed.
    dtNavMeshQuery query;
    std::array<dtQueryFilter, kMostGates + 1> groundByGate;
    dtQueryFilter plainGround;
    int version = 0;

    // An island is a set of polygons that can all be walked to from each other.

    std::vector<Patch> patches;                ///< Island by island.
    std::vector<std::size_t> islandStarts;     ///< Into `patches`, and then its size.
    std::vector<int> islandBySlot;             ///< Each polygon has a slot.
    std::vector<std::size_t> patchBySlot;      ///< Into `patches`.
    std::vector<std::size_t> firstSlotByTile;  ///< By Detour's number for the tile.
};

}  // namespace platform
