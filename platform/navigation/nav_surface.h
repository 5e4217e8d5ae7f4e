#pragma once

#include <memory>
#include <vector>

#include "platform/scene/roster.h"

namespace platform {

class Crowd;
class NavMesh;

/// The ground that agents walk on, baked from the running colliders that are not triggers. It bakes once by itself,
/// at its first frame. The tops of ground colliders count as level.
class NavSurface final : public Rostered<NavSurface> {
public:
    NavSurface();
    ~NavSurface() override;

    LayerMask groundLayers;    ///< Colliders whose tops can be walked on.
    LayerMask obstacleLayers;  ///< Colliders that only stand in the way.
    float agentRadius = 0.5f;
    float agentHeight = 2;  ///< Agents pass under what leaves this much headroom.

    /// Gives the surface that a bake from scratch would give, but bakes only the tiles whose input has changed.
    void Build();

    /// How often `Build` has run, the first bake included.
    int BuildCount() const { return buildCount; }
    /// How many tiles the last `Build` baked.
    int BakedTileCount() const { return bakedTileCount; }
    /// The corners of every walkable polygon.
    std::vector<std::vector<Vec3>> Outlines() const;

private:
    friend class NavAgent;

    /// The running surface that was enabled last, which is the one that agents use.
    static NavSurface* Current();

    void AtFirstFrame() override { Build(); }

    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    int buildCount = 0;
    int bakedTileCount = 0;
};

/// While it runs, marks a box of ground as dearer to cross, from the next `NavSurface::Build` on.
class NavModifierVolume final : public Rostered<NavModifierVolume> {
public:
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace platform
