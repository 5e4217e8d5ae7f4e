/*
 * Builds the game's buttons on the platform's Button. Pointer events are raised only while the
 * button is interactable; a default button also shrinks and springs back, and a toggle swaps two
 * panels. Control() supplies the Button, adding one where the object has none. The label is looked
 * up at creation, and setting a text without a label does nothing.
 */
#include "framework/ui/buttons.h"

#include <charconv>

#include "framework/core/extensions.h"
#include "framework/services/haptic_service.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.2f;
constexpr float kToggleShakeTime = 0.2f;
const Shake kToggleShake{.strength = Vec3(0.1f), .vibrato = 5, .randomness = 1};

/// The whole number that `text` holds, with or without thousands separators; 0 for anything else.
int NumberIn(std::string text) {
    std::erase(text, ',');
    int number = 0;
    // "1,250" gives 1250. Reading stops at the first character that cannot belong to the number,
    // so "12 gold" gives 12. On failure from_chars leaves the number untouched, hence the 0 it
    // starts with.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

// Looks for the button without adding one, unlike Control(), so asking does not change the object.
// It reads the button's own field, whereas the pointer handlers call the button's
// IsInteractable().
bool BaseButton::IsInteractable() const {
    const auto* button = GetComponent<Button>();
    return button != nullptr && button->interactable;
}

void BaseButton::SetInteractable(bool isInteractable) {
    Control().interactable = isInteractable;
}

void BaseButton::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

void BaseButton::TriggerHaptic() {
    if (auto* haptics = Velmora::GetService<HapticService>()) haptics->PlayPreset(hapticPreset);
}

void BaseButton::SetText(const std::string& text) {
    if (labelText) labelText->text = text;
}

void BaseButton::SetText(int setValue, float duration) {
    // The count starts from the number in the label at the time of the call: "1,250" set to 2000
    // runs from 1250 to 2000.
    if (labelText) tween::Count(*labelText, NumberIn(labelText->text), setValue, duration);
}

void BaseButton::WhenPointerClicked(const Finger&) {
    // The haptic does not depend on whether the button is interactable; only the event does.
    if (triggerHaptic) TriggerHaptic();
    if (Control().IsInteractable()) OnPointerClickEvent.Raise();
}

void BaseButton::WhenPointerPressed(const Finger&) {
    if (Control().IsInteractable()) OnPointerDownEvent.Raise();
}

void BaseButton::WhenPointerReleased(const Finger&) {
    if (Control().IsInteractable()) OnPointerUpEvent.Raise();
}

void BaseButton::WhenCreated() {
    // Called for its side effect: the object has its Button from creation on.
    Control();
    labelText = GetComponentInChildren<Text>();
}

Button& BaseButton::Control() const {
    return VelmoraExtensions::GetOrAddComponent<Button>(Object());
}

void DefaultButton::WhenPointerPressed(const Finger& finger) {
    BaseButton::WhenPointerPressed(finger);
    ScaleTo(kPressedScale, Ease::InBack);
}

void DefaultButton::WhenPointerReleased(const Finger& finger) {
    BaseButton::WhenPointerReleased(finger);
    ScaleTo(1, Ease::OutBack);
}

void DefaultButton::ScaleTo(float scale, Ease ease) {
    // Stopping the running tween first keeps a quick release from leaving two tweens at work on
    // one scale.
    clickSequence.Stop();
    clickSequence = tween::Scale(Object(), scale, kPressTime).SetEase(ease).SetId(*this);
}

void ToggleButton::SetActivePanel(bool turnOn, bool playShakeAnimation) {
    // Unless both panels are set nothing changes, not even isOn.
    if (!onPanel || !offPanel) return;
    onPanel->SetActive(turnOn);
    offPanel->SetActive(!turnOn);
    isOn = turnOn;
    if (!playShakeAnimation) return;
    // A shake that is cut short can leave the object off its normal size, so each new one starts
    // from 1.
    Object().SetLocalScale(1);
    shakeSequence.Stop();
    shakeSequence = tween::ShakeScale(Object(), kToggleShakeTime, kToggleShake).SetEase(Ease::OutQuad);
}

void ToggleButton::WhenCreated() {
    BaseButton::WhenCreated();
    // Brings the panels into line with the state that isOn already holds.
    SetActivePanel(isOn);
}

void UnbindPresses(std::initializer_list<BaseButton*> buttons) {
    for (BaseButton* button : buttons) {
        // Only the press event is emptied; click and release handlers stay.
        if (button != nullptr) button->OnPointerDownEvent.Clear();
    }
}

}  // namespace VelmoraGames
