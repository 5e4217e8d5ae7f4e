// Draws a contact sheet of models with the game's renderer.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "content/assets.h"
#include "content/models.h"
#include "host/locations.h"
#include "tools/model_sheet/studio.h"

namespace {

constexpr int kColumnCount = 6;

struct Options {
    std::filesystem::path output;
    std::vector<std::string> models;
    std::string clip;
    std::string accent = "#3C9BFF";
    int size = 300;
    std::filesystem::path assetsDir;
};

// Returns what CLI11 expects of a check: an empty text accepts the value, any other is the error
// shown to the user. `DrawSheet` relies on this form when it cuts off the # and reads the rest as
// hexadecimal.
std::string CheckColor(const std::string& text) {
    const bool isColor =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    return isColor ? "" : "must be #RRGGBB";
}

// Fills the sheet row by row from the top left. It needs at least one picture, because the column
// count is a divisor.
host::Bitmap Arrange(const std::vector<host::Bitmap>& pictures, int size) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, kColumnCount);
    // Rounds the rows up: 8 pictures in 6 columns make (8 + 5) / 6 = 2 rows.
    host::Bitmap sheet(columns * size, (count + columns - 1) / columns * size);
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * size, i / columns * size);
    return sheet;
}

void DrawSheet(const Options& options) {
    // Must come before the studio, which sets up its scene in the current engine, and so also
    // outlives it.
    platform::Engine engine;
    content::SetAssetsDir(options.assetsDir.empty() ? host::FindAssetsDir() : options.assetsDir);
    tools::Studio studio(options.size, platform::Rgb(std::stoul(options.accent.substr(1), nullptr, 16)));
    for (const std::string& name : options.models) {
        if (options.clip.empty()) {
            studio.ShootViews(content::LoadModel(name));
        } else {
            // As many moments as the sheet has columns, so each model's clip fills one row.
            studio.ShootClip(content::LoadModel(name), options.clip, kColumnCount);
        }
    }
    Arrange(studio.Pictures(), options.size).SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws each model from the front and as the game sees it, or moments through one of its clips.");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("models", options.models, "Names such as characters/player")->required();
    app.add_option("--clip", options.clip, "The clip to show");
    app.add_option("--accent", options.accent, "The owner's colour")->check(CheckColor)->capture_default_str();
    app.add_option("--size", options.size, "The side of one picture, in pixels")
        ->check(CLI::Range(32, 2048))
        ->capture_default_str();
    app.add_option("--assets", options.assetsDir, "The assets folder");
    CLI11_PARSE(app, argc, argv);

    // An unknown clip, for one, arrives here as a runtime error; the sheet is saved last, so none
    // is written then.
    try {
        DrawSheet(options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "model_sheet: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
