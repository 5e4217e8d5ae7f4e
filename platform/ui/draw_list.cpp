#include "platform/ui/draw_list.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat2x2.hpp>

#include "platform/graphics/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {

/// Calls `visit(graphic, item)` from back to front for each graphic on and below `object`, but for those of
/// other world canvases and those in a state that `isWanted` turns down. `item` tells where the graphic lies.
template <class Filter, class Visit>
void Walk(const SceneObject& object, const Pose& pose, UIState state, const Filter& isWanted, const Visit& visit) {
    state.Include(object);
    if (!isWanted(state) || pose.scale.x == 0 || pose.scale.y == 0) return;

    if (const UIRect* rect = object.GetComponent<UIRect>()) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic == nullptr || !graphic->IsEnabled()) continue;
            const Vec2 size = rect->Size();
            if (size.x <= 0 || size.y <= 0) continue;
            const Mat4 transform = glm::translate(pose.Matrix(), Vec3(-rect->Pivot() * size, 0));
            visit(*graphic, UIDrawItem{.transform = transform, .size = size, .opacity = state.opacity});
        }
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Canvas* canvas = child->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->Space() == CanvasSpace::World) continue;
        Walk(*child, pose * child->LocalPose(), state, isWanted, visit);
    }
}

template <class Filter, class Visit>
void WalkCanvas(const Canvas& canvas, const Filter& isWanted, const Visit& visit, const Camera* camera = nullptr) {
    Pose pose = canvas.Object().WorldPose();
    if (canvas.facesCamera && camera != nullptr) pose.rotation = camera->Object().Rotation();
    Walk(canvas.Object(), pose, UIState::Of(canvas.Object().Parent()), isWanted, visit);
}

template <class Owners, class T>
std::ptrdiff_t IndexOf(const Owners& owners, const T* owned) {
    return std::ranges::find(owners, owned, &std::unique_ptr<T>::get) - owners.begin();
}

/// Sorts as a walk through the scenes and their trees would meet the objects.
std::vector<std::ptrdiff_t> TreeOrder(const SceneObject& object) {
    Scene* scene = object.GetScene();
    const SceneObject* parent = object.Parent();
    auto order = parent != nullptr ? TreeOrder(*parent) : std::vector{IndexOf(Scenes().All(), scene)};
    order.push_back(IndexOf((parent != nullptr ? *parent : scene->Holder()).Children(), &object));
    return order;
}

bool IsOnMainStack(const Camera* camera) {
    const Camera* main = Camera::Main();
    if (main == nullptr) return false;
    return camera == main || std::ranges::count(main->overlayStack, camera, &Ref<Camera>::Get) > 0;
}

/// The top-level ones that show, from back to front.
std::vector<const Canvas*> ScreenCanvases() {
    std::vector<const Canvas*> canvases;
    Canvas::ForEachRunning([&](const Canvas& canvas) {
        if (!canvas.FillsWindow()) return;
        if (!canvas.renderCamera || IsOnMainStack(canvas.renderCamera)) canvases.push_back(&canvas);
    });
    std::ranges::sort(canvases, {},
                      [](const Canvas* each) { return std::pair(each->sortingOrder, TreeOrder(each->Object())); });
    return canvases;
}

/// From back to front, as `camera` sees them.
std::vector<const Canvas*> WorldCanvases(const Camera* camera) {
    std::vector<const Canvas*> canvases;
    Canvas::ForEachRunning([&](const Canvas& canvas) {
        if (canvas.Space() == CanvasSpace::World) canvases.push_back(&canvas);
    });
    const Vec3 away = camera != nullptr ? camera->Object().Forward() : kForward;
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* each) {
        return std::tuple(each->drawsOnTop, each->sortingOrder, -glm::dot(each->Position(), away));
    });
    return canvases;
}

bool IsVisible(const UIState& state) {
    return state.isShown && state.opacity > 0;
}

void AppendUnlessBlank(std::vector<UIDrawItem>& items, const Graphic& graphic, UIDrawItem item) {
    item.image = dynamic_cast<const Image*>(&graphic);
    item.text = dynamic_cast<const Text*>(&graphic);
    const bool showsImage = item.image && (item.image->fill == ImageFill::None || item.image->FillAmount() > 0);
    const bool showsText = item.text && !item.text->text.empty();
    if (graphic.color.a > 0 && (showsImage || showsText)) items.push_back(item);
}

bool Covers(const UIDrawItem& item, Vec2 point) {
    const glm::mat2 axes(item.transform);
    if (glm::determinant(axes) == 0) return false;
    const Vec2 own = glm::inverse(axes) * (point - Vec2(item.transform[3]));
    return own.x >= 0 && own.y >= 0 && own.x <= item.size.x && own.y <= item.size.y;
}

}  // namespace

void CollectUI(UIDrawList& list) {
    list.world.clear();
    const Camera* camera = Camera::Main();
    for (const Canvas* canvas : WorldCanvases(camera)) {
        const auto append = [&](const Graphic& graphic, UIDrawItem item) {
            item.drawsOnTop = canvas->drawsOnTop;
            AppendUnlessBlank(list.world, graphic, item);
        };
        WalkCanvas(*canvas, IsVisible, append, camera);
    }

    list.screen.clear();
    // Depth means nothing on the screen, so it is flattened.
    const Mat4 toPixels = Pose{.position = {UIToScreen(Vec2(0)), 0}, .scale = {Vec2(PixelsPerUIUnit()), 0}}.Matrix();
    for (const Canvas* canvas : ScreenCanvases()) {
        WalkCanvas(*canvas, IsVisible, [&](const Graphic& graphic, UIDrawItem item) {
            item.transform = toPixels * item.transform;
            AppendUnlessBlank(list.screen, graphic, item);
        });
    }
}

const Graphic* InputGraphicAt(Vec2 pixels) {
    const Vec2 point = ScreenToUI(pixels);
    const auto takesInput = [](const UIState& state) { return state.takesInput; };
    const Graphic* frontmost = nullptr;
    for (const Canvas* canvas : ScreenCanvases()) {
        WalkCanvas(*canvas, takesInput, [&](const Graphic& graphic, const UIDrawItem& item) {
            if (graphic.takesInput && Covers(item, point)) frontmost = &graphic;
        });
    }
    return frontmost;
}

}  // namespace platform
