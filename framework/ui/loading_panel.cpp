/*
 * Dresses the loading overlay in the settings' picture and colour when it is enabled, and switches
 * its camera along with the panel's sequences.
 */
#include "framework/ui/loading_panel.h"

#include "framework/core/settings.h"
#include "framework/core/velmora.h"

namespace VelmoraGames {

void LoadingPanel::WhenEnabled() {
    const VelmoraSettings* settings = Velmora::GetSettings();
    if (settings == nullptr) return;
    if (loadingImage) loadingImage->sprite = settings->LoadingSprite;
    if (coloredLoadingImage) {
        coloredLoadingImage->sprite = settings->LoadingSprite;
        coloredLoadingImage->color = settings->LoadingColor;
    }
}

void LoadingPanel::PreAppear() {
    Object().MoveToLastSibling();
    if (tempCamera) tempCamera->Object().SetActive(true);
}

void LoadingPanel::PostDisappear() {
    Object().MoveToLastSibling();
    // Left on until the disappear sequence is over, as the overlay still shows until then.
    if (tempCamera) tempCamera->Object().SetActive(false);
}

}  // namespace VelmoraGames
