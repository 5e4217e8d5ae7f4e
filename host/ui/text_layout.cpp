/*
 * Places the letters of a rich text in a rectangle. `Spell` turns the text into letters with
 * advances, `Wrap` groups them into lines, and `LayOut` repeats the wrapping at smaller font sizes
 * until `Fits` agrees, then sets the pens. Widths are fractions of the font size, so letters are
 * measured once however often the text shrinks.
 */
#include "host/ui/text_layout.h"

#include <bit>
#include <span>

#include "platform/ui/rich_text.h"

namespace host {

using namespace platform;

namespace {

/// As fractions of the font size.
constexpr float kLineSpacing = 1.12f;
constexpr float kLineHeight = 0.9f;

constexpr float kShrinkStep = 0.96f;
constexpr float kLeastShrink = 0.1f;

/// Widths are fractions of the font size.
struct Line {
    // Points into the vector that `Spell` returned, which must neither grow nor go away while the
    // lines are in use.
    std::span<PlacedLetter> letters;
    float width = 0;
};

/// Takes one character off the front of UTF-8 text.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte tell the length, and none means a single byte. For C3 A9
    // the length is 2, the lead keeps 3, and 3 * 64 + 0x29 gives 0xE9. Text that breaks off early
    // ends the loop.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    text.remove_prefix(1);
    for (int i = 1; i < length && !text.empty(); ++i) {
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<PlacedLetter> Spell(const std::string& richText, Typeface& typeface) {
    std::vector<PlacedLetter> letters;
    for (const TextRun& run : ParseRichText(richText)) {
        for (std::string_view rest = run.text; !rest.empty();) {
            letters.push_back({.letter = {TakeCode(rest), run.isBold}, .color = run.color, .isItalic = run.isItalic});
        }
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Spaces, line breaks and the end count as no neighbour, so a letter is not kerned against
        // them.
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].letter.code : 0;
        letters[i].advance = typeface.Advance(letters[i].letter, next > ' ' ? next : 0);
    }
    return letters;
}

/// A word that is too wide gets a line of its own, and is never split.
std::vector<Line> Wrap(std::span<PlacedLetter> letters, float greatestWidth) {
    std::vector<Line> lines(1);
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float gap = 0;
    float wordWidth = 0;
    // Runs one step past the end, where an imagined space closes the last word.
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        const char32_t code = i < letters.size() ? letters[i].letter.code : U' ';
        if (code != ' ' && code != '\n') {
            wordWidth += letters[i].advance;
            continue;
        }
        if (i > wordStart) {
            // With room for 10, a line of 6, a gap of 1 and a word of 4 make 11, so the word
            // starts a new line and the gap is dropped. An empty line takes any word, however
            // wide.
            if (!lines.back().letters.empty() && lines.back().width + gap + wordWidth > greatestWidth) {
                lines.emplace_back();
                lineStart = wordStart;
                gap = 0;
            }
            lines.back() = {letters.subspan(lineStart, i - lineStart), lines.back().width + gap + wordWidth};
            gap = wordWidth = 0;
        }
        wordStart = i + 1;
        if (code == '\n') {
            lines.emplace_back();
            lineStart = wordStart;
            gap = 0;
        } else if (i < letters.size()) {
            // Spaces wait in `gap` until another word joins the line, so those at its end do not
            // count towards its width.
            gap += letters[i].advance;
        }
    }
    return lines;
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    // `Wrap` returns at least one line, so the subtraction cannot wrap round.
    return (lines.size() - 1) * kLineSpacing + kLineHeight <= room.y &&
           std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.x; });
}

float SlackOnTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

TextLayout LayOut(const Text& text, Vec2 size, Typeface& typeface) {
    std::vector<PlacedLetter> letters = Spell(text.text, typeface);
    float fontSize = text.fontSize;
    std::vector<Line> lines = Wrap(letters, size.x / fontSize);
    // Gives up once the size is a tenth of the wanted one or less, after at most 57 steps; the
    // text may then still stick out.
    while (!Fits(lines, size / fontSize) && fontSize > kLeastShrink * text.fontSize) {
        fontSize *= kShrinkStep;
        lines = Wrap(letters, size.x / fontSize);
    }

    TextLayout layout{fontSize};
    // Centres the block from the top of the first line's capitals to the last baseline. With a
    // height of 100, a font size of 20 and capitals of 0.7, one line sits at (100 - 14) / 2 = 43.
    float baseline = (size.y + ((lines.size() - 1) * kLineSpacing - typeface.CapHeight()) * fontSize) / 2;
    for (const Line& line : lines) {
        float x = (size.x - line.width * fontSize) * SlackOnTheLeft(text.align);
        for (PlacedLetter& each : line.letters) {
            each.pen = {x, baseline};
            x += each.advance * fontSize;
            if (each.letter.code > ' ') layout.letters.push_back(each);
        }
        baseline -= kLineSpacing * fontSize;
    }
    return layout;
}

}  // namespace host
