/*
 * Builds what a `ModelRenderer` draws, either from a model's tree of parts, with one child object
 * for each, or from loose shapes on the object itself.
 */
#include "platform/graphics/model.h"

#include "platform/animation/animator.h"

namespace platform {

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_Dissolve") dissolve = value;
}

ModelRenderer& AddModel(SceneObject& object, const Model& model) {
    auto& renderer = object.Add<ModelRenderer>();
    std::vector<SceneObject*> made;
    for (const Model::Part& part : model.parts) {
        // `made` runs parallel to the parts, so a parent has to come before its children in the
        // list.
        SceneObject& child = *made.emplace_back(&(part.parent < 0 ? object : *made[part.parent]).AddChild(part.name));
        child.SetLocalPose(part.rest);
        // The model outlives its renderers, so they share its shapes without owning them.
        if (!part.shapes.empty()) renderer.groups.push_back({child, {std::shared_ptr<void>(), &part.shapes}});
    }
    // Comes after the loop, when the children for all parts exist.
    if (model.graph) object.Add<Animator>(*model.graph).Bind();
    return renderer;
}

ModelRenderer& AddShapes(SceneObject& object, std::vector<Shape> shapes) {
    auto& renderer = object.Add<ModelRenderer>();
    // Unlike a model's, these shapes are owned by the renderer's group.
    renderer.groups.push_back({object, std::make_shared<const std::vector<Shape>>(std::move(shapes))});
    return renderer;
}

}  // namespace platform
