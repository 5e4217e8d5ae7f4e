#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace platform {

/// Where a new instance goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    std::optional<Vec3> position;   ///< In the world.
    std::optional<Quat> rotation;   ///< In the world.
    SceneObject* parent = nullptr;  ///< Null for the top of the active scene.
};

/// A recipe for a tree of objects. Copies are the same template; a default one is empty.
class ObjectTemplate {
public:
    /// Fills in the instance's root, which is inactive meanwhile.
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;

    /// Builds an instance, places it and then activates it.
    SceneObject& InstantiateObject(const Placement& placement = {}) const;

    /// An instance that is in no scene and never runs, to ask what this template would make.
    const SceneObject& SampleObject() const;

private:
    friend class ObjectPool;

    struct Recipe {
        std::string name;
        Builder build;
        std::unique_ptr<SceneObject> sample;
    };

    SceneObject& BuildInactive(SceneObject* parent) const;
    static void PlaceAndActivate(SceneObject& instance, const Placement& placement);

    std::shared_ptr<Recipe> recipe;
};

/// A template whose root carries a `T`.
template <class T>
class Template : public ObjectTemplate {
public:
    Template() = default;

    /// `build` is a `T&(SceneObject& root)`: returning the component lets the compiler check that there is one.
    template <class Build>
    Template(std::string name, Build build) : ObjectTemplate(std::move(name), build) {
        static_assert(std::is_convertible_v<std::invoke_result_t<Build, SceneObject&>, T&>);
    }

    template <class Kind>
    requires std::derived_from<Kind, T> Template(const Template<Kind>& other) : ObjectTemplate(other) {}

    T& Instantiate(const Placement& placement = {}) const {
        return *InstantiateObject(placement).template GetComponent<T>();
    }
    const T& Sample() const { return *SampleObject().template GetComponent<T>(); }
};

}  // namespace platform
