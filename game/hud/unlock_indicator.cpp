/*
 * Points the player at a target with one of two markers: one that sits on the target while it is
 * in view, and one at the screen's border, with a turning arrow, while it is not. SetTarget merely
 * stores the target and scale; the frame update projects the target to pixels, then picks and
 * places the marker. The first marker becomes a child of the target, so it has to be brought back
 * under this object whenever it is hidden or the target goes away.
 */
#include "game/hud/unlock_indicator.h"

#include <cmath>

#include "game/hud/tutorial_manager.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"

using namespace platform;

namespace {

/// Game seconds since the application started.
constexpr double kWakeTime = 3.5;
/// Where it aims without a target.
const Vec3 kIdlePoint{3, 0, 3};
/// It never aims further than this to the left of the camera, or behind it.
constexpr float kCameraReach = 20;
/// From pointing down to pointing along +x.
constexpr float kArrowRestAngle = 90;

Vec2 ScreenSize() {
    return {Device().screenWidth, Device().screenHeight};
}

}  // namespace

/// Fetches the marker home when the target that it sits under is pooled or destroyed.
class UnlockIndicator::MarkerKeeper final : public Component {
public:
    explicit MarkerKeeper(UnlockIndicator& pointer) : pointer(pointer) {}

private:
    void WhenDisabled() override {
        // While it sits under a target the marker may outlive the indicator, so the reference is
        // tested first.
        if (pointer) pointer->HideMarker();
    }

    Ref<UnlockIndicator> pointer;
};

void UnlockIndicator::WhenCreated() {
    HideMarker();
    ShowBorderMarker(false);
    visibleIndicator->Object().Add<MarkerKeeper>(*this);
}

void UnlockIndicator::AtFirstFrame() {
    mainCam = Camera::Main();
    if (TutorialManager::HasCompletedTutorial()) Object().SetActive(false);
}

void UnlockIndicator::SetTarget(SceneObject* newTarget, Vec3 scale, bool /*lookAtCamera*/) {
    target = newTarget;
    indicatorScale = scale;
}

Vec3 UnlockIndicator::AimOnScreen() const {
    const Vec3 aim = target ? target->Position() : kIdlePoint;
    // Takes 20 off each axis, of which x and z are used. With the camera at z = 5 the limit is
    // -15, so a target at z = -40 is aimed at as if it stood at -15.
    const Vec3 limit = mainCam->Position() - kCameraReach;
    const Vec3 projected = mainCam->WorldToScreenPoint({std::max(aim.x, limit.x), aim.y, std::max(aim.z, limit.z)});
    if (projected.z >= 0) return projected;

    // Behind the camera the projection has mirrored it: undo that, and push it well off the screen.
    const Vec2 centre = ScreenSize() / 2.0f;
    const Vec3 outward = Direction(Vec3(Vec2(projected), 0), Vec3(centre, 0));
    // The screen's diagonal is far enough in any direction: about 2203 pixels from the centre at
    // 1080 by 1920. A point exactly at the centre gives no direction, so it is sent towards lower
    // y.
    const Vec2 away = centre + (outward != Vec3(0) ? Vec2(outward) : Vec2(0, -1)) * glm::length(ScreenSize());
    return {away, projected.z};
}

void UnlockIndicator::EachFrame() {
    if (Now() < kWakeTime || !mainCam) return;
    // A target lasts only while the flag is set; without one the aim falls back to kIdlePoint.
    if (!IsTutorialActive) target = nullptr;

    const Vec2 screen = ScreenSize();
    const Vec3 aim = AimOnScreen();
    const Vec2 point(aim);
    // A point within the border comes out unchanged, so any difference means out of view. With a
    // border of 100 and a width of 1080, x = 1200 becomes 980.
    const Vec2 clamped = glm::min(glm::max(point, Vec2(border)), screen - border);
    // With a threshold of 0.5, a height of 1920 and a border of 100, y has to lie between 100 and
    // 860.
    const bool isLowOnScreen = point.x > border && point.x < screen.x - border && point.y > border &&
                               point.y < VerticalThreshold * screen.y - border;
    const bool isOutOfView = clamped != point;
    if (!isLowOnScreen) TurnArrowToward(point);
    ShowBorderMarker(isOutOfView);

    if (isOutOfView) {
        unvisibleIndicator->Object().SetPosition({ScreenToUI(clamped), aim.z});
        HideMarker();
    } else if (!target || !target->IsActive()) {
        HideMarker();
    } else if (isLowOnScreen) {
        visibleIndicator->SetAnchors(Vec2(1));
        PutMarkerOnTarget(indicatorRotation);
    } else {
        PutMarkerOnTarget(0);
    }
}

void UnlockIndicator::PutMarkerOnTarget(float rotation) {
    SceneObject& marker = visibleIndicator->Object();
    // The parent comes first, because the pose and the anchored position set below are relative to
    // it.
    marker.SetParent(target, Keep::Local);
    marker.SetLocalPose({Vec3(0), Euler({0, 0, rotation}), indicatorScale});
    visibleIndicator->SetAnchoredPosition(Vec2(0));
    marker.SetActive(true);
}

void UnlockIndicator::HideMarker() {
    if (!visibleIndicator) return;
    visibleIndicator->Object().SetActive(false);
    visibleIndicator->Object().SetParent(&Object(), Keep::Local);
}

void UnlockIndicator::TurnArrowToward(Vec2 pixels) {
    SceneObject& arrow = unvisibleRotatableIndicator->Object();
    // The arrow's position is in UI units and has to be converted before it is subtracted from
    // pixels.
    const Vec2 toward = pixels - UIToScreen(Vec2(arrow.Position()));
    // The unturned arrow points down, so the rest angle is added: a target straight below gives
    // -90 + 90 = 0, and one along +x gives 0 + 90 = 90.
    arrow.SetRotation(Euler({0, 0, glm::degrees(std::atan2(toward.y, toward.x)) + kArrowRestAngle}));
}

void UnlockIndicator::ShowBorderMarker(bool isShown) {
    unvisibleIndicator->Object().SetActive(isShown);
    unvisibleRotatableIndicator->Object().SetActive(isShown);
}
