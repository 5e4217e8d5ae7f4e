#pragma once

#include <map>
#include <vector>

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

private:
    friend class Engine;

    struct Touch {
        enum class Phase { Press, Move, Release };
        Phase phase;
        Finger finger;
    };

    /// An object that a finger pressed, for as long as it stays active.
    struct Hold {
        Hold() = default;
        explicit Hold(SceneObject* target);
        SceneObject* Target() const;
        /// A control that was pressed has gone, or takes no more presses.
        bool HasLetGo() const;
        void Tell(void (IPointerReceiver::*hook)(const Finger&), const Finger& finger) const;

        Ref<SceneObject> object;
        unsigned deactivationCount = 0;
        bool isControl = false;  ///< Anything pressed but the joystick.
    };

    void Deliver();
    void DeliverPress(const Finger& finger);
    void DeliverDrag(const Finger& finger);
    void DeliverRelease(const Finger& finger);

    std::vector<Touch> waitingTouches;
    std::vector<int> waitingKeys;
    std::vector<int> keysThisFrame;
    std::map<int, Hold> holds;  ///< By finger.
};

InputSystem& Input();

}  // namespace platform
