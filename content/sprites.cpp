/*
 * Loads SVG pictures as sprites, parsing only the attributes of the root tag and passing the text
 * on whole. Constructing an SvgFile reads the file and that tag, after which `LoadSprite` queries
 * the attributes and checks size, border and pivot. The record is created last, so a picture that
 * fails a check leaves none behind.
 */
#include "content/sprites.h"

#include <map>
#include <sstream>

#include "content/assets.h"

using namespace platform;

namespace content {

namespace {

constexpr std::string_view kFolder = "sprites";
constexpr std::string_view kExtension = ".svg";

/// An SVG file and the attributes of its root element. The rest of it is the host's to read.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path) : file(std::move(path)), text(ReadAssetFile(file)) {
        if (text.empty()) Fail("cannot be read");
        ReadRootAttributes();
    }

    const std::string& Text() const { return text; }
    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }

    std::vector<float> Numbers(const std::string& attribute, std::size_t count) const {
        if (!Has(attribute)) Fail(attribute + ": is missing");
        std::string_view value = attributes.at(attribute);
        // "64px" is read as 64. Other units stay in the text and fail below as surplus characters.
        if (value.ends_with("px")) value.remove_suffix(2);

        std::istringstream stream{std::string(value)};
        std::vector<float> numbers(count);
        for (float& number : numbers) stream >> number;
        // Fails on too few numbers and on anything but white space after the last one, so "1,2" is
        // refused where two numbers are due; they must be separated by spaces.
        if (char extra = 0; !stream || stream >> extra) {
            Fail(attribute + (count == 1 ? ": must be a number" : ": must be " + std::to_string(count) + " numbers"));
        }
        return numbers;
    }

    float Number(const std::string& attribute) const { return Numbers(attribute, 1).front(); }

    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file.string() + ": " + problem); }

private:
    void ReadRootAttributes() {
        constexpr std::string_view kOpening = "<svg";
        const std::size_t start = text.find(kOpening);
        // The closing tag must follow the opening one, so a file that was cut short is refused,
        // and so is a root that closes itself.
        if (start == std::string::npos || text.find("</svg>", start) == std::string::npos) {
            Fail("is not a whole <svg> element");
        }
        std::istringstream tag(text.substr(start + kOpening.size()));
        // Each round takes one attribute: the name up to `=`, the quote mark, then the value up to
        // the same mark, so a value may contain `>` or the other kind of quote. If the text runs
        // out, `quote` stays 0 and the round fails, which ends the loop.
        while ((tag >> std::ws).peek() != '>') {
            std::string name;
            char quote = 0;
            std::getline(tag, name, '=') >> quote;
            if (quote != '"' && quote != '\'') Fail("the <svg> tag is malformed");
            // Cutting the name at its first space lets `width = "64"` count as `width`.
            std::getline(tag, attributes[name.substr(0, name.find(' '))], quote);
        }
    }

    // Must stay declared before `text`, whose initialiser reads from it; members are initialised
    // in this order.
    std::filesystem::path file;
    std::string text;
    std::map<std::string, std::string> attributes;
};

}  // namespace

const Sprite* LoadSprite(const std::string& name) {
    if (const Sprite* loaded = Records().Find<Sprite>(name)) return loaded;
    const SvgFile svg(AssetFile(kFolder, name, kExtension));

    const Vec2 size{svg.Number("width"), svg.Number("height")};
    const float shorterSide = std::min(size.x, size.y);
    if (shorterSide <= 0) svg.Fail("width and height must be above 0");
    const float border = svg.Has("data-border") ? svg.Number("data-border") : 0;
    // The border is taken from both sides, so a picture of 100 by 60 allows at most 30.
    if (border < 0 || 2 * border > shorterSide) svg.Fail("data-border: must be from 0 to half the shorter side");
    Vec2 pivot = size / 2.0f;
    if (svg.Has("data-pivot")) {
        const std::vector<float> fromTopLeft = svg.Numbers("data-pivot", 2);
        // The file counts y down from the top, the sprite up from the bottom: with a height of 60,
        // a y of 10 becomes 50.
        pivot = {fromTopLeft[0], size.y - fromTopLeft[1]};
    }

    Sprite& sprite = Records().Create<Sprite>(name);
    sprite.svg = svg.Text();
    sprite.size = size;
    sprite.pivot = pivot;
    sprite.border = border;
    return &sprite;
}

const Sprite* LoadSprite(const Json& reference) {
    return LoadSprite(AssetName(reference, kFolder, kExtension));
}

}  // namespace content
