#pragma once

#include <span>

#include "host/ui/picture_cache.h"
#include "host/ui/text_layout.h"
#include "host/world/view.h"
#include "platform/ui/draw_list.h"

namespace host {

/// Turns the UI's images and texts into polygons.
class UIRenderer {
public:
    explicit UIRenderer(FlatBatch& batch) : batch(batch) {}

    void DrawInWorld(std::span<const platform::UIDrawItem> items, const View& camera);
    void DrawOnScreen(std::span<const platform::UIDrawItem> items, platform::Vec2 screenSize);

private:
    /// `pixelsPerUnit` is the scale of the space that the item's transform leads to.
    void Draw(const platform::UIDrawItem& item, float pixelsPerUnit);
    void DrawImage(const platform::UIDrawItem& item, float pixelsPerOwnUnit);
    void DrawText(const platform::UIDrawItem& item, float pixelsPerOwnUnit);
    void DrawLetter(const platform::UIDrawItem& item, const PlacedLetter& letter, float fontSize,
                    const StoredGlyph& glyph, platform::Color color);

    FlatBatch& batch;
    Typeface typeface;
    PictureCache pictures{batch, typeface};
};

}  // namespace host
