#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool isBold = false;
    bool isItalic = false;

    bool operator==(const TextRun&) const = default;
};

/// Splits `text` at its tags. What is not a known tag stays as text.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace platform
