#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace platform {

class Component;
class Scene;

/// Whether `object` is exactly a `T`. A template, so that `Object` need only be complete where it is called.
template <class T, class Object>
bool IsExactly(const Object& object) {
    return typeid(object) == typeid(T);
}

/// Which placement an object keeps when its parent changes.
enum class Keep { World, Local };

/// Whether a search also looks at inactive objects below the one it starts from.
enum class Inactive { Skip, Include };

/// A node of a scene: a name and a transform, which owns its components and its children.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Layer layer;

    // Tree

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    /// Null for an object at the top of its scene.
    SceneObject* Parent() const;
    /// Null moves the object to the top of its scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// The object at the top of this one's tree.
    SceneObject& Root();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    /// The first object of that name below this one, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    void MoveToLastSibling();
    Scene* GetScene() const;

    // Life

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether this object and all above it are active, in a loaded scene.
    bool IsActive() const { return active; }
    /// Grows each time the object stops being active, which tells one spell of activity from the next.
    unsigned DeactivationCount() const { return deactivationCount; }
    /// Takes effect at the end of the frame in which `delay` game seconds have passed.
    void Destroy(float delay = 0);

    // Transform

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local.position, local.rotation, scale}); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Pose& WorldPose() const {
        if (worldIsStale) UpdateWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    // Components. `T` may be a base class or an interface.

    /// On an active object the component's creation and enable hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if constexpr (std::is_final_v<T>) {
                // Only T itself can be a T, and comparing types is much cheaper than a cast.
                if (IsExactly<T>(*component)) return static_cast<T*>(component.get());
            } else if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// The first on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](const SceneObject& each) { return (found = each.GetComponent<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Search(inactive, [&](const SceneObject& each) {
            each.AppendComponents(found);
            return false;
        });
        return found;
    }

    /// The first on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* each = this; each != nullptr; each = each->parent) {
            if (T* match = each->GetComponent<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class Lifecycle;
    friend class Scene;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    /// Visits this object and those below it until `isFound` answers true.
    template <class Test>
    bool Search(Inactive inactive, const Test& isFound) const {
        if (isFound(*this)) return true;
        for (const auto& child : children) {
            if ((child->activeSelf || inactive == Inactive::Include) && child->Search(inactive, isFound)) return true;
        }
        return false;
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MarkWorldStale();
    void UpdateWorldPose() const;

    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;  ///< While set, it is set on every descendant too.
    bool activeSelf = true;
    bool active = false;
    unsigned deactivationCount = 0;
    SceneObject* parent = nullptr;
    Scene* holderOf = nullptr;  ///< Set only on the hidden object that holds a scene's top-level objects.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace platform
