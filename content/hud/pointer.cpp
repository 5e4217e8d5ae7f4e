#include <cmath>

#include "content/game/pads.h"
#include "content/hud/parts.h"
#include "game/hud/unlock_indicator.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

constexpr float kArrowSize = 140;
/// From the bottom of the arrow's picture up to its tip.
constexpr float kTipInset = 3;
constexpr float kBobHeight = 36;

/// Moves its object up and down for ever, by `kBobHeight`.
class Bobbing final : public Component {
private:
    static constexpr float kHalfPeriod = 0.4f;

    void WhenCreated() override {
        tween::LocalMoveY(Object(), Object().LocalPosition().y + kBobHeight, kHalfPeriod)
            .SetLoops(kLoopForever, LoopType::Yoyo);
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
    /// A marker arrow that points down at a target higher than this would cover the caption, so it points up.
    static constexpr float kMarkerClearOfTop = kEdgeClearOfTop + kArrowSize + kBobHeight;

    int ExecutionOrder() const override { return kLateOrder; }

    void EachFrame() override {
        auto& pointer = *GetComponent<UnlockIndicator>();
        pointer.border = kBorder * PixelsPerUIUnit();
        const float top = (kReferenceResolution.y + WindowSizeInUI().y) / 2;

        SceneObject& edge = pointer.unvisibleIndicator->Object();
        edge.SetPosition({edge.Position().x, std::min(edge.Position().y, top - kEdgeClearOfTop), edge.Position().z});

        const SceneObject& marker = pointer.visibleIndicator->Object();
        markerArrow.SetActive(marker.IsActive());
        Highlight(marker.IsActive() ? marker.Parent()->GetComponent<PadHighlight>() : nullptr);
        if (!marker.IsActive()) return;
        const Vec3 spot = SeenAt(marker.Position());
        markerArrow.SetPosition(spot);
        // The tip stays on the target either way.
        markerArrow.SetLocalRotation(Euler({0, 0, spot.y > top - kMarkerClearOfTop ? 180 : 0}));
        // At their full range the scales would give one arrow that is lost and one that hides its target.
        markerArrow.SetLocalScale(std::sqrt(marker.LocalScale().x));
    }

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

/// An arrow that points down, its picture's middle `height` above the rectangle that is returned.
SceneObject& AddArrow(SceneObject& parent, std::string name, float height) {
    SceneObject& arrow = AddRect(parent, std::move(name), {});
    AddImage(arrow, "hud/arrow", {{0, height}, Vec2(kArrowSize)}).Object().Add<Bobbing>();
    return arrow;
}

}  // namespace

void AddPointer(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Pointer");
    auto& pointer = root.Add<UnlockIndicator>();
    pointer.visibleIndicator = AddRect(root, "Marker", {}).GetComponent<UIRect>();
    // Its tip bobs about the middle of the rectangle, which lies on the target.
    root.Add<PointerLayout>(AddArrow(root, "Marker Arrow", kArrowSize / 2 - kTipInset - kBobHeight / 2));

    SceneObject& edge = AddRect(root, "Edge Marker", {});
    pointer.unvisibleIndicator = edge.GetComponent<UIRect>();
    pointer.unvisibleRotatableIndicator = AddArrow(edge, "Edge Arrow", -18).GetComponent<UIRect>();
}

}  // namespace content::hud
