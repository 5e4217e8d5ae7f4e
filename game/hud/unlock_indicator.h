#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/ui_rect.h"

/// The tutorial's pointer: a marker on its target while that is in view, and an arrow at the screen's edge otherwise.
class UnlockIndicator final : public platform::Component {
public:
    float border = 0;  ///< Pixels.
    /// While it shows it is a child of the target, so it comes home before that can take it along.
    platform::Ref<platform::UIRect> visibleIndicator;
    platform::UIRect* unvisibleIndicator = nullptr;
    platform::UIRect* unvisibleRotatableIndicator = nullptr;  ///< Points down at rest.
    float indicatorRotation = -90;
    /// The fraction of the screen's height above which the marker is not turned.
    float VerticalThreshold = 0.4f;
    bool IsTutorialActive = false;

    void SetTarget(platform::SceneObject* newTarget, platform::Vec3 scale, bool lookAtCamera);
    void SetTarget(platform::SceneObject* /*newTarget*/) {}
    platform::SceneObject* GetTarget() const { return target; }
    /// The marker's scale on its target, given with the target.
    platform::Vec3 MarkerScale() const { return indicatorScale; }
    void SetAnchorPoint() { visibleIndicator->SetPivot(platform::Vec2(-0.5f)); }

private:
    class MarkerKeeper;

    void WhenCreated() override;
    void AtFirstFrame() override;
    void EachFrame() override;
    void WhenDisabled() override { HideMarker(); }

    /// x and y in pixels, and may lie far outside the screen; z is the depth.
    platform::Vec3 AimOnScreen() const;
    void PutMarkerOnTarget(float rotation);
    void HideMarker();
    void TurnArrowToward(platform::Vec2 pixels);
    void ShowBorderMarker(bool isShown);

    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::Camera> mainCam;
    platform::Vec3 indicatorScale{0};
};
