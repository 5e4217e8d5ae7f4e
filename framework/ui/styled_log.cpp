/*
 * Turns compact mark-up into one rich-text log entry. Each segment is split at its colons; its
 * word may be swapped for an emoticon, is then wrapped in colour tags and last in a style tag, and
 * the results are joined. Colour and style each search all the parts for the first one they know,
 * so the options may come in any order and unknown ones are ignored.
 */
#include "framework/ui/styled_log.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/log.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr std::size_t kMaxParts = 4;
constexpr std::string_view kRainbow = "rainbow";

// Cuts from the right and inserts at the front, so "hello:red:b" yields "b", "red", "hello" and
// ends up in reading order. The result is never empty: a segment without a colon, even an empty
// one, is a single part, which is why Log may call front().
std::vector<std::string_view> PartsOf(std::string_view segment) {
    std::vector<std::string_view> parts;
    while (parts.size() < kMaxParts) {
        const std::size_t colon = segment.rfind(':');
        parts.insert(parts.begin(), colon == std::string_view::npos ? segment : segment.substr(colon + 1));
        if (colon == std::string_view::npos) break;
        segment = segment.substr(0, colon);
    }
    return parts;
}

/// The first of `groups` that `accept` does not answer with the empty text.
std::string FirstAccepted(SegmentParts groups, std::string (*accept)(std::string_view)) {
    for (const std::string_view group : groups) {
        if (std::string value = accept(group); !value.empty()) return value;
    }
    return {};
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("{}{}{}", FontColor::ConvertToHtml(color), text, FontColor::Suffix);
}

// The match is exact, including case. The pointer leads into the constant table; null means that
// the name is unknown.
const FontColor::NamedColor* Named(std::string_view name) {
    const auto found = std::ranges::find(FontColor::Colors, name, &FontColor::NamedColor::name);
    return found != FontColor::Colors.end() ? &*found : nullptr;
}

/// In bytes, of the UTF-8 character that `text` begins with.
std::size_t FirstCharacterSize(std::string_view text) {
    // UTF-8 continuation bytes have 10 as their top two bits. For the bytes C3 A9, A9 masked with
    // C0 gives 80, so the size is 2. Starting at 1 makes even a stray continuation byte count as a
    // character, so the rainbow loop always advances.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    return size;
}

std::string InRainbowColors(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; !text.empty(); ++i) {
        const std::size_t size = FirstCharacterSize(text);
        // Colours whole characters, since a tag between the bytes of one would break its encoding.
        // Blanks use up a colour too, and with six colours the seventh character is red again.
        result += Colored(text.substr(0, size), FontColor::RainBowColors[i % FontColor::RainBowColors.size()].color);
        text.remove_prefix(size);
    }
    return result;
}

}  // namespace

const std::map<std::string_view, std::string_view> Emoji::Emojis{
    {"love", "\u2764"},
    {"sniper", "(\u3000-_･) ︻デ═一 ▸"},
    {"bug", "¯\\_(ツ)_/¯"},
};

const std::vector<FontColor::NamedColor> FontColor::Colors{
    {"red", {1, 0, 0, 1}},
    {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", StringEx::ToColor("#FFA500")},
    {"olive", StringEx::ToColor("#808000")},
    {"purple", StringEx::ToColor("#800080")},
    {"darkred", StringEx::ToColor("#8B0000")},
    {"darkgreen", StringEx::ToColor("#006400")},
    {"darkorange", StringEx::ToColor("#FF8C00")},
    {"gold", StringEx::ToColor("#FFD700")},
};

// Segments look names up in Colors alone, so "violet" and "lightblue" can't be asked for by name.
const std::vector<FontColor::NamedColor> FontColor::RainBowColors{
    {"red", {1, 0, 0, 1}},   {"orange", StringEx::ToColor("#FFA500")},    {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"green", {0, 1, 0, 1}}, {"lightblue", StringEx::ToColor("#0000FF")}, {"violet", StringEx::ToColor("#8B00FF")},
};

void VelmoraDebug::Log(std::string_view input) {
    std::string line;
    for (std::size_t end; (end = input.find(';')) != std::string_view::npos; input.remove_prefix(end + 1)) {
        const std::vector<std::string_view> parts = PartsOf(input.substr(0, end));
        const std::string word = Emoji::GetEmoji(parts.front(), parts.front());
        // "hello:red:b;" becomes <b><color=#FF0000>hello</color></b>. The word is itself among the
        // parts searched, so "red;" comes out in red.
        line += FontStyle::GetStyledText(FontColor::GetColorfulText(word, parts), parts);
    }
    LogInfo(line);
}

std::string Emoji::GetEmoji(std::string_view text, std::string_view emoji) {
    while (emoji.starts_with(' ')) emoji.remove_prefix(1);
    while (emoji.ends_with(' ')) emoji.remove_suffix(1);
    const auto found = Emojis.find(emoji);
    if (found == Emojis.end()) return std::string(text);
    // The blanks all move to the front: " bug " gives two blanks, then the emoticon.
    return std::string(std::ranges::count(text, ' '), ' ').append(found->second);
}

std::string FontColor::GetPossibleValue(std::string_view value) {
    return std::string(Named(value) != nullptr || value == kRainbow ? value : "");
}

std::string FontColor::ConvertToHtml(Color color) {
    // Clamping keeps each channel to two digits. The table's yellow gives 255, 235 and 4, hence
    // <color=#FFEB04>; alpha is left out.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

std::string FontColor::GetColorfulText(std::string_view text, SegmentParts groups) {
    const std::string name = FirstAccepted(groups, GetPossibleValue);
    if (name.empty()) return std::string(text);
    // The rainbow has to be told apart first: it has no entry in Colors, so Named would return
    // null for it.
    return name == kRainbow ? InRainbowColors(text) : Colored(text, Named(name)->color);
}

std::string FontStyle::GetPossibleValue(std::string_view value) {
    return std::string(std::ranges::find(styles, value) != styles.end() ? value : "");
}

FontStyle::Tags FontStyle::ConvertToHtml(std::string_view format) {
    return {fmt::format("<{}>", format), fmt::format("</{}>", format)};
}

std::string FontStyle::GetStyledText(std::string_view text, SegmentParts groups) {
    const std::string style = FirstAccepted(groups, GetPossibleValue);
    if (style.empty()) return std::string(text);
    const Tags tags = ConvertToHtml(style);
    return fmt::format("{}{}{}", tags.opening, text, tags.closing);
}

Color StringEx::ToColor(std::string_view color) {
    if (color.starts_with('#')) color.remove_prefix(1);
    std::string digits(color);
    // Six digits carry no alpha, so full opacity is added: "FFA500" becomes "FFA500FF".
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    // A number too large for 32 bits also leaves rgba at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
    return Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

void Example::Test() {
    // The line break belongs to the last word, so it takes the rainbow's red and the "V" after it
    // is orange.
    VelmoraDebug::Log("Build :orange:b;and :red:b;defend:yellow:b;\nVelmora:rainbow:b;");
    VelmoraDebug::Log("sniper:orange:b; bug:green:b;");
}

}  // namespace VelmoraGames
