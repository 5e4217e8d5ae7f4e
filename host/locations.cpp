/*
 * Finds the save file and the assets folder from paths that SDL allocates, which `TakePath` copies
 * and frees.
 */
#include "host/locations.h"

#include "host/host_error.h"
#include "host/sdl.h"

namespace host {

namespace {

/// Takes over a path that SDL made, or failed to make.
std::filesystem::path TakePath(char* text) {
    const SdlOwner<char, SDL_free> owner(text);
    return text != nullptr ? text : "";
}

}  // namespace

std::filesystem::path DefaultSaveFile(const std::filesystem::path& name) {
    const std::filesystem::path folder = TakePath(SDL_GetPrefPath(nullptr, "velmora-arena"));
    return folder.empty() ? folder : folder / name;
}

std::filesystem::path FindAssetsDir() {
    const std::filesystem::path home = TakePath(SDL_GetBasePath());
    // SDL ends the base path with a separator, so the first `parent_path` of `/opt/game/bin/` only
    // drops it and gives `/opt/game/bin`. The root has no relative path, so the climb ends there
    // without searching it.
    for (auto folder = home.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code unreadable;
        if (std::filesystem::is_directory(folder / "assets", unreadable)) return folder / "assets";
    }
    throw HostError("no assets folder in or above " + home.string() + "; name one with --assets");
}

}  // namespace host
