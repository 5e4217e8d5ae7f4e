/*
 * Builds UI elements in layers: a Box becomes the rectangle of a new child, a graphic is added to
 * that child, and bars and buttons are put together from the simpler elements. Sprites are loaded
 * by name in one shared helper, and pills and plates then scale the sprite's border to suit their
 * size.
 */
#include "content/ui/widgets.h"

#include "content/sprites.h"
#include "framework/core/extensions.h"

using namespace platform;
using namespace VelmoraGames;

namespace content::ui {

namespace {

constexpr float kWorldUnitsPerUIUnit = 0.01f;
constexpr float kOutlinePerFontSize = 0.085f;
/// A plate that is narrower or lower than this gets a thinner rim.
constexpr float kFullPlateSize = 130;

// Fractions of the element's height.
constexpr float kBarRim = 0.14f;
constexpr float kButtonFontSize = 0.44f;
constexpr float kButtonIconSize = 0.6f;
constexpr float kButtonPadding = 0.2f;
constexpr float kButtonFaceLift = 0.04f;  ///< The plate's lower lip pushes its face up.

// Meaningful for a box of fixed size only; in a stretching box the size is what is added to the
// parent's.
float ShortSide(const Box& box) {
    return std::min(box.size.x, box.size.y);
}

Image& AddSprite(SceneObject& parent, const std::string& sprite, const Box& box, Color color) {
    auto& image = AddRect(parent, sprite, box).Add<Image>();
    image.sprite = LoadSprite(sprite);
    image.color = color;
    return image;
}

}  // namespace

UIRect& Place(SceneObject& object, const Box& box) {
    // An object that already has a rectangle keeps it and is merely placed anew. Anchors at
    // opposite corners make the size an addition to the parent's; anchors that coincide make it
    // the element's own.
    return VelmoraExtensions::GetOrAddComponent<UIRect>(object)
        .SetAnchors(box.stretches ? Vec2(0) : box.from, box.stretches ? Vec2(1) : box.from)
        .SetSizeDelta(box.size)
        .SetAnchoredPosition(box.at);
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Box& box) {
    return Place(parent.AddChild(std::move(name)), box).Object();
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Box& box, float spacing) {
    SceneObject& row = AddRect(parent, std::move(name), box);
    row.Add<RowLayout>().spacing = spacing;
    return row;
}

SceneObject& AddScreenCanvas(SceneObject& parent, std::string name, Order order) {
    SceneObject& root = AddRect(parent, std::move(name));
    root.Add<Canvas>().sortingOrder = static_cast<int>(order);
    root.Add<OpacityGroup>();
    return root;
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 localPosition, Vec2 size) {
    SceneObject& root = AddRect(parent, std::move(name), {.size = size});
    root.Add<Canvas>(CanvasSpace::World).facesCamera = true;
    root.Add<OpacityGroup>();
    root.SetLocalPosition(localPosition);
    root.SetLocalScale(kWorldUnitsPerUIUnit);
    return root;
}

Text& AddLabel(SceneObject& parent, std::string text, const Box& box, float fontSize, Color color) {
    auto& label = AddRect(parent, "Label", box).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.outlineColor = palette::kInk;
    label.outlineWidth = color == palette::kInk ? 0 : fontSize * kOutlinePerFontSize;
    return label;
}

Image& AddImage(SceneObject& parent, const std::string& sprite, const Box& box, Color color) {
    Image& image = AddSprite(parent, sprite, box, color);
    image.preserveAspect = true;
    return image;
}

Image& AddPill(SceneObject& parent, const Box& box, Color color, float radius) {
    Image& pill = AddSprite(parent, "ui/pill", box, color);
    // Scales the border until the corners have the wanted radius. Without a radius, a 260 by 88
    // box gets 44, half its short side. The sprite's own border is the divisor, so it must not be
    // zero.
    pill.borderScale = (radius > 0 ? radius : ShortSide(box) / 2) / pill.sprite->border;
    return pill;
}

Image& AddPlate(SceneObject& parent, const Box& box, Color color) {
    Image& plate = AddSprite(parent, "ui/plate", box, color);
    // A plate 104 high gets 104 / 130 = 0.8, and from 130 up the scale stays at 1. A stretching
    // box has no size to judge by, so its scale is left alone.
    if (!box.stretches) plate.borderScale = std::min(1.0f, ShortSide(box) / kFullPlateSize);
    return plate;
}

Image& AddBar(SceneObject& parent, const Box& box, Color color) {
    const float rim = box.size.y * kBarRim;
    // The rim comes from the height but is taken off all four sides: a 700 by 64 trough has a rim
    // of 8.96 and holds a bar of 682.08 by 46.08.
    Image& bar = AddPill(AddPill(parent, box, palette::kInk).Object(), {.size = box.size - 2 * rim}, color);
    bar.fill = ImageFill::Horizontal;
    return bar;
}

DefaultButton& AddButton(SceneObject& parent, const std::string& label, const Box& box, Color color,
                         const std::string& icon) {
    Image& plate = AddPlate(parent, box, color);
    plate.takesInput = true;
    SceneObject& object = plate.Object();
    object.name = label.empty() ? icon : label;

    const float height = box.size.y;
    const float lift = height * kButtonFaceLift;
    const float padding = height * kButtonPadding;
    const float iconSize = icon.empty() ? 0 : height * kButtonIconSize;
    if (!icon.empty()) {
        // Measured from the plate's centre. A labelled 480 by 180 button has an icon of 108 and a
        // padding of 36, so x = 36 + (108 - 480) / 2 = -150, and the icon starts 36 in from the
        // plate's left edge.
        const float x = label.empty() ? 0 : padding + (iconSize - box.size.x) / 2;
        AddImage(object, icon, {{x, lift}, Vec2(iconSize)});
    }
    if (!label.empty()) {
        // Half the icon's size goes into both the margin and the offset, so the label's left edge
        // gives way by the whole icon while its right edge stays put. On that same button the
        // label runs from -96, where the icon ends, to 204, which is 36 short of the right edge.
        AddLabel(object, label, Fill({padding + iconSize / 2, padding / 2}, {iconSize / 2, lift}),
                 height * kButtonFontSize);
    }
    object.Add<Button>();
    return object.Add<DefaultButton>();
}

}  // namespace content::ui
