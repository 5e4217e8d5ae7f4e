#pragma once

#include <functional>

#include "framework/core/base_service.h"
#include "platform/graphics/camera.h"
#include "platform/tween/ease.h"

namespace VelmoraGames {

/// Switches between the game's camera set-ups, moves the live one, and has the UI drawn over the world.
class CameraService final : public BaseService<CameraService> {
public:
    void Initialize() override;

    /// Found by their tags at first use; null when there is none.
    platform::Camera* GetMainCamera();
    platform::Camera* GetUICamera();
    void SetMainCamera(platform::Camera* camera) { mainCamera = camera; }
    void SetUICamera(platform::Camera* camera) { uiCamera = camera; }

    /// Puts a camera, or else the UI camera, on the main camera's stack.
    void SetOverlayCamera(platform::Camera* camera = nullptr, bool clearOverlayCameras = false);

    platform::VirtualCamera* ActiveVirtualCamera() const { return activeVirtualCamera; }
    void SetActiveCamera(platform::VirtualCamera* targetVirtualCamera);

    // Without a live set-up these do nothing, and `isComplete` is not called.
    void SetFov(int fovValue, float duration = 0, std::function<void()> isComplete = {});
    void MoveCamera(platform::Vec3 pos);
    void MoveCamera(platform::Vec3 pos, float duration, platform::Ease ease = platform::Ease::Linear,
                    std::function<void()> isComplete = {});
    void ShakeCamera(platform::Vec3 strength, float duration = 0.5f, int vibrato = 10, float randomness = 10,
                     platform::Ease ease = platform::Ease::Linear, std::function<void()> isComplete = {});

    platform::Ref<platform::VirtualCamera> GameReadyCamera;
    platform::Ref<platform::VirtualCamera> GamePlayCamera;
    platform::Ref<platform::VirtualCamera> GameWonCamera;
    platform::Ref<platform::VirtualCamera> GameFailCamera;

private:
    platform::Ref<platform::VirtualCamera> activeVirtualCamera;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Camera> uiCamera;
};

}  // namespace VelmoraGames
