#pragma once

#include "platform/navigation/nav_surface.h"

class RoomBase;

/// Rebuilds the navigation surface beside it when asked.
class NavMeshAreaController : public platform::Component {
public:
    void Build() { surface->Build(); }

private:
    void WhenCreated() override { surface = GetComponent<platform::NavSurface>(); }

    platform::NavSurface* surface = nullptr;
};

/// Also rebuilds it after each change to its rooms' barricades, once the block has landed. No two are merged.
class EnemyNavMeshAreaController final : public NavMeshAreaController {
public:
    std::vector<RoomBase*> rooms;

    void Bake();

private:
    void AtFirstFrame() override;
};
