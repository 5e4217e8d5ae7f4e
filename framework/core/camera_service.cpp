/*
 * Switches one virtual camera at a time and animates it through tweens. Initialization stacks the
 * UI camera on the main camera, then enables the game-ready set-up; the main and UI cameras are
 * looked up when first needed and remembered. Field of view, movement and shake all act on
 * `activeVirtualCamera`, so `SetActiveCamera` has to come first. Completion callbacks of tweens
 * are tied to the service through `NotifyAtEnd`.
 */
#include "framework/core/camera_service.h"

#include "platform/tween/tween.h"

using namespace platform;

namespace VelmoraGames {

namespace {

/// Searches the scenes, because a service starts before the cameras beside it are running. Of several tagged objects,
/// the last one found or the first.
Camera* FindCamera(std::string_view tag, bool takesLast) {
    const std::vector<SceneObject*> tagged = Scenes().FindTagged(tag);
    if (tagged.empty()) return nullptr;
    return (takesLast ? tagged.back() : tagged.front())->GetComponent<Camera>();
}

void NotifyAtEnd(const Tween& tween, const Tracked& owner, std::function<void()> isComplete) {
    if (isComplete) tween.OnComplete(&owner, std::move(isComplete));
}

}  // namespace

void CameraService::Initialize() {
    SetOverlayCamera();
    SetActiveCamera(GameReadyCamera);
}

Camera* CameraService::GetMainCamera() {
    // A failed search stores null, so the next call searches again.
    if (!mainCamera) mainCamera = FindCamera("MainCamera", true);
    return mainCamera;
}

Camera* CameraService::GetUICamera() {
    if (!uiCamera) uiCamera = FindCamera("UICamera", false);
    return uiCamera;
}

void CameraService::SetOverlayCamera(Camera* camera, bool clearOverlayCameras) {
    // The call also fills `mainCamera`, which the stack is read from below.
    if (GetMainCamera() == nullptr) return;
    if (camera == nullptr) camera = GetUICamera();
    std::vector<Ref<Camera>>& stack = mainCamera->overlayStack;
    if (clearOverlayCameras) stack.clear();
    // A camera already on the stack is not added again, so repeated calls make no second entry.
    if (camera != nullptr && std::ranges::find(stack, camera, &Ref<Camera>::Get) == stack.end()) {
        stack.emplace_back(camera);
    }
}

void CameraService::SetActiveCamera(VirtualCamera* targetVirtualCamera) {
    if (targetVirtualCamera == nullptr) return;
    // Disabled before the new one is enabled, so passing the camera that is already live leaves it
    // enabled.
    if (activeVirtualCamera) activeVirtualCamera->SetEnabled(false);
    targetVirtualCamera->SetEnabled(true);
    activeVirtualCamera = targetVirtualCamera;
}

void CameraService::SetFov(int fovValue, float duration, std::function<void()> isComplete) {
    if (!activeVirtualCamera) return;
    const auto target = static_cast<float>(fovValue);
    // Into whichever set-up is live at that moment.
    const auto write = [this](float fieldOfView) {
        if (activeVirtualCamera) activeVirtualCamera->fieldOfView = fieldOfView;
    };
    // Without a tween the callback runs before this call returns.
    if (duration == 0) {
        write(target);
        if (isComplete) isComplete();
        return;
    }
    // From whichever set-up is live when the tween begins to play.
    const auto read = [this, target] { return activeVirtualCamera ? activeVirtualCamera->fieldOfView : target; };
    NotifyAtEnd(tween::Value(*this, read, target, duration, write), *this, std::move(isComplete));
}

void CameraService::MoveCamera(Vec3 pos) {
    if (activeVirtualCamera) activeVirtualCamera->Object().SetPosition(pos);
}

void CameraService::MoveCamera(Vec3 pos, float duration, Ease ease, std::function<void()> isComplete) {
    if (!activeVirtualCamera) return;
    // The object is picked here, so this tween stays with it if another set-up goes live, unlike
    // the one in `SetFov`.
    NotifyAtEnd(tween::Move(activeVirtualCamera->Object(), pos, duration).SetEase(ease), *this, std::move(isComplete));
}

void CameraService::ShakeCamera(Vec3 strength, float duration, int vibrato, float randomness, Ease ease,
                                std::function<void()> isComplete) {
    if (!activeVirtualCamera) return;
    const Tween shake = tween::ShakePosition(activeVirtualCamera->Object(), duration, {strength, vibrato, randomness});
    NotifyAtEnd(shake.SetEase(ease), *this, std::move(isComplete));
}

}  // namespace VelmoraGames
