#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/navigation/tile_baker.h"
#include "platform/scene/roster.h"

namespace platform {

class Crowd;
class NavAgent;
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
    /// What the last `Build` baked from, sorted: the obstacles that the agents have found in their way, which
    /// colliders that have come or gone since have not changed.
    const std::vector<Footprint>& Footprints() const;
    /// The corners of every polygon of the ground that those who keep to `filter` walk on.
    std::vector<std::vector<Vec3>> Outlines(NavFilter filter) const;

private:
    friend class NavAgent;

    /// The running surface that was enabled last, which is the one that agents use.
    static NavSurface* Current();

    void AtFirstFrame() override { Build(); }

    /// A search across the arena takes some 25 microseconds, so this many are at most a tenth of a frame at 144 frames
    /// a second.
    static constexpr int kSearchesPerStep = 24;

    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    /// Agents whose searches are due and did not fit in an earlier step, in the order they asked.
    std::deque<Ref<NavAgent>> waitingSearches;
    /// Searches that may still be made before the agents' next step.
    int searchesLeft = kSearchesPerStep;
    int buildCount = 0;
    int bakedTileCount = 0;
};

/// Makes the obstacles of its object and of those below it gates while it is open, from the next `NavSurface::Build`
/// on: agents that walk through gates walk on the ground under them, and they stand in everyone else's way.
class NavGate final : public Component {
public:
    /// Asked at each build.
    std::function<bool()> isOpen = [] { return true; };
};

/// While it runs, marks a box of ground as dearer to cross, from the next `NavSurface::Build` on.
class NavModifierVolume final : public Rostered<NavModifierVolume> {
public:
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace platform
