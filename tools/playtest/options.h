#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace playtest {

/// What the command line asks for.
struct Options {
    std::string player;
    std::uint64_t seed = 1;
    std::optional<int> level;  ///< As the player sees it, from 1. Without one, the store decides.
    int matches = 1;
    int fps = 60;
    std::optional<double> maxSeconds;
    std::filesystem::path saveFile;
    std::filesystem::path assetsDir;
    std::filesystem::path shotsDir;
    double shotEvery = 10;
    std::optional<glm::ivec2> screen;  ///< In pixels. Without one, the window's.
    double pace = 1;                   ///< How many times as slowly as the quickest newcomer the newcomer plays.
};

/// Ends the program when the command line is wrong, or asks for help.
Options ParseOptions(int argc, char** argv);

}  // namespace playtest
