#pragma once

#include <span>
#include <vector>

#include "platform/navigation/footprint.h"

namespace platform {

inline constexpr float kNavCellSize = 0.25f;
inline constexpr int kNavTileCells = 32;
inline constexpr float kNavTileSize = kNavCellSize * kNavTileCells;

/// The kinds of walkable ground, as polygons' areas; each is also a flag of its own. Gate ground lies under a gate, an
/// obstacle that some may walk through.
enum NavArea : unsigned char { kPlainArea = 1, kDearArea = 2, kGateArea = 3 };

/// The flag of a polygon of `area`.
inline constexpr unsigned short FlagOf(unsigned char area) {
    return area == 0 ? 0 : static_cast<unsigned short>(1u << (area - 1));
}

/// The ground that an agent or a search keeps to, as the number of a query filter.
enum class NavFilter : unsigned char { AroundGates, ThroughGates };
inline constexpr int kNavFilterCount = 2;

/// The room that the surface leaves for those who walk on it.
struct Clearance {
    /// How far outside a tile something can be and still shape it.
    float TileMargin() const;

    bool operator==(const Clearance&) const = default;

    float radius = 0;
    float height = 0;
};

/// A tile's place in the grid, which starts at the world's origin.
struct TileIndex {
    auto operator<=>(const TileIndex&) const = default;

    int x;
    int z;
};

/// Bakes sorted footprints into a tile in Detour's format; empty when nothing in it is walkable.
std::vector<unsigned char> BakeTile(TileIndex tile, std::span<const Footprint> footprints, Clearance clearance);

}  // namespace platform
