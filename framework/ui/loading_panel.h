#pragma once

#include "framework/ui/panel.h"
#include "platform/graphics/camera.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

/// The overlay behind which scenes are loaded.
class LoadingPanel final : public BasePanel {
public:
    /// Both show the settings' loading picture, the second in the settings' loading colour.
    platform::Ref<platform::Image> loadingImage;
    platform::Ref<platform::Image> coloredLoadingImage;
    /// If set, active only while the overlay shows.
    platform::Ref<platform::Camera> tempCamera;

private:
    void WhenEnabled() override;
    void PreAppear() override;
    void PostDisappear() override;
};

}  // namespace VelmoraGames
