/*
 * Turns JSON values into floor points and checked models, and hangs models, colliders and canvases
 * on scene objects. The readers report a fault through the JSON value that caused it. The
 * functions that add something return it, so that callers can adjust it further.
 */
#include "content/game/parts.h"

#include "content/models.h"
#include "content/ui/widgets.h"

using namespace platform;

namespace content {

// The second number becomes z and the height is 0: [3, -2] gives (3, 0, -2).
Vec3 ReadFloorPoint(const Json& json) {
    const auto point = json.As<Vec2>();
    return {point.x, 0, point.y};
}

std::vector<Vec3> ReadFloorPoints(const Json& list, std::size_t atLeast) {
    std::vector<Vec3> points;
    for (const Json& item : list.AtLeast(atLeast)) points.push_back(ReadFloorPoint(item));
    return points;
}

const Model& LoadModelWithParts(const Json& reference, std::initializer_list<std::string_view> parts) {
    const Model& model = LoadModel(reference);
    for (const std::string_view part : parts) {
        if (std::ranges::count(model.parts, part, &Model::Part::name) == 0) {
            reference.Fail("the model has no part named " + std::string(part));
        }
    }
    return model;
}

const Model& LoadAnimatedModel(const Json& reference, std::initializer_list<std::string_view> parts) {
    const Model& model = LoadModelWithParts(reference, parts);
    if (!model.graph) reference.Fail("the model has no animator");
    return model;
}

SceneObject& AddModelChild(SceneObject& parent, const Model& model, Vec3 localPosition) {
    return AddModel(parent.AddChild("Model", localPosition), model).Object();
}

void Paint(SceneObject& object, Color accent) {
    // Inactive objects are included, so that a part shown later already has the colour.
    for (auto* renderer : object.GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
        renderer->material.accent = accent;
    }
}

Color AccentOf(const SceneObject& object) {
    return object.GetComponentInChildren<ModelRenderer>()->material.accent;
}

Collider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size, std::string_view detectedLayer) {
    auto& trigger = object.Add<Collider>(BoxShape{size});
    trigger.center = center;
    trigger.isTrigger = true;
    trigger.detects = LayerMask::Of({detectedLayer});
    return trigger;
}

Collider& AddSolid(SceneObject& parent, Vec3 center, Vec3 size, std::string_view layer) {
    SceneObject& solid = parent.AddChild("Solid", center);
    solid.layer = Layer::Named(layer);
    return solid.Add<Collider>(BoxShape{size});
}

SceneObject& AddFloorCanvas(SceneObject& parent, Vec3 localPosition, Vec2 size, int sortingOrder) {
    // Twice kRoadHeight, so a canvas placed at floor level lies 0.03 above a road's cobbles.
    constexpr float kClearOfFloor = 0.06f;
    constexpr float kUnitsPerWorldUnit = 100;
    SceneObject& object =
        ui::AddWorldCanvas(parent, "Floor canvas", localPosition + kUp * kClearOfFloor, size * kUnitsPerWorldUnit);
    object.SetLocalRotation(Euler({90, 0, 0}));
    Canvas& canvas = *object.GetComponent<Canvas>();
    // A canvas that turned to the camera would lose the flat rotation set above.
    canvas.facesCamera = false;
    // Canvases at one spot share a height, so this order decides which shows on top: a pad's label
    // canvas, with 2, over its base, with 1.
    canvas.sortingOrder = sortingOrder;
    return object;
}

}  // namespace content
