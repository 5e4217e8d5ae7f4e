#include "platform/ui/canvas.h"

#include "platform/device/device.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {

/// Never empty, though a minimised window may claim to be.
Vec2 WindowPixels() {
    const DeviceState& device = Device();
    return {std::max(device.screenWidth, 1), std::max(device.screenHeight, 1)};
}

}  // namespace

Vec2 ScreenToUI(Vec2 pixels) {
    return (pixels - WindowPixels() / 2.0f) / PixelsPerUIUnit() + kReferenceResolution / 2.0f;
}

Vec2 UIToScreen(Vec2 position) {
    return (position - kReferenceResolution / 2.0f) * PixelsPerUIUnit() + WindowPixels() / 2.0f;
}

float PixelsPerUIUnit() {
    const Vec2 ratio = WindowPixels() / kReferenceResolution;
    return std::min(ratio.x, ratio.y);
}

Vec2 WindowSizeInUI() {
    return WindowPixels() / PixelsPerUIUnit();
}

float WindowTopInUI() {
    return (kReferenceResolution.y + WindowSizeInUI().y) / 2;
}

float WindowBottomInUI() {
    return (kReferenceResolution.y - WindowSizeInUI().y) / 2;
}

bool Canvas::FillsWindow() const {
    if (space != CanvasSpace::Screen) return false;
    const SceneObject* parent = Object().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::WhenEnabled() {
    Rostered::WhenEnabled();
    UIRect* rect = GetComponent<UIRect>();
    if (rect != nullptr && FillsWindow()) rect->PlaceWithDescendants();
}

UIState UIState::Of(const SceneObject* object) {
    UIState state;
    for (; object != nullptr; object = object->Parent()) state.Include(*object);
    return state;
}

void UIState::Include(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            if (dynamic_cast<const Canvas*>(component.get()) != nullptr) isShown = takesInput = false;
        } else if (const auto* group = dynamic_cast<const OpacityGroup*>(component.get())) {
            takesInput = takesInput && group->blocksRaycasts;
            isInteractable = isInteractable && group->interactable;
            opacity *= Clamp01(group->alpha);
        }
    }
}

}  // namespace platform
