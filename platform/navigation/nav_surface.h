#pragma once

#include "platform/scene/component.h"

namespace platform {

/// The ground that agents walk on, baked from the running colliders that are not triggers. It bakes once when it is
/// created, as soon as those colliders run; one surface runs at a time.
class NavSurface final : public Component {
public:
    LayerMask groundLayers;    ///< Colliders whose tops can be walked on.
    LayerMask obstacleLayers;  ///< Colliders that only stand in the way.
    float agentRadius = 0.5f;
    float agentHeight = 2;

    /// Gives the surface that a bake from scratch would give, but bakes only the tiles whose input has changed.
    void Build();

    /// How often `Build` has run.
    int BuildCount() const;
};

/// While it runs, marks a box of ground as dearer to cross, from the next `NavSurface::Build` on.
class NavModifierVolume final : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace platform
