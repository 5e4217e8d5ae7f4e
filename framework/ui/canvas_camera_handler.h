#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"

namespace VelmoraGames {

class CameraService;

/// Gives the UI root on its object the camera service's UI camera or, without that service, the camera tagged
/// "UICamera".
class CanvasCameraHandler final : public platform::Component {
public:
    /// Null when the registry has none.
    CameraService* GetCameraService();
    /// The camera on the object tagged "UICamera", if any.
    platform::Camera* UICamera();
    platform::Canvas* GetCanvas();

private:
    void WhenCreated() override;

    platform::Ref<CameraService> cameraService;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::Canvas> canvas;
};

}  // namespace VelmoraGames
