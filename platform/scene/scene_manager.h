#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// The file name of a scene's path, without folder and extension.
std::string SceneNameOf(std::string_view path);

/// A set of objects that is loaded and unloaded as one.
class Scene final : public Tracked {
public:
    explicit Scene(std::string path);

    const std::string& Path() const { return path; }
    const std::string& Name() const { return holder.name; }
    /// False while the scene is still loading.
    bool IsLoaded() const { return holder.IsActive(); }
    /// The hidden object whose children are the scene's top-level objects.
    SceneObject& Holder() { return holder; }

private:
    std::string path;
    SceneObject holder;
};

/// How far a load or an unload has come.
struct SceneProgress {
    float progress = 0;
    bool isDone = false;
};
using SceneOperation = std::shared_ptr<const SceneProgress>;

/// Knows the scenes of the build, and loads and unloads them side by side.
class SceneManager {
public:
    /// Adds a scene's top-level objects to `holder`. Nothing is active until it returns.
    using Builder = std::function<void(SceneObject& holder)>;

    void Register(std::string path, Builder build);
    bool IsInBuild(std::string_view nameOrPath) const;

    /// Neither finishes inside the call. An unknown scene is logged, and its operation finishes having done nothing.
    SceneOperation Load(std::string_view nameOrPath);
    SceneOperation Unload(std::string_view nameOrPath);

    /// Those loaded or loading, oldest first.
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes; }
    /// The loaded scene of that name, else of that path.
    Scene* FindLoaded(std::string_view nameOrPath) const;

    /// Where objects without a parent are made. A scene becomes the active one as it finishes loading, so what its
    /// own hooks make goes when it goes.
    Scene& Active() const;
    void SetActive(Scene& scene) { active = scene; }

    /// The first `T` on an active object of the loaded scenes.
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : scenes) {
            if (!scene->IsLoaded()) continue;
            if (T* found = scene->Holder().GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// The active objects with that tag, in scene and tree order.
    std::vector<SceneObject*> FindTagged(std::string_view tag) const;

    Event<Scene&> OnSceneLoaded;
    /// Raised after the scene's destroy hooks, just before it is freed.
    Event<Scene&> OnSceneUnloaded;

private:
    friend class Engine;

    struct BuildEntry {
        std::string path;
        Builder build;
    };
    struct Operation {
        enum class Step { Build, Activate, Unload };
        Step next;
        Ref<Scene> scene;
        std::shared_ptr<SceneProgress> status = std::make_shared<SceneProgress>();
    };

    const BuildEntry* FindInBuild(std::string_view nameOrPath) const;
    SceneOperation Begin(Operation::Step step, Scene* scene, std::string_view nameOrPath);
    void AdvanceOperations();
    void Advance(Operation& operation);
    void Free(Scene& scene);
    void UnloadEverything();

    std::vector<BuildEntry> build;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Operation> operations;
    Ref<Scene> active;
};

SceneManager& Scenes();

}  // namespace platform
