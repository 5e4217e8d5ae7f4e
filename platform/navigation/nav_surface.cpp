/*
 * Gathers running colliders and modifier volumes into a new list of footprints at each build and
 * hands it to the mesh, which compares it with the last to choose the tiles to bake.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"

namespace platform {

// The crowd is built from the mesh, so `mesh` must stay declared before `crowd`.
NavSurface::NavSurface() : mesh(std::make_unique<NavMesh>()), crowd(std::make_unique<Crowd>(*mesh)) {}

// Defaulted here because `unique_ptr` needs `NavMesh` and `Crowd` complete to delete them.
NavSurface::~NavSurface() = default;

void NavSurface::Build() {
    std::vector<Footprint> footprints;
    Collider::ForEachRunning([&](const Collider& collider) {
        const Layer layer = collider.Object().layer;
        // A layer in both masks counts as ground, and ground is never a gate.
        const bool isGround = groundLayers.Contains(layer);
        if (collider.isTrigger || !(isGround || obstacleLayers.Contains(layer))) return;
        const Volume volume = collider.WorldVolume();
        // Drops only what has no extent on any axis; a flat volume stays.
        if (volume.HalfBounds() == Vec3(0)) return;
        Footprint& footprint =
            footprints.emplace_back(isGround ? Footprint::Kind::Ground : Footprint::Kind::Obstacle, volume);
        const auto* gate = isGround ? nullptr : collider.Object().GetComponentInParent<NavGate>();
        footprint.isGate = gate != nullptr && gate->isOpen();
    });
    NavModifierVolume::ForEachRunning([&](const NavModifierVolume& modifier) {
        const Pose& pose = modifier.Object().WorldPose();
        // A mirroring scale still gives positive half extents: scale -2 and size 3 make 3.
        footprints.emplace_back(Footprint::Kind::Dear, Volume{pose.Apply(modifier.center), pose.rotation,
                                                              glm::abs(pose.scale * modifier.size) / 2.0f});
    });
    bakedTileCount = mesh->Update(std::move(footprints), {agentRadius, agentHeight});
    ++buildCount;
    // Agents notice by themselves, so several rebuilds in one frame cost them one new plan.
}

const std::vector<Footprint>& NavSurface::Footprints() const {
    return mesh->Footprints();
}

std::vector<std::vector<Vec3>> NavSurface::Outlines(NavFilter filter) const {
    return mesh->Outlines(filter);
}

NavSurface* NavSurface::Current() {
    NavSurface* latest = nullptr;
    // The last one visited wins; with none running, the result is null.
    ForEachRunning([&](NavSurface& surface) { latest = &surface; });
    return latest;
}

}  // namespace platform
