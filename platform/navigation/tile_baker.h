#pragma once

#include <span>
#include <vector>

#include "platform/navigation/footprint.h"

namespace platform {

inline constexpr float kNavCellSize = 0.25f;
inline constexpr int kNavTileCells = 32;
inline constexpr float kNavTileSize = kNavCellSize * kNavTileCells;

/// The kinds of walkable ground. Each is both a polygon's area and its one flag.
enum NavArea : unsigned char { kPlainArea = 1, kDearArea = 2 };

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
