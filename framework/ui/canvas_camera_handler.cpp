/*
 * Hands the canvas its render camera once, on creation. Each lookup keeps what it found in a
 * tracked reference, so a hit is reused and a miss is searched for again on the next call.
 */
#include "framework/ui/canvas_camera_handler.h"

#include "framework/core/camera_service.h"
#include "platform/scene/scene_manager.h"

using namespace platform;

namespace VelmoraGames {

CameraService* CanvasCameraHandler::GetCameraService() {
    if (!cameraService) cameraService = Velmora::GetService<CameraService>();
    return cameraService;
}

Camera* CanvasCameraHandler::UICamera() {
    if (!uiCamera) {
        const std::vector<SceneObject*> tagged = Scenes().FindTagged("UICamera");
        if (!tagged.empty()) uiCamera = tagged.front()->GetComponent<Camera>();
    }
    return uiCamera;
}

Canvas* CanvasCameraHandler::GetCanvas() {
    if (!canvas) canvas = GetComponent<Canvas>();
    return canvas;
}

void CanvasCameraHandler::WhenCreated() {
    // A null camera from the service is assigned as it is.
    auto* cameras = GetCameraService();
    if (auto* root = GetCanvas()) root->renderCamera = cameras != nullptr ? cameras->GetUICamera() : UICamera();
}

}  // namespace VelmoraGames
