/*
 * Runs the life of a panel: set up on creation, then appear and disappear sequences that can
 * replace one another. Appear and Disappear do the immediate part, start a routine and then start
 * the child panels and effects; the routine waits for the panel's own progress, the effects and
 * the children, and then updates the visibility and raises the closing event. The two routine
 * handles are the state behind IsAppearing and IsDisappearing, so the order in which they are set
 * and cleared matters to listeners.
 */
#include "framework/ui/panel.h"

#include "framework/core/extensions.h"
#include "framework/ui/panel_effects.h"
#include "framework/ui/panel_services.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kHiddenPanelLifetime = 10;

template <class Interface, class T>
void AppendLiving(std::vector<Interface*>& to, const std::vector<Ref<T>>& from) {
    // Null references are left out, so callers can use the results unchecked.
    for (T* each : from) {
        if (each != nullptr) to.push_back(each);
    }
}

}  // namespace

std::vector<IPanel*> BasePanel::Panels() const {
    std::vector<IPanel*> all;
    AppendLiving(all, panels);
    return all;
}

std::vector<IPanelExtension*> BasePanel::Extensions() const {
    std::vector<IPanelExtension*> all;
    AppendLiving(all, ownExtensions);
    AppendLiving(all, extensions);
    return all;
}

void BasePanel::Appear(OptionalSeconds delay, OptionalSeconds duration) {
    if (IsAppearing() || !Object().IsActive()) return;
    SetCanvasState(true);
    SetBlocksRaycasts(true);
    PreAppear();
    OnPreAppear.Raise();
    // Stops a disappear sequence that is still running, so its end can't switch the canvas off
    // under the new one.
    StopSequences();
    appearSequence = StartRoutine(CRAppear());
    // Children and effects start once the panel reads as appearing.
    for (IPanel* child : Panels()) child->Appear(delay, duration);
    for (IPanelExtension* effect : Extensions()) effect->Appear(delay, duration);
}

void BasePanel::Disappear(OptionalSeconds delay, OptionalSeconds duration) {
    if (IsDisappearing() || !Object().IsActive()) return;
    // What is going takes no press: one meant for what lies under it gets there at once, and keeps its drag.
    SetBlocksRaycasts(false);
    PreDisappear();
    OnPreDisappear.Raise();
    StopSequences();
    disappearSequence = StartRoutine(CRDisappear());
    for (IPanel* child : Panels()) child->Disappear(delay, duration);
    for (IPanelExtension* effect : Extensions()) effect->Disappear(delay, duration);
}

void BasePanel::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

void BasePanel::SetInteractable(bool isInteractable) {
    if (opacityGroup) opacityGroup->interactable = isInteractable;
}

void BasePanel::SetBlocksRaycasts(bool blocksRaycasts) {
    if (opacityGroup) opacityGroup->blocksRaycasts = blocksRaycasts;
}

void BasePanel::SetCanvasState(bool isEnabled) {
    if (canvas) canvas->SetEnabled(isEnabled);
}

void BasePanel::WhenCreated() {
    // Set up before it is registered, so the panel service gets a panel with its canvas and group
    // in place.
    InternalInitialize();
    if (auto* registry = Velmora::GetService<PanelService>()) registry->Add(*this);
}

void BasePanel::WhenDestroyed() {
    if (Velmora::HasService<PanelService>()) Velmora::GetService<PanelService>()->Remove(*this);
}

Routine BasePanel::CRAppearProgress() {
    co_await NextFrame();
}

Routine BasePanel::CRDisappearProgress() {
    co_await NextFrame();
}

void BasePanel::InternalInitialize() {
    if (isInitialized) return;
    rect = VelmoraExtensions::GetOrAddComponent<UIRect>(Object());
    canvas = VelmoraExtensions::GetOrAddComponent<Canvas>(Object());
    opacityGroup = VelmoraExtensions::GetOrAddComponent<OpacityGroup>(Object());
    for (BasePanelExtension* effect : Object().GetComponents<BasePanelExtension>()) ownExtensions.emplace_back(effect);
    // Runs after the panel's parts and own effects are in place: effects receive the panel, and
    // Extensions reads ownExtensions.
    for (IPanelExtension* effect : Extensions()) effect->Initialize(this);
    if (centerOnCamera) rect->SetAnchoredPosition(Vec2(0));
    Initialize();
    isInitialized = true;
}

void BasePanel::StopSequences() {
    appearSequence.Stop();
    disappearSequence.Stop();
}

Routine BasePanel::CRAppear() {
    // Gives Appear the time to start the children and effects; checked sooner, they would not read
    // as appearing yet and the waits would end at once.
    co_await NextFrame();
    co_await CRAppearProgress();
    co_await While([this] { return std::ranges::any_of(Extensions(), &IPanelExtension::IsAppearing); });
    co_await While([this] { return std::ranges::any_of(Panels(), &IPanel::IsAppearing); });

    isVisible = true;
    // Cleared before the event, so a listener finds the panel no longer appearing and can call
    // Disappear without stopping this routine short of PostAppear.
    appearSequence = {};
    OnPostAppear.Raise();
    PostAppear();
}

Routine BasePanel::CRDisappear() {
    co_await NextFrame();
    co_await CRDisappearProgress();
    co_await While([this] { return std::ranges::any_of(Extensions(), &IPanelExtension::IsDisappearing); });
    co_await While([this] { return std::ranges::any_of(Panels(), &IPanel::IsDisappearing); });

    isVisible = false;
    disappearSequence = {};
    OnPostDisappear.Raise();
    PostDisappear();
    // A listener may just have shown the panel again.
    if (IsAppearing()) co_return;
    SetBlocksRaycasts(false);
    SetCanvasState(false);
}

void HiddenPanel::PostAppear() {
    StartTask(*this, DisappearLater());
}

Routine HiddenPanel::DisappearLater() {
    co_await Seconds(kHiddenPanelLifetime);
    // Refused if the panel is already disappearing or inactive by then.
    Disappear();
}

}  // namespace VelmoraGames
