#pragma once

#include <memory>

#include "host/bitmap.h"

namespace host {

struct Letter {
    char32_t code = 0;
    bool isBold = false;
};

/// A letter's picture, white on clear.
struct Glyph {
    Bitmap picture;
    platform::Vec2 bottomLeft;  ///< In pixels from the pen, which is on the baseline.
};

/// The game's one typeface. Its measures are fractions of the font size.
class Typeface {
public:
    /// Throws `HostError` when its files are missing.
    Typeface();
    ~Typeface();

    float CapHeight() const;
    /// How far the pen moves from `letter` to the `next` one, or to the end of the line when that is 0.
    float Advance(Letter letter, char32_t next);
    /// The letter at a font size in pixels, thickened all round by `spread` pixels.
    Glyph Draw(Letter letter, int fontSize, float spread);

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts;
};

}  // namespace host
