#include "platform/ui/controls.h"

#include "platform/ui/canvas.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable && UIState::Of(&Object()).isInteractable;
}

void Joystick::WhenPointerPressed(const Finger& finger) {
    if (fingerId) return;
    fingerId = finger.id;
    centre = ScreenToUI(finger.position);
    if (base) {
        base->SetPosition({centre, 0});
        base->SetActive(true);
    }
    Follow(centre);
}

void Joystick::WhenPointerDragged(const Finger& finger) {
    if (fingerId == finger.id) Follow(ScreenToUI(finger.position));
}

void Joystick::WhenPointerReleased(const Finger& finger) {
    if (fingerId == finger.id) Rest();
}

void Joystick::WhenEnabled() {
    Rostered::WhenEnabled();
    Rest();
}

void Joystick::WhenDisabled() {
    Rostered::WhenDisabled();
    Rest();
}

void Joystick::Follow(Vec2 position) {
    Vec2 offset = position - centre;
    if (const float distance = glm::length(offset); distance > range) offset *= range / distance;
    direction = offset / range;
    if (knob) knob->SetPosition({centre + offset, 0});
}

void Joystick::Rest() {
    fingerId.reset();
    direction = Vec2(0);
    if (base) base->SetActive(false);
}

}  // namespace platform
