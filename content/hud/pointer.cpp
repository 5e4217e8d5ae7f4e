#include <cmath>

#include "content/game/pads.h"
#include "content/hud/parts.h"
#include "game/arena/room.h"
#include "game/hud/unlock_indicator.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

constexpr float kArrowSize = 140;
/// From the bottom of the arrow's picture up to its tip.
constexpr float kTipInset = 3;
constexpr float kBobHeight = 36;
/// Seconds from one end of a bob or a pulse to the other.
constexpr float kHalfPeriod = 0.4f;

/// Moves its object up and down for ever, by `kBobHeight`.
class Bobbing final : public Component {
private:
    void WhenCreated() override {
        tween::LocalMoveY(Object(), Object().LocalPosition().y + kBobHeight, kHalfPeriod)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

/// Grows and shrinks its object for ever, about its own position. An arrow that pulses about its tip moves without
/// its tip ever leaving a target that is small on the screen, as a block seen from above is.
class Pulsing final : public Component {
private:
    static constexpr float kLargest = 1.2f;

    void WhenCreated() override {
        tween::Scale(Object(), kLargest, kHalfPeriod).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

/// Shows the pointer's marker as an arrow on the screen, where nothing can cover it, lights up the ring of a pad that
/// it marks, and keeps both arrows clear of the status rows and the caption.
class PointerLayout final : public Component {
public:
    explicit PointerLayout(SceneObject& markerArrow) : markerArrow(markerArrow) {}

private:
    static constexpr float kBorder = 100;
    /// Below the status rows and the lowest place of the caption; the edge marker never goes higher.
    static constexpr float kEdgeClearOfTop = 520;
    /// From the tip of the marker arrow to its other end at the largest: at the throw steps' scale, fully pulsed out.
    static constexpr float kLongestMarkerArrow = 200;
    /// Below all three status rows, where the caption stands at the bottom of the screen.
    static constexpr float kRowsClearOfTop = 420;

    int ExecutionOrder() const override { return kLateOrder; }

    void WhenEnabled() override { StartRoutine(FollowMarker()); }

    void EachFrame() override {
        auto& pointer = *GetComponent<UnlockIndicator>();
        pointer.border = kBorder * PixelsPerUIUnit();
        SceneObject& edge = pointer.unvisibleIndicator->Object();
        edge.SetPosition({edge.Position().x, std::min(edge.Position().y, Top() - kEdgeClearOfTop), edge.Position().z});
    }

    /// Once the target and the camera have moved in a frame, so that the arrow is drawn where the target is.
    Routine FollowMarker() {
        for (;;) {
            co_await EndOfFrame();
            PlaceMarkerArrow();
        }
    }

    void PlaceMarkerArrow() {
        const UnlockIndicator& pointer = *GetComponent<UnlockIndicator>();
        const SceneObject& marker = pointer.visibleIndicator->Object();
        // A step may have handed the pointer a new target since it looked, or the target may have gone: until the
        // pointer looks again, the marker would show what the player is no longer asked for.
        const bool isOnTarget = marker.IsActive() && marker.Parent() == pointer.GetTarget();
        markerArrow.SetActive(isOnTarget);
        Highlight(isOnTarget ? marker.Parent()->GetComponent<PadHighlight>() : nullptr);
        if (!isOnTarget) return;
        // The middle of a room far up the screen can lie behind the status rows or the caption; the room reaches
        // below them, so it is pointed at there.
        const float clearOfTop = IsCaptionOnTop() ? kEdgeClearOfTop : kRowsClearOfTop;
        Vec3 spot = SeenAt(marker.Position());
        if (marker.Parent()->GetComponent<RoomBase>() != nullptr) spot.y = std::min(spot.y, Top() - clearOfTop);
        markerArrow.SetPosition(spot);
        // An arrow that points down at a target so high would cover the caption or the rows, so it points up; the tip
        // stays on the target either way. Pointing down, it hides less of what lies in front of its target.
        markerArrow.SetLocalRotation(Euler({0, 0, spot.y > Top() - clearOfTop - kLongestMarkerArrow ? 180 : 0}));
        // At their full range the scales would give one arrow that is lost and one that hides its target.
        markerArrow.SetLocalScale(std::sqrt(marker.LocalScale().x));
    }

    /// The top of the window, on the screen UI.
    static float Top() { return (kReferenceResolution.y + WindowSizeInUI().y) / 2; }

    void WhenDisabled() override { Highlight(nullptr); }

    void Highlight(PadHighlight* pad) {
        if (pad == lit.Get()) return;
        if (lit) lit->SetLit(false);
        lit = pad;
        if (pad != nullptr) pad->SetLit(true);
    }

    SceneObject& markerArrow;
    Ref<PadHighlight> lit;
};

/// An arrow that points down and bobs, its picture's middle `height` above the rectangle that is returned.
SceneObject& AddBobbingArrow(SceneObject& parent, std::string name, float height) {
    SceneObject& arrow = AddRect(parent, std::move(name), {});
    AddImage(arrow, "hud/arrow", {{0, height}, Vec2(kArrowSize)}).Object().Add<Bobbing>();
    return arrow;
}

/// An arrow that points down with its tip on the rectangle that is returned, and pulses about it.
SceneObject& AddPulsingArrow(SceneObject& parent, std::string name) {
    SceneObject& arrow = AddRect(parent, std::move(name), {});
    SceneObject& pulse = AddRect(arrow, "Pulse", {});
    pulse.Add<Pulsing>();
    AddImage(pulse, "hud/arrow", {{0, kArrowSize / 2 - kTipInset}, Vec2(kArrowSize)});
    return arrow;
}

}  // namespace

void AddPointer(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Pointer");
    auto& pointer = root.Add<UnlockIndicator>();
    pointer.visibleIndicator = AddRect(root, "Marker", {}).GetComponent<UIRect>();
    root.Add<PointerLayout>(AddPulsingArrow(root, "Marker Arrow"));

    SceneObject& edge = AddRect(root, "Edge Marker", {});
    pointer.unvisibleIndicator = edge.GetComponent<UIRect>();
    pointer.unvisibleRotatableIndicator = AddBobbingArrow(edge, "Edge Arrow", -18).GetComponent<UIRect>();
}

}  // namespace content::hud
