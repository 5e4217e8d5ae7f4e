#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Calls the components' hooks in their order, and carries out destruction. Only the platform uses it.
class Lifecycle {
public:
    /// Binds a component that has just been added to `object`.
    static void Adopt(SceneObject& object, Component& component);
    /// Brings a tree's activity in line with its switches and its place, running the hooks that follow from it.
    static void RefreshActivity(SceneObject& object);
    static void RefreshRunning(Component& component);
    /// Runs all disable hooks of a tree, then all its destroy hooks. The caller frees it.
    static void Retire(SceneObject& object);

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }

    void RunFirstFrames();
    void RunEachFrame();
    void DestroyDoomed();

private:
    static void MarkActivity(SceneObject& object, bool isActive, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void RunDestroyHook(Component& component);

    std::uint64_t createdCount = 0;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> updating;  ///< By execution order, then creation order.
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace platform
