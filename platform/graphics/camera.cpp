/*
 * Each frame the set-ups trail their targets first, and then each camera that follows them takes
 * the place and lens of the last one visited, gliding there when the live one changes. Matrices
 * are worked out at each call from the object's pose and the screen's size, so neither can go
 * stale.
 */
#include "platform/graphics/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/device/device.h"
#include "platform/tween/ease.h"

namespace platform {

namespace {

constexpr float kReferenceAspect = 9.0f / 16;
/// The part of the gap to its target that a set-up still has to close after its `followLag`.
constexpr float kGapAfterLag = 0.1f;
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 0.0001f;

Vec2 ScreenSize() {
    return glm::max(Vec2(Device().screenWidth, Device().screenHeight), 1.0f);
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEachRunning([&](Camera& camera) {
        if (camera.Object().tag == "MainCamera") main = &camera;
    });
    return main;
}

// The inverse of the object's place and rotation: the conjugate undoes a unit quaternion. The
// object's scale plays no part.
Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = ScreenSize().x / ScreenSize().y;
    // In a 9:21 window the half height grows by 21/16, which keeps the half width that a 9:16
    // window has.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kReferenceAspect / aspect);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
    const float depth = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
    return {(Vec2(clip) / depth + 1.0f) / 2.0f * ScreenSize(), clip.w};
}

void Camera::AdvanceAll() {
    VirtualCamera* newest = nullptr;
    VirtualCamera::ForEachRunning([&](VirtualCamera& setUp) {
        setUp.Trail();
        newest = &setUp;
    });
    if (newest == nullptr) return;
    ForEachRunning([&](Camera& camera) {
        if (camera.followsVirtualCameras) camera.Follow(*newest);
    });
}

void Camera::Follow(VirtualCamera& setUp) {
    if (live != &setUp) {
        // With no set-up to come from, as in a new scene, the camera cuts.
        blendTimeLeft = live ? blendTime : 0;
        // Starting from the camera's present shot keeps a switch in mid-glide from jumping.
        blendStart = {Position(), Object().Rotation(), fieldOfView};
        live = setUp;
    }
    blendTimeLeft = std::max(0.0f, blendTimeLeft - FrameTime());
    const float t = blendTime > 0 ? Evaluate(Ease::InOutSine, 1 - blendTimeLeft / blendTime) : 1;
    Object().SetPosition(glm::mix(blendStart.position, setUp.Position() + setUp.jolt, t));
    Object().SetRotation(glm::slerp(blendStart.rotation, setUp.Object().Rotation(), t));
    fieldOfView = std::lerp(blendStart.fieldOfView, setUp.fieldOfView, t);
}

void VirtualCamera::WhenEnabled() {
    Rostered::WhenEnabled();
    // Makes the next `Trail` go straight to its goal, not glide from where the set-up was before.
    followed = nullptr;
}

void VirtualCamera::Trail() {
    jolt = Vec3(0);
    if (follow) {
        const Vec3 goal = follow->Position() + followOffset;
        const bool isSameTarget = followed.Get() == follow.Get();
        // Read before the position is overwritten below; `Follow` adds it back, so a shake shows
        // but never builds up in the trail.
        if (isSameTarget) jolt = Position() - trailingPosition;
        // Independent of the frame rate: with a lag of 0.2, a frame of 0.1 s leaves about 0.32 of
        // the gap, and two leave 0.1.
        const float gapLeft = isSameTarget && followLag > 0 ? std::pow(kGapAfterLag, FrameTime() / followLag) : 0;
        Object().SetPosition(glm::mix(goal, trailingPosition, gapLeft));
        trailingPosition = Position();
    }
    followed = follow;
}

}  // namespace platform
