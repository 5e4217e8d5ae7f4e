/*
 * Measures and draws letters with SDL_ttf. `CapHeight` and `Advance` ask a font that stays at
 * `kMeasuringSize` and answer in fractions of the font size, so the answers suit any size. `Draw`
 * sets a second font to the wanted size, renders the letter and has `Thicken` spread its ink.
 * Advances are remembered for each weight and pair, but pictures are not, so every `Draw` renders
 * anew.
 */
#include "host/ui/typeface.h"

#include <array>
#include <map>
#include <string>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "host/host_error.h"
#include "host/sdl.h"

namespace host {

using namespace platform;

namespace {

/// Large, since the library measures in whole pixels.
constexpr int kMeasuringSize = 1000;
// White throughout, so that alpha alone carries the letter's shape; `Thicken` reads nothing else.
constexpr SDL_Color kInk{255, 255, 255, 255};

using Font = SdlOwner<TTF_Font, TTF_CloseFont>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

Font Open(std::string_view weight) {
    const std::string file = fmt::format("{}/LeagueSpartan-{}.otf", VELMORA_FONT_DIR, weight);
    Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) throw HostError("cannot read the font " + file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Between two bars, so that no letter's overhang counts.
int FencedWidth(TTF_Font* font, std::initializer_list<char32_t> codes) {
    std::vector<Uint16> text{'|'};
    for (const char32_t code : codes) {
        // Zero stands for no letter. It must be left out, since it would end the text before the
        // second bar.
        if (code != 0) text.push_back(static_cast<Uint16>(code));
    }
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

// Ink with a neighbour that is not fully opaque. Places outside the picture count as not opaque,
// so ink at its border is an edge too.
bool IsOnEdge(const Bitmap& picture, int x, int y) {
    const auto isSolid = [&](int atX, int atY) {
        return atX >= 0 && atY >= 0 && atX < picture.width && atY < picture.height && picture.At(atX, atY).a == 255;
    };
    return picture.At(x, y).a > 0 &&
           !(isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1));
}

/// Stamps a soft-edged disc on every pixel of the ink's edge, which gives round corners.
Bitmap Thicken(const Bitmap& ink, float spread, int margin) {
    Bitmap thick(ink.width + 2 * margin, ink.height + 2 * margin);
    std::ranges::fill(thick.pixels, Pixel(255, 255, 255, 0));
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const float coverage = ink.At(x, y).a / 255.0f;
            const int reach = spread > 0 && IsOnEdge(ink, x, y) ? margin : 0;
            // With a spread of 2, a full edge pixel gets a radius of 3: its disc is opaque up to a
            // distance of 2, half clear at 2.5 and gone at 3. Inner pixels have no reach and just
            // keep their own coverage.
            const float radius = reach > 0 ? spread + coverage : coverage;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    auto& alpha = thick.At(x + margin + dx, y + margin + dy).a;
                    if (alpha == 255) continue;
                    // Overlapping discs take the greater alpha instead of adding up, which would
                    // harden the soft edge.
                    alpha = std::max(alpha, static_cast<Uint8>(255 * Clamp01(radius - glm::length(Vec2(dx, dy)))));
                }
            }
        }
    }
    return thick;
}

}  // namespace

struct Typeface::Fonts {
    /// One weight. Changing a font's size empties its caches, so measuring has a font of its own.
    struct Weight {
        explicit Weight(std::string_view name) : measuring(Open(name)), drawing(Open(name)) {}

        Font measuring;
        Font drawing;
        std::map<std::pair<char32_t, char32_t>, float> advances;
    };

    Weight& Of(Letter letter) { return letter.isBold ? bold : regular; }

    // Must stay the first member: SDL_ttf has to be started before the weights open their fonts,
    // and may only quit after these are closed.
    FontLibrary library;
    Weight regular{"Bold"};
    Weight bold{"Black"};
};

Typeface::Typeface() : fonts(std::make_unique<Fonts>()) {}

Typeface::~Typeface() = default;

float Typeface::CapHeight() const {
    int top = 0;
    TTF_GlyphMetrics32(fonts->regular.measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringSize;
}

float Typeface::Advance(Letter letter, char32_t next) {
    Fonts::Weight& weight = fonts->Of(letter);
    // The key includes the next letter, since kerning makes the same letter's advance differ from
    // pair to pair.
    const auto [entry, isNew] = weight.advances.try_emplace({letter.code, next});
    if (isNew) {
        // The font's kerning shows only in the width of shaped text.
        TTF_Font* font = weight.measuring.get();
        // Taking away the width of the next letter between the bars leaves this letter's advance
        // with its kerning. If `|AV|` measures 1500 and `|V|` 900, the advance is 600, or 0.6 of
        // the font size.
        const int width = FencedWidth(font, {letter.code, next}) - FencedWidth(font, {next});
        entry->second = static_cast<float>(width) / kMeasuringSize;
    }
    return entry->second;
}

Glyph Typeface::Draw(Letter letter, int fontSize, float spread) {
    TTF_Font* font = fonts->Of(letter).drawing.get();
    TTF_SetFontSize(font, fontSize);
    const Surface surface(TTF_RenderGlyph32_Blended(font, letter.code, kInk));
    // A letter that cannot be rendered gets a picture of one pixel, so callers need not handle a
    // failure.
    if (!surface) return {Bitmap(1, 1), Vec2(0)};

    // The surface is a line of text, widened to the left and upward where the letter overhangs.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter.code, &left, nullptr, nullptr, &top, nullptr);
    // Relative to the pen, with y upward. The surface's top lies at the ascent, or at the letter's
    // top if that is higher, so an ascent of 70 and a height of 100 put the bottom at -30.
    const Vec2 bottomLeft(std::min(left, 0), std::max(top, TTF_FontAscent(font)) - surface->h);
    // A disc's radius is at most the spread plus one, so this margin holds all of it. The corner
    // moves out by as much, which keeps the ink in place at the pen.
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    return {Thicken(ToBitmap(*surface), spread, margin), bottomLeft - static_cast<float>(margin)};
}

}  // namespace host
