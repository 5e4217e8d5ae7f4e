#pragma once

#include "platform/ui/controls.h"

namespace platform {

/// Takes touches and keys from the host, or from a test, and delivers them in the next frame.
class InputSystem {
public:
    void PressFinger(const Finger& finger);
    void MoveFinger(const Finger& finger);
    void ReleaseFinger(const Finger& finger);
    /// The code of a letter key is its lower-case character.
    void PressKey(int keyCode);

    bool WasKeyPressedThisFrame(int keyCode) const;

    /// The object that a press at that pixel would go to; null when it would go to the joystick.
    SceneObject* PressTargetAt(Vec2 pixels) const;

    /// Raised for every release, wherever the finger was.
    Event<const Finger&> OnFingerUp;
};

InputSystem& Input();

}  // namespace platform
