#pragma once

#include <map>
#include <tuple>

#include "host/gl/flat_batch.h"
#include "host/ui/typeface.h"

namespace host {

/// A letter in the atlas. Its corners are fractions of the font size, from the pen.
struct StoredGlyph {
    AtlasRegion region;
    platform::Vec2 bottomLeft;
    platform::Vec2 topRight;
};

/// Makes the pictures of sprites and letters, sharp at the size they are shown, and keeps them in a batch's atlas.
/// An answer holds until the next question.
class PictureCache {
public:
    PictureCache(FlatBatch& batch, Typeface& typeface) : batch(batch), typeface(typeface) {}

    AtlasRegion Find(const platform::Sprite& sprite, float pixelsPerUnit);
    /// `spread` thickens the letter, by that fraction of the font size.
    StoredGlyph Find(Letter letter, float pixelsPerFontSize, float spread);

private:
    struct StoredSprite {
        platform::Ref<const platform::Sprite> sprite;  ///< Tells it from a later one at the same address.
        AtlasRegion region;
    };

    /// Forgets every picture if the atlas had to make room.
    AtlasRegion Store(const Bitmap& picture);

    FlatBatch& batch;
    Typeface& typeface;
    std::map<std::pair<const platform::Sprite*, int>, StoredSprite> sprites;  ///< By width.
    std::map<std::tuple<char32_t, bool, int, int>, StoredGlyph> glyphs;       ///< By size and spread.
};

}  // namespace host
