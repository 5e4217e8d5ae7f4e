/*
 * Drives components through creation, enabling, first frame, updates and destruction.
 * RefreshActivity and RefreshRunning compare the wanted state with the stored one and call hooks
 * only on a change. A component that starts running waits in `awaitingFirstFrame` until
 * RunFirstFrames moves it to `updating`, which RunEachFrame walks. Hooks may call back into this
 * code, so flags are set before hooks run.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace platform {

void Lifecycle::Adopt(SceneObject& object, Component& component) {
    component.object = &object;
    // Creation comes first, because RefreshRunning starts only created components.
    Create(component);
    RefreshRunning(component);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    // An object without a parent can be active only while `holderOf` is set.
    const bool isReachable = object.parent != nullptr ? object.parent->active : object.holderOf != nullptr;
    const bool isActive = object.activeSelf && isReachable;
    if (isActive == object.active) return;

    // The whole tree changes before any hook runs. A hook may change it again, so each step below checks afresh.
    std::vector<Component*> affected;
    MarkActivity(object, isActive, affected);
    const auto order = [](const Component* component) { return component->ExecutionOrder(); };
    // A stable sort keeps a parent's components ahead of its children's where the orders are
    // equal.
    if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);

    for (auto group = affected.begin(); group != affected.end();) {
        const auto end = std::ranges::upper_bound(group, affected.end(), order(*group), {}, order);
        // All components of one order are created before any of them is enabled, so an enable hook
        // can count on its peers' creation hooks having run.
        std::for_each(group, end, [](Component* each) { Create(*each); });
        std::for_each(group, end, [](Component* each) { RefreshRunning(*each); });
        group = end;
    }
}

void Lifecycle::MarkActivity(SceneObject& object, bool isActive, std::vector<Component*>& affected) {
    object.active = isActive;
    if (!isActive) ++object.deactivationCount;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) {
        // A child that is switched off itself was inactive already and stays so, with everything
        // below it.
        if (child->activeSelf) MarkActivity(*child, isActive, affected);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.created || !component.object->active) return;
    component.created = true;
    component.creationIndex = Engine::Get<Lifecycle>().createdCount++;
    component.WhenCreated();
}

void Lifecycle::RefreshRunning(Component& component) {
    const bool shouldRun = component.created && component.enabled && component.object->active;
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (shouldRun) {
        // Switching on and off before the first frame can queue a component twice; `hadFirstFrame`
        // makes the second entry do nothing.
        if (!component.hadFirstFrame) Engine::Get<Lifecycle>().awaitingFirstFrame.emplace_back(component);
        component.WhenEnabled();
    } else {
        component.WhenDisabled();
    }
}

void Lifecycle::RunDestroyHook(Component& component) {
    if (component.created) component.WhenDestroyed();
}

void Lifecycle::Retire(SceneObject& object) {
    // Deactivating first makes the disable hooks run before the destroy hooks.
    object.SetActive(false);
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        RunDestroyHook(*component);
    }
}

void Lifecycle::RunFirstFrames() {
    const auto rank = [](const Ref<Component>& each) { return std::pair(each->ExecutionOrder(), each->creationIndex); };
    std::erase_if(updating, [](const Ref<Component>& each) { return !each || !each->wantsFrames; });

    // A first-frame hook may activate further objects, which then get theirs in this frame too.
    while (!awaitingFirstFrame.empty()) {
        // Takes the queue away whole, since first-frame hooks may append to it during the loop.
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, rank);
        for (const Ref<Component>& component : batch) {
            // A component that was switched off meanwhile loses its place here, but is queued
            // again when it next runs.
            if (!component->running || component->hadFirstFrame) continue;
            component->hadFirstFrame = true;
            // Keeps `updating` sorted by execution order, then by creation.
            updating.insert(std::ranges::upper_bound(updating, rank(component), {}, rank), component);
            component->AtFirstFrame();
        }
    }
}

void Lifecycle::RunEachFrame() {
    // Components that these hooks activate go to `awaitingFirstFrame`, so starting them does not
    // alter the list being walked.
    for (Component* component : updating) {
        if (component->running) component->EachFrame();
    }
}

void Lifecycle::DestroyDoomed() {
    // Destroy hooks may doom more, so this repeats until both lists are empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (SceneObject* object : std::exchange(doomedObjects, {})) {
            if (object == nullptr) continue;
            Retire(*object);
            object->Detach();
        }
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (component == nullptr) continue;
            component->SetEnabled(false);
            RunDestroyHook(*component);
            std::erase_if(component->object->components, [&](const auto& each) { return each.get() == component; });
        }
    }
}

}  // namespace platform
