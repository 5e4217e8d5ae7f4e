#include "tools/playtest/options.h"

#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <glm/vector_relational.hpp>

#include "platform/random.h"

namespace playtest {

namespace {

/// Unlike `CLI::PositiveNumber`, this refuses "nan".
const CLI::Validator kAbove0(
    [](const std::string& text) {
        double number = 0;
        return CLI::detail::lexical_cast(text, number) && number > 0 ? "" : "must be a number above 0";
    },
    "POSITIVE");

/// Each side from 1 to this, in pixels.
constexpr int kLargestScreen = 8192;

std::optional<glm::ivec2> ParseScreen(const std::string& text) {
    glm::ivec2 size{0};
    char by = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &size.x, &by, &size.y, &rest) != 3 || by != 'x') return std::nullopt;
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

    Options options;
    CLI::App app("Plays Velmora Arena headless, by touch alone, and prints a line of JSON for each match.", "playtest");
    app.add_option("--player", options.player, "Who plays")
        ->required()
        ->check(CLI::IsMember({"builder", "idle", "monkey", "newcomer"}));
    // Read as the check reads it, since the parser would take a leading 0 for octal.
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& text) { options.seed = *platform::ParseSeed(text); }, "The random seed")
        ->type_name("UINT")
        ->default_str(std::to_string(options.seed))
        ->check([](const std::string& text) {
            return platform::ParseSeed(text) ? "" : "must be a whole number from 0 to 18446744073709551615";
        });
    app.add_option("--level", options.level, "The first level, from 1; beyond that the tutorial counts as done")
        ->check(CLI::PositiveNumber);
    app.add_option("--matches", options.matches, "How many to play, one after another")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--fps", options.fps, "Frames in a second of game time")
        ->check(CLI::Range(kLowestFps, kHighestFps))
        ->capture_default_str();
    app.add_option("--max-seconds", options.maxSeconds, "End the run after this much game time")->check(kAbove0);
    app.add_option("--save", options.saveFile, "A save file; without one the store is in memory")->type_name("FILE");
    app.add_option("--assets", options.assetsDir, "The assets folder")->type_name("DIR");
    app.add_option("--shots", options.shotsDir, "Draw pictures into this folder")->type_name("DIR");
    app.add_option("--shot-every", options.shotEvery, "Game seconds between pictures")
        ->check(kAbove0)
        ->capture_default_str();
    app.add_option("--pace", options.pace, "How many times as slowly as the quickest newcomer the newcomer plays")
        ->check(CLI::Validator(
            [](const std::string& text) {
                double pace = 0;
                return CLI::detail::lexical_cast(text, pace) && pace > 0 && std::isfinite(pace)
                           ? ""
                           : "must be a finite number above 0";
            },
            "PACE"))
        ->capture_default_str();
    std::string screen;
    app.add_option("--screen", screen, "The size, WxH in pixels, that the display is laid out for")
        ->check(CLI::Validator(
            [](const std::string& text) { return ParseScreen(text) ? std::string() : "expected WxH, such as 540x960"; },
            "WxH"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error));
    }
    if (!screen.empty()) options.screen = ParseScreen(screen);
    return options;
}

}  // namespace playtest
