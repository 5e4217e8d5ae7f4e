#pragma once

#include "platform/scene/component.h"

namespace platform {

/// A rectangle of the UI, placed against its parent's. Its pivot is its object's position, so moving, turning or
/// scaling the object does the same to the rectangle. y is up.
class UIRect final : public Component {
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
    /// Fills the parent, less `margin` on each side.
    UIRect& Stretch(Vec2 margin = Vec2(0));

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    Vec2 Pivot() const;
    Vec2 SizeDelta() const;
    Vec2 AnchoredPosition() const;
    Vec2 Size() const;
};

/// Lines up the active children of its object from left to right, centred.
class RowLayout final : public Component {
public:
    float spacing = 0;
};

}  // namespace platform
