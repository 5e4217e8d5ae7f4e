#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace VelmoraGames {

/// The parts of one segment of mark-up: its word, and up to three more.
using SegmentParts = std::span<const std::string_view>;

namespace VelmoraDebug {

/// Logs one line of rich text, from segments such as "hello:red:b;". A segment with more than four parts keeps its last
/// four, and what follows the last ";" is dropped.
void Log(std::string_view input);

}  // namespace VelmoraDebug

namespace Emoji {

/// The words that become emoticons; a word must match a key exactly.
extern const std::map<std::string_view, std::string_view> Emojis;

/// When `emoji`, less the blanks around it, names an emoticon: the blanks of `text`, then that. Otherwise `text`.
std::string GetEmoji(std::string_view text, std::string_view emoji);

}  // namespace Emoji

namespace FontColor {

inline constexpr std::string_view Suffix = "</color>";

struct NamedColor {
    std::string_view name;
    platform::Color color;
};

/// The colours that a segment may name.
extern const std::vector<NamedColor> Colors;
/// The colours that "rainbow" gives the characters in turn, from the first again after the last.
extern const std::vector<NamedColor> RainBowColors;

/// `value` if it names a colour or is "rainbow"; otherwise empty.
std::string GetPossibleValue(std::string_view value);
/// The colour's opening tag.
std::string ConvertToHtml(platform::Color color);
/// `text` in the colour that the first such part names.
std::string GetColorfulText(std::string_view text, SegmentParts groups);

}  // namespace FontColor

namespace FontStyle {

inline constexpr std::array<std::string_view, 2> styles{"b", "i"};

struct Tags {
    std::string opening;
    std::string closing;
};

/// `value` if it is "b" or "i"; otherwise empty.
std::string GetPossibleValue(std::string_view value);
Tags ConvertToHtml(std::string_view format);
/// `text` in the style that the first such part names.
std::string GetStyledText(std::string_view text, SegmentParts groups);

}  // namespace FontStyle

namespace StringEx {

/// Reads RRGGBB or RRGGBBAA, with or without a leading "#". What is no hexadecimal number gives transparent black.
platform::Color ToColor(std::string_view color);

}  // namespace StringEx

/// Shows off the styled log.
class Example final : public platform::Component {
public:
    void Test();
};

}  // namespace VelmoraGames
