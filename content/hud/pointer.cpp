#include <cmath>

#include "content/hud/parts.h"
#include "game/hud/unlock_indicator.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

constexpr float kArrowSize = 140;

/// Moves its object up and down for ever.
class Bobbing final : public Component {
private:
    static constexpr float kHeight = 36;
    static constexpr float kHalfPeriod = 0.4f;

    void WhenCreated() override {
        tween::LocalMoveY(Object(), Object().LocalPosition().y + kHeight, kHalfPeriod)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

/// Shows the pointer's marker as an arrow on the screen, where nothing can cover it, and keeps both arrows clear of the
/// status rows.
class PointerLayout final : public Component {
public:
    explicit PointerLayout(SceneObject& markerArrow) : markerArrow(markerArrow) {}

private:
    static constexpr float kBorder = 100;
    static constexpr float kClearOfTop = 520;

    int ExecutionOrder() const override { return kLateOrder; }

    void EachFrame() override {
        auto& pointer = *GetComponent<UnlockIndicator>();
        pointer.border = kBorder * PixelsPerUIUnit();
        const float highest = (kReferenceResolution.y + WindowSizeInUI().y) / 2 - kClearOfTop;

        SceneObject& edge = pointer.unvisibleIndicator->Object();
        edge.SetPosition({edge.Position().x, std::min(edge.Position().y, highest), 0});

        const SceneObject& marker = pointer.visibleIndicator->Object();
        markerArrow.SetActive(marker.IsActive());
        if (!marker.IsActive()) return;
        const Vec3 spot = SeenAt(marker.Position());
        markerArrow.SetPosition(spot);
        // A target that is high on the screen is pointed at from below.
        markerArrow.SetLocalRotation(Euler({0, 0, spot.y > highest ? 180 : 0}));
        // At their full range the scales would give one arrow that is lost and one that hides its target.
        markerArrow.SetLocalScale(std::sqrt(marker.LocalScale().x));
    }

    SceneObject& markerArrow;
};

/// An arrow that points down, with its middle `height` above the rectangle that is returned.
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
    root.Add<PointerLayout>(AddArrow(root, "Marker Arrow", 150));

    SceneObject& edge = AddRect(root, "Edge Marker", {});
    pointer.unvisibleIndicator = edge.GetComponent<UIRect>();
    pointer.unvisibleRotatableIndicator = AddArrow(edge, "Edge Arrow", -18).GetComponent<UIRect>();
}

}  // namespace content::hud
