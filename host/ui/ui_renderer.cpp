/*
 * Turns UI items into coloured polygons and adds them to the shared batch. Both entry points begin
 * the batch with a matrix to clip space, then hand items to `Draw`, which drops those that cannot
 * show and chooses between image and text. The scale in pixels travels down with each item, so
 * that pictures are looked up for the size at which they will appear. Every corner ends in
 * `Place`, which applies the item's transform and opacity.
 */
#include "host/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/ui/image_geometry.h"

namespace host {

using namespace platform;

namespace {

constexpr float kItalicSlant = 0.2f;
/// World UI is drawn this much nearer, in clip space, so that it wins over a floor that it lies on.
constexpr float kDepthLead = 0.0005f;

// Takes the longer of the transform's first two axes, so an item stretched 2 by 3 counts as 3 and
// its pictures have enough pixels for the longer side.
float ScaleOf(const UIDrawItem& item) {
    return std::max(glm::length(Vec3(item.transform[0])), glm::length(Vec3(item.transform[1])));
}

FlatVertex Place(const UIDrawItem& item, Vec2 position, const AtlasRegion& region, Vec2 uv, Color color) {
    return {item.transform * Vec4(position, 0, 1), glm::mix(region.bottomLeft, region.topRight, uv),
            Color(Vec3(color), Clamp01(color.a * item.opacity))};
}

}  // namespace

void UIRenderer::DrawInWorld(std::span<const UIDrawItem> items, const View& camera) {
    Mat4 toClip = camera.WorldToClip();
    toClip[3].z -= kDepthLead;
    // Hiding is set for a whole batch, so the items on top need a pass of their own, and it comes
    // second to cover the rest.
    for (const bool onTop : {false, true}) {
        batch.Begin(toClip, onTop ? Hiding::None : Hiding::ByWorld);
        for (const UIDrawItem& item : items) {
            if (item.drawsOnTop != onTop) continue;
            const Vec3 center = item.transform * Vec4(item.size / 2.0f, 0, 1);
            if (camera.Sees(center, glm::length(item.size) * ScaleOf(item))) Draw(item, camera.PixelsPerUnit(center));
        }
    }
}

void UIRenderer::DrawOnScreen(std::span<const UIDrawItem> items, Vec2 screenSize) {
    Mat4 toClip = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y);
    toClip[2].z = 0;  // Nothing on the screen is too near or too far.
    batch.Begin(toClip, Hiding::None);
    for (const UIDrawItem& item : items) Draw(item, 1);
}

void UIRenderer::Draw(const UIDrawItem& item, float pixelsPerUnit) {
    const float pixelsPerOwnUnit = pixelsPerUnit * ScaleOf(item);
    const bool shows = pixelsPerOwnUnit > 0 && item.size.x > 0 && item.size.y > 0 && item.opacity > 0;
    if (!shows) return;
    if (item.image != nullptr) {
        DrawImage(item, pixelsPerOwnUnit);
    } else {
        // An item without an image must have a text, which is dereferenced unchecked.
        DrawText(item, pixelsPerOwnUnit);
    }
}

void UIRenderer::DrawImage(const UIDrawItem& item, float pixelsPerOwnUnit) {
    const Image& image = *item.image;
    if (image.color.a <= 0) return;
    const ImageGeometry geometry = CutOut(image, item.size);
    // Without a sprite, both corners of the region are the same white point, so every uv mixes to
    // it and only the image's colour shows.
    const AtlasRegion region = image.sprite != nullptr
                                   ? pictures.Find(*image.sprite, pixelsPerOwnUnit * geometry.spriteScale)
                                   : AtlasRegion{batch.WhiteUv(), batch.WhiteUv()};
    std::vector<FlatVertex> corners;
    for (const auto& polygon : geometry.polygons) {
        corners.clear();
        for (const auto& [position, uv] : polygon) corners.push_back(Place(item, position, region, uv, image.color));
        batch.Add(corners);
    }
}

void UIRenderer::DrawText(const UIDrawItem& item, float pixelsPerOwnUnit) {
    const Text& text = *item.text;
    if (text.color.a <= 0 || text.fontSize <= 0) return;
    const TextLayout layout = LayOut(text, item.size, typeface);
    const float pixels = layout.fontSize * pixelsPerOwnUnit;

    // All outlines go first, so that none covers a neighbouring letter.
    if (text.outlineWidth > 0) {
        const Color color(Vec3(text.outlineColor), text.outlineColor.a * text.color.a);
        for (const PlacedLetter& each : layout.letters) {
            // The width goes in as a share of the size asked for, not of the one laid out: 2 at
            // size 40 is 0.05.
            const StoredGlyph outline = pictures.Find(each.letter, pixels, text.outlineWidth / text.fontSize);
            DrawLetter(item, each, layout.fontSize, outline, color);
        }
    }
    for (const PlacedLetter& each : layout.letters) {
        // A letter's own colour still takes the text's alpha, so that the whole text fades
        // together.
        const Color color = each.color ? *each.color * Color(1, 1, 1, text.color.a) : text.color;
        DrawLetter(item, each, layout.fontSize, pictures.Find(each.letter, pixels, 0), color);
    }
}

void UIRenderer::DrawLetter(const UIDrawItem& item, const PlacedLetter& letter, float fontSize,
                            const StoredGlyph& glyph, Color color) {
    const auto corner = [&](Vec2 uv) {
        Vec2 offset = glm::mix(glyph.bottomLeft, glyph.topRight, uv);
        // Leaning about half the capitals' height keeps the letter centred: with a cap height of
        // 0.7, the baseline moves 0.07 left and the top 0.07 right.
        if (letter.isItalic) offset.x += kItalicSlant * (offset.y - typeface.CapHeight() / 2);
        return Place(item, letter.pen + offset * fontSize, glyph.region, uv, color);
    };
    batch.Add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace host
