/*
 * Loads and unloads scenes in steps. Load and Unload queue an operation and hand back its status,
 * and each call of AdvanceOperations carries the queued ones a step further. A load builds its
 * objects under an inactive holder in one step and activates that holder in the next; an unload
 * retires the tree, raises its event and frees the scene in a single step. Operations hold their
 * scene weakly, so one whose scene has died finishes without touching it.
 */
#include "platform/scene/scene_manager.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/lifecycle.h"

namespace platform {

namespace {

/// A built scene has only its activation left.
constexpr float kProgressWhenBuilt = 0.9f;

/// The allocator keeps what it is given back, so a busy level would leave the process holding its high-water mark for
/// good. The end of a scene is a quiet moment to return what is free.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void AppendTagged(const SceneObject& parent, std::string_view tag, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->tag == tag) found.push_back(child.get());
        AppendTagged(*child, tag, found);
    }
}

}  // namespace

std::string SceneNameOf(std::string_view path) {
    // Without a slash, rfind gives npos and adding one wraps to 0, which keeps the whole path.
    // "Levels/Cave.v2.scene" becomes "Cave.v2", as the last dot alone counts.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

Scene::Scene(std::string scenePath) : path(std::move(scenePath)), holder(SceneNameOf(path)) {
    // Marks the holder, so that Parent() hides it and GetScene() ends at it. Being switched off
    // keeps whatever the builder adds inactive until the Activate step.
    holder.holderOf = this;
    holder.activeSelf = false;
}

SceneManager& Scenes() {
    return Engine::Get<SceneManager>();
}

void SceneManager::Register(std::string path, Builder builder) {
    build.push_back({std::move(path), std::move(builder)});
}

const SceneManager::BuildEntry* SceneManager::FindInBuild(std::string_view nameOrPath) const {
    for (const BuildEntry& entry : build) {
        if (entry.path == nameOrPath || SceneNameOf(entry.path) == nameOrPath) return &entry;
    }
    return nullptr;
}

bool SceneManager::IsInBuild(std::string_view nameOrPath) const {
    return FindInBuild(nameOrPath) != nullptr;
}

SceneOperation SceneManager::Load(std::string_view nameOrPath) {
    const BuildEntry* entry = FindInBuild(nameOrPath);
    // The scene joins the list at once, but counts as loaded only when its holder is activated.
    Scene* scene = entry != nullptr ? scenes.emplace_back(std::make_unique<Scene>(entry->path)).get() : nullptr;
    return Begin(Operation::Step::Build, scene, nameOrPath);
}

SceneOperation SceneManager::Unload(std::string_view nameOrPath) {
    return Begin(Operation::Step::Unload, FindLoaded(nameOrPath), nameOrPath);
}

SceneOperation SceneManager::Begin(Operation::Step step, Scene* scene, std::string_view nameOrPath) {
    if (scene == nullptr) LogWarning("There is no such scene: " + std::string(nameOrPath));
    // Queued even without a scene, so that the caller's status still reaches isDone.
    operations.push_back({step, scene});
    return operations.back().status;
}

Scene* SceneManager::FindLoaded(std::string_view nameOrPath) const {
    for (const auto& scene : scenes) {
        if (scene->IsLoaded() && (scene->Name() == nameOrPath || scene->Path() == nameOrPath)) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::Active() const {
    // Reads as null once that scene is freed. The newest loaded scene then stands in, or the
    // oldest one if all are still loading.
    if (active) return *active;
    assert(!scenes.empty());
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if ((*scene)->IsLoaded()) return **scene;
    }
    return *scenes.front();
}

std::vector<SceneObject*> SceneManager::FindTagged(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& scene : scenes) AppendTagged(scene->Holder(), tag, found);
    return found;
}

void SceneManager::AdvanceOperations() {
    // Hooks that run here may begin further operations; those wait for the next frame.
    std::vector<Operation> due = std::exchange(operations, {});
    for (Operation& operation : due) Advance(operation);
    std::erase_if(due, [](const Operation& operation) { return operation.status->isDone; });
    // Unfinished operations go back in front of those that hooks have begun meanwhile, which keeps
    // the order of the requests.
    operations.insert(operations.begin(), due.begin(), due.end());
}

void SceneManager::Advance(Operation& operation) {
    if (Scene* scene = operation.scene) {
        switch (operation.next) {
            case Operation::Step::Build:
                FindInBuild(scene->Path())->build(scene->Holder());
                operation.status->progress = kProgressWhenBuilt;
                operation.next = Operation::Step::Activate;
                // Leaves before the status is marked done, so activation waits for the next call.
                return;
            case Operation::Step::Activate:
                active = scene;
                scene->Holder().SetActive(true);
                OnSceneLoaded.Raise(*scene);
                break;
            case Operation::Step::Unload: Free(*scene); break;
        }
    }
    *operation.status = {.progress = 1, .isDone = true};
}

void SceneManager::Free(Scene& scene) {
    // The order matters: hooks and listeners still find a living scene, and erasing it from the
    // list is what frees it.
    Lifecycle::Retire(scene.Holder());
    OnSceneUnloaded.Raise(scene);
    std::erase_if(scenes, [&](const auto& each) { return each.get() == &scene; });
    ReturnFreedMemory();
}

void SceneManager::UnloadEverything() {
    while (!scenes.empty()) Free(*scenes.back());
}

}  // namespace platform
