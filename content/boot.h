#pragma once

#include <filesystem>

namespace content {

struct BootOptions {
    std::filesystem::path assetsDir;
    /// Starts the framework's demonstration in place of the game.
    bool demo = false;
};

/// Loads and checks all assets, registers the scenes and begins loading the first. Throws `ContentError` on bad data.
void Boot(const BootOptions& options);

}  // namespace content
