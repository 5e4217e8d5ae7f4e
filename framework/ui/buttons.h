#pragma once

#include <string>

#include "platform/device/haptics.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

/// Turns the pointer's click, press and release on its object into events. It adds the `Button` that its object lacks.
class BaseButton : public platform::Component, public platform::IPointerReceiver {
public:
    bool triggerHaptic = true;
    platform::HapticPreset hapticPreset = platform::HapticPreset::LightImpact;

    /// Raised only while the button is interactable.
    platform::Event<> OnPointerClickEvent;
    platform::Event<> OnPointerDownEvent;
    platform::Event<> OnPointerUpEvent;

    bool IsInteractable() const;
    virtual void SetInteractable(bool isInteractable = true);
    virtual void SetActive(bool isActive = true);
    virtual void TriggerHaptic();

    /// Both do nothing without a label.
    virtual void SetText(const std::string& text);
    /// Counts from the number that the label shows now.
    virtual void SetText(int setValue, float duration = 0.5f);

    void WhenPointerClicked(const platform::Finger& finger) override;
    void WhenPointerPressed(const platform::Finger& finger) override;
    void WhenPointerReleased(const platform::Finger& finger) override;

protected:
    BaseButton() = default;

    void WhenCreated() override;

private:
    platform::Button& Control() const;

    platform::Ref<platform::Text> labelText;
};

/// A button that shrinks a little while it is held.
class DefaultButton final : public BaseButton {
public:
    void WhenPointerPressed(const platform::Finger& finger) override;
    void WhenPointerReleased(const platform::Finger& finger) override;

private:
    void ScaleTo(float scale, platform::Ease ease);

    platform::Tween clickSequence;
};

/// A button that shows one of two objects, for on and for off. Whoever listens to it switches it.
class ToggleButton final : public BaseButton {
public:
    bool isOn = true;
    platform::Ref<platform::SceneObject> onPanel;
    platform::Ref<platform::SceneObject> offPanel;

    bool IsOn() const { return isOn; }
    /// Does nothing at all unless both objects are set.
    void SetActivePanel(bool turnOn, bool playShakeAnimation = true);

private:
    void WhenCreated() override;

    platform::Tween shakeSequence;
};

/// Detaches every listener from the presses of those of `buttons` that exist.
void UnbindPresses(std::initializer_list<BaseButton*> buttons);

/// Attaches `action` to the press of `button`, if that exists.
template <class Owner, class Action>
void BindPress(BaseButton* button, Owner* owner, Action action) {
    if (button != nullptr) button->OnPointerDownEvent.Add(owner, std::move(action));
}

}  // namespace VelmoraGames
