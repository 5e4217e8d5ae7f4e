#pragma once

#include <optional>

#include "platform/scene/roster.h"

namespace platform {

/// A finger on the screen.
struct Finger {
    int id = 0;
    Vec2 position{0};  ///< Pixels from the bottom left.
};

/// The pointer hooks. A press on a graphic that takes input goes to the running receivers of the nearest object, from
/// that graphic's upward, that has any; the same object gets that finger's drags and its release, unless it is
/// deactivated first. Only the screen UI takes input.
class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;

    virtual void WhenPointerPressed(const Finger& /*finger*/) {}
    virtual void WhenPointerDragged(const Finger& /*finger*/) {}
    virtual void WhenPointerReleased(const Finger& /*finger*/) {}
    /// After the release, when the finger is still over the object.
    virtual void WhenPointerClicked(const Finger& /*finger*/) {}
};

/// The switch that says whether a control may be used.
class Button final : public Component {
public:
    bool interactable = true;

    /// Also asks the opacity groups above it.
    bool IsInteractable() const;
};

/// A floating stick: it takes the presses that no element wants, and appears under the finger. It follows one finger
/// at a time, and its base stays where that finger came down, so that the finger back there always stands still; the
/// knob goes no further from it than the range.
class Joystick final : public Rostered<Joystick>, public IPointerReceiver {
public:
    Ref<SceneObject> base;  ///< Shown at the press while a finger is down.
    Ref<SceneObject> knob;  ///< A child of `base`.
    float range = 130;      ///< UI units of drag for full tilt.

    /// Up to unit length; exactly zero at rest.
    Vec2 Direction() const { return direction; }

    void WhenPointerPressed(const Finger& finger) override;
    void WhenPointerDragged(const Finger& finger) override;
    void WhenPointerReleased(const Finger& finger) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Follow(Vec2 position);
    void Rest();

    std::optional<int> fingerId;
    Vec2 centre{0};  ///< On the screen UI.
    Vec2 direction{0};
};

}  // namespace platform
