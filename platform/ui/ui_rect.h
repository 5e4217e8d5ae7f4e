#pragma once

#include <limits>
#include <optional>

#include "platform/scene/roster.h"

namespace platform {

/// A rectangle of the UI, placed against its parent's. Its pivot is its object's position, so moving, turning or
/// scaling the object does the same to the rectangle. y is up. A parent without a rectangle counts as a point.
///
/// When the parent is resized, the anchored position stays. So it does under a new parent, unless the object's local
/// position was changed as well: a position given to the object always holds.
class UIRect final : public Rostered<UIRect> {
public:
    /// The anchors are fractions of the parent's rectangle. Changing them keeps the anchored position.
    UIRect& SetAnchors(Vec2 min, Vec2 max);
    UIRect& SetAnchors(Vec2 both) { return SetAnchors(both, both); }
    /// A fraction of this rectangle. Changing it keeps the anchored position.
    UIRect& SetPivot(Vec2 pivot);
    /// The size beyond what the anchors span; with both anchors in one point, simply the size.
    UIRect& SetSizeDelta(Vec2 size);
    /// The pivot's offset from the anchors.
    UIRect& SetAnchoredPosition(Vec2 position);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 Size() const;
    /// A point given as a fraction of this rectangle, in its object's own space.
    Vec2 PointAt(Vec2 fraction) const { return (fraction - pivot) * Size(); }

private:
    friend class Canvas;
    friend void LayOutUI();

    /// Before everything else, so that no hook sees a rectangle out of place.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void WhenEnabled() override;

    UIRect* ParentRect() const;
    bool FillsWindow() const;
    Vec2 AnchorPoint() const;
    bool WasMoved() const { return Vec2(Object().LocalPosition()) != placed.position; }

    template <class Change>
    UIRect& Reshape(Change change);
    void Place();
    void PlaceWithAncestors();
    void PlaceWithDescendants();
    void KeepInPlace(Vec2 windowSize);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 anchoredPosition{0};  ///< Out of date while `WasMoved`.

    /// How things stood when the object was last placed; it shows what has changed since.
    struct {
        Ref<SceneObject> parent;
        Vec2 position{0};
        Vec2 anchorPoint{0};
        std::optional<Vec2> windowSize;  ///< Only for a rectangle that fills the window.
    } placed;
};

/// Lines up the active children of its object from left to right, centred. Their scale takes no room.
class RowLayout final : public Rostered<RowLayout> {
public:
    float spacing = 0;

private:
    friend void LayOutUI();

    void Arrange();
};

/// Catches up with a resized window, new parents and changed rows. The engine calls it before input and before drawing.
void LayOutUI();

}  // namespace platform
