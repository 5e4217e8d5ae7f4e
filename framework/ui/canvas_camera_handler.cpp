#include "framework/ui/canvas_camera_handler.h"

#include "framework/core/camera_service.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"

using namespace platform;

namespace VelmoraGames {

Camera* CanvasCameraHandler::UICamera() {
    if (!uiCamera) {
        const std::vector<SceneObject*> tagged = Scenes().FindTagged("UICamera");
        if (!tagged.empty()) uiCamera = tagged.front()->GetComponent<Camera>();
    }
    return uiCamera;
}

void CanvasCameraHandler::WhenCreated() {
    auto* cameras = Velmora::GetService<CameraService>();
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->renderCamera = cameras != nullptr ? cameras->GetUICamera() : UICamera();
    }
}

}  // namespace VelmoraGames
