#pragma once

#include "platform/graphics/camera.h"

namespace VelmoraGames {

/// Gives the UI root on its object the camera service's UI camera or, without that service, the camera tagged
/// "UICamera".
class CanvasCameraHandler final : public platform::Component {
public:
    /// The camera on the object tagged "UICamera", if any.
    platform::Camera* UICamera();

private:
    void WhenCreated() override;

    platform::Ref<platform::Camera> uiCamera;
};

}  // namespace VelmoraGames
