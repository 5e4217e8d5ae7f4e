/*
 * Plays the show and hide effects of a panel as tween sequences. An effect sets itself up once;
 * each later request stops the tweens that run under the effect's identifier, starts a delayed
 * sequence and lets the subclass append its one tween to it. The fade effect drives the opacity
 * group, the scale effect the object's scale.
 */
#include "framework/ui/panel_effects.h"

#include "framework/core/extensions.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace VelmoraGames {

void BasePanelExtension::Initialize(IPanel* iPanel) {
    if (isInitialized) return;
    panel = iPanel != nullptr ? iPanel : GetComponentInParent<IPanel>();
    rect = VelmoraExtensions::GetOrAddComponent<UIRect>(Object());
    opacityGroup = VelmoraExtensions::GetOrAddComponent<OpacityGroup>(Object());
    // Comes after the opacity group is in place, because the fade writes its start value to it.
    SetStartValue();
    isInitialized = true;
}

void BasePanelExtension::Appear(OptionalSeconds delay, OptionalSeconds duration) {
    // A delay passed as 0 counts as given; the field applies just when the optional is empty.
    appearing = ReplaceSequence(delay.value_or(appearDelay));
    AppendAppear(appearing, duration.value_or(appearDuration));
}

void BasePanelExtension::Disappear(OptionalSeconds delay, OptionalSeconds duration) {
    disappearing = ReplaceSequence(delay.value_or(disappearDelay));
    AppendDisappear(disappearing, duration.value_or(disappearDuration));
}

Tween BasePanelExtension::ReplaceSequence(float delay) {
    // Both directions share one identifier, so a hide requested halfway through a show stops the
    // show first.
    tween::Stop(InstanceID());
    return tween::Sequence(InstanceID()).SetDelay(delay);
}

void FadePanelExtension::SetStartValue() {
    GetOpacityGroup()->alpha = isVisibleAtStart ? appearFade : disappearFade;
}

void FadePanelExtension::AppendAppear(const Tween& sequence, float duration) {
    // Without a group nothing is appended, and the sequence holds just its delay.
    if (auto* group = GetOpacityGroup()) sequence.Append(tween::Fade(*group, appearFade, duration).SetEase(appearEase));
}

void FadePanelExtension::AppendDisappear(const Tween& sequence, float duration) {
    if (auto* group = GetOpacityGroup()) {
        sequence.Append(tween::Fade(*group, disappearFade, duration).SetEase(disappearEase));
    }
}

void ScalePanelExtension::SetStartValue() {
    Object().SetLocalScale(isVisibleAtStart ? appearScale : disappearScale);
}

void ScalePanelExtension::AppendAppear(const Tween& sequence, float duration) {
    sequence.Append(tween::Scale(Object(), appearScale, duration).SetEase(appearEase));
}

void ScalePanelExtension::AppendDisappear(const Tween& sequence, float duration) {
    // Here the ease bends the sequence's time, on top of the tween's own default ease.
    sequence.Append(tween::Scale(Object(), disappearScale, duration)).SetEase(disappearEase);
}

}  // namespace VelmoraGames
