/*
 * Turns the command line into one set of options, then starts the engine, boots the content, opens
 * the save file and runs the frame loop until the host yields no more frames. Start-up and play
 * both run inside one try block, so a runtime error from either ends as a single message on the
 * error stream and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "content/boot.h"
#include "content/sprites.h"
#include "host/command_line.h"
#include "host/host.h"
#include "host/locations.h"
#include "platform/device/device.h"
#include "platform/device/key_value_store.h"
#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;
using host::AddWholeOption;

namespace {

struct Options {
    content::BootOptions boot;
    std::filesystem::path saveFile;
    // Drawn anew whenever Options is constructed, so the --seed option only has to overwrite it.
    std::uint64_t seed = std::random_device()();
};

void Play(Options options) {
    // An empty path counts as an option left out, here and for the save file.
    if (options.boot.assetsDir.empty()) options.boot.assetsDir = host::FindAssetsDir();
    // The demonstration wins levels too, which must not count as the player's progress.
    const char* saveName = options.boot.demo ? "demo.json" : "save.json";
    if (options.saveFile.empty()) options.saveFile = host::DefaultSaveFile(saveName);

    // Comes before Boot, which keeps the assets folder in the engine.
    Engine engine(options.seed);
    Device().version = VELMORA_VERSION;
    content::Boot(options.boot);
    // The icon can be loaded only after Boot has set the folder that asset names are resolved in.
    host::Host host(*content::LoadSprite("icons/app"));
    if (options.saveFile.empty()) {
        LogWarning("There is no data folder to save in, so progress will be lost; name a file with --save");
    } else {
        Store().Open(options.saveFile);
    }

    // Tests whether a time is present and not its value, so a frame of 0 seconds still steps and
    // draws.
    while (const std::optional<double> seconds = host.AwaitFrame()) {
        engine.Step(*seconds);
        host.Draw();
    }
    // Precedes the check for a lost display, so the save is made in that case as well.
    Store().Save();
    if (host.HasLostDisplay()) host::EndForLostDisplay();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Velmora Arena: claim a room, barricade it and outlast the rest.", "velmora-arena");
    app.set_version_flag("--version", "Velmora Arena " VELMORA_VERSION);
    app.add_flag("--demo", options.boot.demo, "Show the framework demonstration in place of the game");
    app.add_option("--save", options.saveFile, "The save file, if not the one in your data folder")->type_name("FILE");
    app.add_option("--assets", options.boot.assetsDir, "The assets folder")->type_name("DIR");
    AddWholeOption<std::uint64_t>(
        app, "--seed", [&](std::uint64_t seed) { options.seed = seed; },
        "The random seed; a new one each time if left out", 0);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("velmora-arena: ") + error.what() + "; try --help\n";
    });
    // On a bad argument, --help or --version this macro returns from main, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "velmora-arena: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
