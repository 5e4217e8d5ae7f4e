/*
 * Builds object trees from a recipe that copies of a template share. An instance is added
 * inactive, filled in by the builder, placed and only then activated, so that activation finds it
 * complete and in position.
 */
#include "platform/scene/template.h"

#include "platform/scene/scene_manager.h"

namespace platform {

ObjectTemplate::ObjectTemplate(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr})) {}

SceneObject& ObjectTemplate::InstantiateObject(const Placement& placement) const {
    SceneObject& instance = BuildInactive(placement.parent);
    PlaceAndActivate(instance, placement);
    return instance;
}

const SceneObject& ObjectTemplate::SampleObject() const {
    // The sample is built on first request and kept in the recipe, so copies of the template give
    // the same object.
    if (!recipe->sample) {
        auto sample = std::make_unique<SceneObject>(recipe->name);
        recipe->build(*sample);
        recipe->sample = std::move(sample);
    }
    return *recipe->sample;
}

SceneObject& ObjectTemplate::BuildInactive(SceneObject* parent) const {
    SceneObject& instance = (parent != nullptr ? *parent : Scenes().Active().Holder()).AddChild(recipe->name);
    instance.SetActive(false);
    recipe->build(instance);
    return instance;
}

void ObjectTemplate::PlaceAndActivate(SceneObject& instance, const Placement& placement) {
    if (placement.position) instance.SetPosition(*placement.position);
    if (placement.rotation) instance.SetRotation(*placement.rotation);
    instance.SetActive(true);
}

}  // namespace platform
