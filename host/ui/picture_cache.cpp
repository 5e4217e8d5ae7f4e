#include "host/ui/picture_cache.h"

namespace host {

using namespace platform;

namespace {

constexpr float kLeastTexels = 16;
constexpr float kLargestFontSize = 256;
constexpr float kGreatestSpread = 0.5f;
constexpr float kSpreadStepsPerTexel = 2;

/// The length to give a picture that is shown at that many pixels. It is a power of the square root of two, so that
/// what grows in a tween needs few pictures, and 1.4 to 2 times too long, so that it stays sharp between pixels.
int TexelsFor(float pixels, float most) {
    const float texels = std::exp2(std::floor(2 * std::log2(pixels)) / 2 + 1);
    return static_cast<int>(std::max(std::min(std::max(texels, kLeastTexels), most), 1.0f));
}

}  // namespace

AtlasRegion PictureCache::Find(const Sprite& sprite, float pixelsPerUnit) {
    // One less, since the rasteriser rounds up.
    const float widest = (FlatBatch::kLargestPicture - 1) * std::min(sprite.size.x / sprite.size.y, 1.0f);
    const std::pair key(&sprite, TexelsFor(sprite.size.x * pixelsPerUnit, widest));
    if (const auto found = sprites.find(key); found != sprites.end() && found->second.sprite)
        return found->second.region;

    const AtlasRegion region = Store(Rasterize(sprite, key.second));
    sprites[key] = {sprite, region};
    return region;
}

StoredGlyph PictureCache::Find(Letter letter, float pixelsPerFontSize, float spread) {
    const int fontSize = TexelsFor(pixelsPerFontSize, kLargestFontSize);
    const auto spreadSteps =
        static_cast<int>(std::round(std::min(spread, kGreatestSpread) * fontSize * kSpreadStepsPerTexel));
    const std::tuple key(letter.code, letter.isBold, fontSize, spreadSteps);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const Glyph glyph = typeface.Draw(letter, fontSize, spreadSteps / kSpreadStepsPerTexel);
    const Vec2 topRight = glyph.bottomLeft + Vec2(glyph.picture.width, glyph.picture.height);
    const StoredGlyph stored{Store(glyph.picture), glyph.bottomLeft / Vec2(fontSize), topRight / Vec2(fontSize)};
    glyphs[key] = stored;
    return stored;
}

AtlasRegion PictureCache::Store(const Bitmap& picture) {
    const int generation = batch.AtlasGeneration();
    const AtlasRegion region = batch.Store(picture);
    if (batch.AtlasGeneration() != generation) {
        sprites.clear();
        glyphs.clear();
    }
    return region;
}

}  // namespace host
