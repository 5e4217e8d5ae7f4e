/*
 * Keeps each panel at most once in the registry, and runs its checks and bulk hides over copies,
 * so that a panel that registers or leaves meanwhile does not change the list being walked.
 */
#include "framework/ui/panel_services.h"

using namespace platform;

namespace VelmoraGames {

void PanelService::Add(IPanel& panel) {
    // Adding a panel again keeps its old place, so it does not become the newest of its kind.
    if (std::ranges::find(panels, &panel, &Ref<IPanel>::Get) == panels.end()) panels.emplace_back(panel);
}

void PanelService::Remove(IPanel& panel) {
    std::erase_if(panels, [&](const IPanel* each) { return each == &panel; });
}

bool PanelService::IsAnyVisible() const {
    return std::ranges::any_of(Panels(), &IPanel::IsVisible);
}

void MenuService::HideAll(bool forceHide) const {
    for (IMenu* menu : Menus()) {
        if (forceHide || menu->IsVisible()) menu->Disappear();
    }
}

bool PopupService::IsAnyVisible() const {
    return std::ranges::any_of(Popups(), &IPanel::IsVisible);
}

void PopupService::HideAll(OptionalSeconds delay, OptionalSeconds duration) const {
    for (IPopup* popup : Popups()) popup->Disappear(delay, duration);
}

}  // namespace VelmoraGames
