#include "platform/navigation/tile_baker.h"

#include <algorithm>
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/log.h"

namespace platform {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kLevelsBelowZero = 1000;
constexpr int kClimbLevels = 2;
/// Cells that Recast needs beyond the eroded ones for neighbouring tiles to meet.
constexpr int kSeamCells = 3;
/// Pockets of fewer cells are dropped.
constexpr int kSmallestPocket = 16;
constexpr int kSmallestUnmergedRegion = 400;
/// In cells: how far a simplified edge may stray.
constexpr float kEdgeError = 1.1f;
/// An obstacle takes each cell whose centre is this near, so that no wall is too thin to count.
constexpr float kObstacleReach = 0.49f * kNavCellSize;

int ErodedCells(Clearance clearance) {
    return static_cast<int>(std::ceil(clearance.radius / kNavCellSize));
}

int LevelOf(float height) {
    return static_cast<int>(
        std::clamp<long>(std::lround(height / kCellHeight) + kLevelsBelowZero, 1, RC_SPAN_MAX_HEIGHT));
}

/// The stages from footprints to one tile. Each answers whether it succeeded.
class TileBaker {
public:
    TileBaker(TileIndex tile, Clearance clearance)
        : tile(tile),
          clearance(clearance),
          border(ErodedCells(clearance) + kSeamCells),
          width(kNavTileCells + 2 * border),
          low(Vec3(tile.x, 0, tile.z) * kNavTileSize -
              Vec3(clearance.TileMargin(), kLevelsBelowZero * kCellHeight, clearance.TileMargin())) {}

    /// Fills whole columns rather than rasterizing faces, which would leave large obstacles hollow.
    bool FillSolids(std::span<const Footprint> footprints) {
        const Vec3 high = low + Vec3(width * kNavCellSize, RC_SPAN_MAX_HEIGHT * kCellHeight, width * kNavCellSize);
        bool isSound = rcCreateHeightfield(&context, solid, width, width, glm::value_ptr(low), glm::value_ptr(high),
                                           kNavCellSize, kCellHeight);
        for (const Footprint& footprint : footprints) {
            if (footprint.kind == Footprint::Kind::Dear || footprint.IsGate()) continue;
            // Ground comes first: added after an obstacle, it would make the obstacle's top walkable.
            const bool isGround = footprint.kind == Footprint::Kind::Ground;
            const int top = LevelOf(footprint.top);
            const int bottom = std::min(LevelOf(footprint.bottom), top - 1);
            ForEachCell(footprint, isGround ? 0 : kObstacleReach, [&](int x, int z) {
                isSound = isSound && rcAddSpan(&context, solid, x, z, bottom, top, isGround ? kPlainArea : 0, 0);
            });
        }
        return isSound;
    }

    bool FindWalkableCells(std::span<const Footprint> footprints) {
        const int headroom = static_cast<int>(std::lround(clearance.height / kCellHeight));
        rcFilterWalkableLowHeightSpans(&context, headroom + 1, solid);
        if (!rcBuildCompactHeightfield(&context, headroom, kClimbLevels, solid, open)) return false;
        if (!rcErodeWalkableArea(&context, ErodedCells(clearance), open)) return false;
        for (const Footprint& footprint : footprints) {
            if (footprint.kind == Footprint::Kind::Dear) MarkDear(footprint);
        }
        // A gate takes the ground that it would have taken from everyone as an obstacle, and leaves it to a few.
        for (const Footprint& footprint : footprints) {
            if (footprint.IsGate()) MarkGate(footprint, headroom);
        }
        return true;
    }

    bool MakePolygons() {
        rcContourSet contours;
        return rcBuildRegionsMonotone(&context, open, border, kSmallestPocket, kSmallestUnmergedRegion) &&
               rcBuildContours(&context, open, kEdgeError, 0, contours) &&
               (contours.nconts == 0 || rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    }

    bool Pack(std::vector<unsigned char>& packed) {
        if (polygons.npolys == 0) return true;
        std::transform(polygons.areas, polygons.areas + polygons.npolys, polygons.flags, FlagOf);

        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.tileX = tile.x;
        params.tileY = tile.z;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.walkableHeight = clearance.height;
        params.walkableRadius = clearance.radius;
        params.walkableClimb = kClimbLevels * kCellHeight;
        params.cs = kNavCellSize;
        params.ch = kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        packed.assign(data, data + size);
        dtFree(data);
        return true;
    }

private:
    /// Visits the cells whose centres are within `reach` of the footprint.
    template <class Visit>
    void ForEachCell(const Footprint& footprint, float reach, Visit visit) const {
        const auto cellOf = [&](Vec3 point) {
            return glm::ivec3(glm::clamp((point - low) / kNavCellSize, 0.0f, width - 1.0f));
        };
        const glm::ivec3 first = cellOf(footprint.Center() - footprint.HalfBounds() - reach);
        const glm::ivec3 last = cellOf(footprint.Center() + footprint.HalfBounds() + reach);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                if (footprint.DistanceTo(low + Vec3(x + 0.5f, 0, z + 0.5f) * kNavCellSize) <= reach) visit(x, z);
            }
        }
    }

    void MarkDear(const Footprint& footprint) { Mark(footprint, 0, LevelOf(footprint.bottom), kDearArea); }

    /// As far as an obstacle's reach and the erosion round it, over ground that it would leave too little headroom.
    void MarkGate(const Footprint& footprint, int headroom) {
        Mark(footprint, clearance.radius + kObstacleReach, LevelOf(footprint.bottom) - headroom, kGateArea);
    }

    /// Gives `area` to the walkable spans within `reach` of the footprint, from `bottom` to its top.
    void Mark(const Footprint& footprint, float reach, int bottom, unsigned char area) {
        const int top = LevelOf(footprint.top);
        ForEachCell(footprint, reach, [&](int x, int z) {
            const rcCompactCell& cell = open.cells[x + z * width];
            for (unsigned i = cell.index, end = cell.index + cell.count; i < end; ++i) {
                const int level = open.spans[i].y;
                if (open.areas[i] != RC_NULL_AREA && level >= bottom && level <= top) open.areas[i] = area;
            }
        });
    }

    TileIndex tile;
    Clearance clearance;
    int border;  ///< In cells.
    int width;   ///< In cells, with both borders.
    Vec3 low;
    rcContext context{false};
    rcHeightfield solid;
    rcCompactHeightfield open;
    rcPolyMesh polygons;
};

}  // namespace

float Clearance::TileMargin() const {
    return static_cast<float>(ErodedCells(*this) + kSeamCells) * kNavCellSize;
}

std::vector<unsigned char> BakeTile(TileIndex tile, std::span<const Footprint> footprints, Clearance clearance) {
    std::vector<unsigned char> packed;
    TileBaker baker(tile, clearance);
    if (!(baker.FillSolids(footprints) && baker.FindWalkableCells(footprints) && baker.MakePolygons() &&
          baker.Pack(packed))) {
        LogError("A tile of the navigation surface could not be baked");
    }
    return packed;
}

}  // namespace platform
