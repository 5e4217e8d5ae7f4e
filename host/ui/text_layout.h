#pragma once

#include <optional>
#include <vector>

#include "host/ui/typeface.h"
#include "platform/ui/graphics.h"

namespace host {

struct PlacedLetter {
    Letter letter;
    std::optional<platform::Color> color;
    bool isItalic = false;
    float advance = 0;   ///< As a fraction of the font size.
    platform::Vec2 pen;  ///< On the baseline, from the rectangle's bottom left.
};

struct TextLayout {
    float fontSize = 0;  ///< After shrinking.
    std::vector<PlacedLetter> letters;
};

/// Wraps `text` between words, shrinks it until it fits a rectangle of that size, and centres its capitals vertically.
TextLayout LayOut(const platform::Text& text, platform::Vec2 size, Typeface& typeface);

}  // namespace host
