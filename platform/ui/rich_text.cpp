/*
 * Cuts marked-up text into runs of one style. The parser consumes the text from its front and
 * offers a piece that begins with '<' and reaches the next '>' to the tag state, which counts open
 * bold and italic tags and stacks colours. A known tag starts a new run in the style now in force;
 * other characters join the last run one by one.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace platform {

namespace {

std::optional<Color> ColorOfTag(std::string_view tag) {
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::size_t kRgbDigits = 6;
    constexpr std::size_t kRgbaDigits = 8;
    if (!tag.starts_with(kOpening)) return std::nullopt;
    const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
    if (digits.size() != kRgbDigits && digits.size() != kRgbaDigits) return std::nullopt;

    unsigned hex = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so 12G456 ends early and its
    // tag stays text.
    if (std::from_chars(digits.data(), end, hex, 16).ptr != end) return std::nullopt;
    // Eight digits end in alpha: FF000080 gives the colour FF0000 with alpha 128 / 255, about 0.5.
    return digits.size() == kRgbDigits ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xFF) / 255);
}

/// The tags that are open at a point in a text.
class OpenTags {
public:
    /// Opens or closes `tag`, given with its brackets; false when it is not a known one.
    bool Apply(std::string_view tag) {
        if (tag == "<b>") {
            ++bold;
        } else if (tag == "</b>") {
            // A stray closing tag must not take the count below zero, or the next opening tag
            // would have no effect.
            bold = std::max(bold - 1, 0);
        } else if (tag == "<i>") {
            ++italic;
        } else if (tag == "</i>") {
            italic = std::max(italic - 1, 0);
        } else if (const std::optional<Color> color = ColorOfTag(tag)) {
            colors.push_back(*color);
        } else if (tag == "</color>") {
            if (!colors.empty()) colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    TextRun EmptyRun() const {
        TextRun run{.isBold = bold > 0, .isItalic = italic > 0};
        if (!colors.empty()) run.color = colors.back();
        return run;
    }

private:
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs(1);
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(text.substr(0, tagEnd + 1))) {
            runs.push_back(tags.EmptyRun());
            text.remove_prefix(tagEnd + 1);
        } else {
            runs.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    // Neighbouring tags leave empty runs: an x inside italic inside bold makes five runs, of which
    // one stays.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

}  // namespace platform
