/*
 * Places UI rectangles against their parents and lines up rows. A rectangle remembers how it was
 * last placed, and comparing that record with the object's present parent and position and with
 * the window's size tells what to redo. The setters bring the ancestors up to date before they
 * change a value, then place the rectangle again. The layout pass settles the rectangles before
 * the rows.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/canvas.h"

namespace platform {

namespace {

const Vec2 kCentre{0.5f};

void MoveInPlane(SceneObject& object, Vec2 position) {
    const Vec3 current = object.LocalPosition();
    if (Vec2(current) != position) object.SetLocalPosition({position, current.z});
}

}  // namespace

template <class Change>
UIRect& UIRect::Reshape(Change change) {
    // Placing first turns a position given to the object into an anchored position against the old
    // anchors. The later pass goes down the tree because the children's anchor points depend on
    // this rectangle's size and pivot.
    PlaceWithAncestors();
    change();
    PlaceWithDescendants();
    return *this;
}

UIRect& UIRect::SetAnchors(Vec2 min, Vec2 max) {
    return Reshape([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

UIRect& UIRect::SetPivot(Vec2 newPivot) {
    return Reshape([&] { pivot = newPivot; });
}

UIRect& UIRect::SetSizeDelta(Vec2 size) {
    return Reshape([&] { sizeDelta = size; });
}

UIRect& UIRect::SetAnchoredPosition(Vec2 position) {
    // Without this, a pending move would make Place overwrite the new value with one worked out
    // from the object.
    PlaceWithAncestors();
    anchoredPosition = position;
    Place();
    return *this;
}

Vec2 UIRect::AnchoredPosition() const {
    if (!WasMoved() || FillsWindow()) return anchoredPosition;
    const bool hasSameParent = placed.parent == Object().Parent();
    // Under the same parent the remembered anchor point counts, even if the parent was resized
    // since: an object moved to x 30 with its anchor point at 10 gets 20.
    return Vec2(Object().LocalPosition()) - (hasSameParent ? placed.anchorPoint : AnchorPoint());
}

Vec2 UIRect::Size() const {
    if (FillsWindow()) return WindowSizeInUI();
    const UIRect* parent = anchorMin != anchorMax ? ParentRect() : nullptr;
    // Anchors from 0 to 1 in a parent 200 wide, with a delta of -20, give a width of 180.
    return parent != nullptr ? sizeDelta + (anchorMax - anchorMin) * parent->Size() : sizeDelta;
}

void UIRect::WhenEnabled() {
    Rostered::WhenEnabled();
    Place();
}

UIRect* UIRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetComponent<UIRect>() : nullptr;
}

bool UIRect::FillsWindow() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->FillsWindow();
}

Vec2 UIRect::AnchorPoint() const {
    const UIRect* parent = ParentRect();
    return parent != nullptr ? parent->PointAt(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2(0);
}

void UIRect::Place() {
    if (FillsWindow()) {
        placed.windowSize = WindowSizeInUI();
        Object().SetPosition({kReferenceResolution * kCentre - PointAt(kCentre), 0});
    } else {
        placed.windowSize.reset();
        // This comes before the anchor point is renewed, since a moved object's offset is measured
        // from the old one.
        anchoredPosition = AnchoredPosition();
        placed.anchorPoint = AnchorPoint();
        MoveInPlane(Object(), placed.anchorPoint + anchoredPosition);
    }
    placed.parent = Object().Parent();
    placed.position = Object().LocalPosition();
}

void UIRect::PlaceWithAncestors() {
    if (UIRect* parent = ParentRect()) parent->PlaceWithAncestors();
    Place();
}

void UIRect::PlaceWithDescendants() {
    Place();
    for (const auto& child : Object().Children()) {
        if (auto* rect = child->GetComponent<UIRect>()) rect->PlaceWithDescendants();
    }
}

void UIRect::KeepInPlace(Vec2 windowSize) {
    if (placed.parent != Object().Parent() || (placed.windowSize && *placed.windowSize != windowSize)) {
        PlaceWithDescendants();
    } else if (WasMoved()) {
        Place();
    }
}

void RowLayout::Arrange() {
    std::vector<const UIRect*> members;
    // Starting one spacing short leaves gaps just between members: three of width 100 with spacing
    // 10 make 320, so the first left edge is 160 left of the centre.
    float width = -spacing;
    for (const auto& child : Object().Children()) {
        if (const UIRect* rect = child->IsActiveSelf() ? child->GetComponent<UIRect>() : nullptr) {
            members.push_back(rect);
            width += rect->Size().x + spacing;
        }
    }

    const UIRect* row = GetComponent<UIRect>();
    Vec2 cursor = (row != nullptr ? row->PointAt(kCentre) : Vec2(0)) - Vec2(width / 2, 0);
    for (const UIRect* member : members) {
        MoveInPlane(member->Object(), cursor - member->PointAt({0, kCentre.y}));
        cursor.x += member->Size().x + spacing;
    }
}

void LayOutUI() {
    const Vec2 windowSize = WindowSizeInUI();
    UIRect::ForEachRunning([&](UIRect& rect) { rect.KeepInPlace(windowSize); });
    RowLayout::ForEachRunning([](RowLayout& row) { row.Arrange(); });
}

}  // namespace platform
