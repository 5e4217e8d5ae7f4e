#include "platform/ui/input.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"

namespace platform {

namespace {

IPointerReceiver* AsRunningReceiver(Component& component) {
    return component.IsRunning() ? dynamic_cast<IPointerReceiver*>(&component) : nullptr;
}

/// Of the joysticks that are not out of input, the one enabled last.
SceneObject* LiveJoystick() {
    SceneObject* live = nullptr;
    Joystick::ForEachRunning([&](const Joystick& joystick) {
        if (UIState::Of(&joystick.Object()).takesInput) live = &joystick.Object();
    });
    return live;
}

}  // namespace

void InputSystem::PressFinger(const Finger& finger) {
    waitingTouches.push_back({Touch::Phase::Press, finger});
}

void InputSystem::MoveFinger(const Finger& finger) {
    waitingTouches.push_back({Touch::Phase::Move, finger});
}

void InputSystem::ReleaseFinger(const Finger& finger) {
    waitingTouches.push_back({Touch::Phase::Release, finger});
}

void InputSystem::PressKey(int keyCode) {
    waitingKeys.push_back(keyCode);
}

bool InputSystem::WasKeyPressedThisFrame(int keyCode) const {
    return std::ranges::find(keysThisFrame, keyCode) != keysThisFrame.end();
}

SceneObject* InputSystem::PressTargetAt(Vec2 pixels) const {
    const Graphic* graphic = InputGraphicAt(pixels);
    if (graphic == nullptr) return nullptr;
    for (SceneObject* object = &graphic->Object(); object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsRunningReceiver(*component) != nullptr) return object;
        }
    }
    return &graphic->Object();
}

void InputSystem::Deliver() {
    keysThisFrame = std::exchange(waitingKeys, {});
    for (const auto& [phase, finger] : std::exchange(waitingTouches, {})) {
        if (phase == Touch::Phase::Press) {
            DeliverPress(finger);
        } else if (phase == Touch::Phase::Release) {
            DeliverRelease(finger);
        } else {
            DeliverDrag(finger);
        }
    }
}

void InputSystem::DeliverPress(const Finger& finger) {
    Hold& hold = holds[finger.id];
    // A finger still holds something only when the host missed its release.
    hold.Tell(&IPointerReceiver::WhenPointerReleased, finger);

    SceneObject* target = PressTargetAt(finger.position);
    hold = Hold(target != nullptr ? target : LiveJoystick());
    hold.Tell(&IPointerReceiver::WhenPointerPressed, finger);
}

void InputSystem::DeliverDrag(const Finger& finger) {
    const auto entry = holds.find(finger.id);
    if (entry == holds.end()) return;
    Hold& hold = entry->second;
    // A finger that stays down on a control that has gone, or that takes no more presses, walks on, where nothing else
    // is under it. Never to another control, which a drag must not press.
    if (hold.HasLetGo() && PressTargetAt(finger.position) == nullptr) {
        if (SceneObject* joystick = LiveJoystick()) {
            hold.Tell(&IPointerReceiver::WhenPointerReleased, finger);
            hold = Hold(joystick);
            hold.Tell(&IPointerReceiver::WhenPointerPressed, finger);
            return;
        }
    }
    hold.Tell(&IPointerReceiver::WhenPointerDragged, finger);
}

void InputSystem::DeliverRelease(const Finger& finger) {
    if (const auto entry = holds.extract(finger.id)) {
        const Hold& hold = entry.mapped();
        const bool isStillOver = PressTargetAt(finger.position) == hold.Target();
        hold.Tell(&IPointerReceiver::WhenPointerReleased, finger);
        if (isStillOver) hold.Tell(&IPointerReceiver::WhenPointerClicked, finger);
    }
    OnFingerUp.Raise(finger);
}

InputSystem::Hold::Hold(SceneObject* target)
    : object(target),
      deactivationCount(target != nullptr ? target->DeactivationCount() : 0),
      isControl(target != nullptr && target->GetComponent<Joystick>() == nullptr) {}

bool InputSystem::Hold::HasLetGo() const {
    const SceneObject* target = Target();
    return isControl && (target == nullptr || !UIState::Of(target).takesInput);
}

SceneObject* InputSystem::Hold::Target() const {
    return object && object->DeactivationCount() == deactivationCount ? object.Get() : nullptr;
}

void InputSystem::Hold::Tell(void (IPointerReceiver::*hook)(const Finger&), const Finger& finger) const {
    // By index, since a hook may add components.
    for (std::size_t i = 0; Target() != nullptr && i < object->Components().size(); ++i) {
        if (IPointerReceiver* receiver = AsRunningReceiver(*object->Components()[i])) (receiver->*hook)(finger);
    }
}

InputSystem& Input() {
    return Engine::Get<InputSystem>();
}

}  // namespace platform
