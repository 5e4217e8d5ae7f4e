/*
 * Turns the command line into an Options value with CLI11. Options that are not given keep the
 * defaults of the struct, and the callbacks overwrite the rest while parsing. Numbers are bounded
 * by the host helpers, and the screen size by the two functions here, which serve both its check
 * and its conversion.
 */
#include "tools/playtest/options.h"

#include <CLI/CLI.hpp>
#include <glm/vector_relational.hpp>

#include "host/command_line.h"

namespace playtest {

namespace {

/// Each side from 1 to this, in pixels.
constexpr int kLargestScreen = 8192;
const std::string kScreenShape = "expected WxH, such as 540x960";
const std::string kScreenRange = fmt::format("each side must be from 1 to {} pixels", kLargestScreen);

/// Two whole numbers in decimal with an x between; a side too long to hold is only out of range.
bool IsScreenShaped(std::string_view text) {
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The split is at the first x, so in "1x2x3" the second part is "2x3" and fails the digit
    // test. "540x" fails on its empty side.
    const std::size_t by = text.find('x');
    return by != std::string_view::npos && isDigits(text.substr(0, by)) && isDigits(text.substr(by + 1));
}

std::optional<glm::ivec2> ParseScreen(std::string_view text) {
    if (!IsScreenShaped(text)) return std::nullopt;
    const std::size_t by = text.find('x');
    const auto width = host::ParseDecimal<int>(text.substr(0, by));
    const auto height = host::ParseDecimal<int>(text.substr(by + 1));
    // Only digits get this far, so a side such as 99999999999 fails for its size and is reported
    // as out of range.
    if (!width || !height) return std::nullopt;
    const glm::ivec2 size(*width, *height);
    // Both limits are inclusive: 8192x1 passes, while 0x960 and 8193x960 do not.
    if (glm::any(glm::lessThan(size, glm::ivec2(1))) || glm::any(glm::greaterThan(size, glm::ivec2(kLargestScreen)))) {
        return std::nullopt;
    }
    return size;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
    // The game's clock counts a longer frame as a tenth of a second.
    constexpr int kLowestFps = 10;
    constexpr int kHighestFps = 1000;
    constexpr int kMost = std::numeric_limits<int>::max();

    Options options;
    CLI::App app("Plays Velmora Arena headless, by touch alone, and prints a line of JSON for each match.", "playtest");
    // MakeScript in run.cpp chooses by these names and takes whatever it does not test for as the
    // monkey, so a new name needs a branch there too.
    app.add_option("--player", options.player, "Who plays")
        ->required()
        ->check(CLI::IsMember({"builder", "idle", "monkey", "newcomer"}));
    // default_str only sets what the help shows; the value itself comes from the initialiser in
    // Options.
    host::AddWholeOption<std::uint64_t>(
        app, "--seed", [&](std::uint64_t seed) { options.seed = seed; }, "The random seed", 0)
        ->default_str(std::to_string(options.seed));
    // No default is shown, since an absent level stays empty and leaves the choice to the store.
    // Run stores the number less one, so 3 becomes 2.
    host::AddWholeOption<int>(
        app, "--level", [&](int level) { options.level = level; },
        "The first level, from 1; beyond that the tutorial counts as done", 1, kMost);
    host::AddWholeOption<int>(
        app, "--matches", [&](int matches) { options.matches = matches; }, "How many to play, one after another", 1,
        kMost)
        ->default_str(std::to_string(options.matches));
    host::AddWholeOption<int>(
        app, "--fps", [&](int fps) { options.fps = fps; }, "Frames in a second of game time", kLowestFps, kHighestFps)
        ->default_str(std::to_string(options.fps));
    host::AddPositiveOption(
        app, "--max-seconds", [&](double seconds) { options.maxSeconds = seconds; },
        "End the run after this much game time");
    // An empty path has a meaning for each of these three: no save file is opened, the assets
    // folder is searched for, and no pictures are drawn.
    app.add_option("--save", options.saveFile, "A save file; without one the store is in memory")->type_name("FILE");
    app.add_option("--assets", options.assetsDir, "The assets folder")->type_name("DIR");
    app.add_option("--shots", options.shotsDir, "Draw pictures into this folder")->type_name("DIR");
    host::AddPositiveOption(
        app, "--shot-every", [&](double seconds) { options.shotEvery = seconds; }, "Game seconds between pictures")
        ->default_str(fmt::format("{}", options.shotEvery));
    host::AddPositiveOption(
        app, "--pace", [&](double pace) { options.pace = pace; },
        "How many times as slowly as the quickest newcomer the newcomer plays")
        ->default_str(fmt::format("{}", options.pace));
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = ParseScreen(text); },
           "The size, WxH in pixels, that the display is laid out for")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 runs this check before the callback above, so a bad size ends the parse
                // and never leaves the screen silently unset. "540" gets the shape message,
                // "0x960" the range one.
                if (!IsScreenShaped(text)) return kScreenShape;
                return ParseScreen(text) ? std::string() : kScreenRange;
            },
            ""));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too; exit prints the fitting text and
        // returns 0 for help, or an error code.
        std::exit(app.exit(error));
    }
    return options;
}

}  // namespace playtest
