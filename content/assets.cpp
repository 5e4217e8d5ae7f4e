/*
 * Keeps the assets folder in the engine and builds the paths of asset files from it. Names that
 * come from data files go through a check before they are used, and both the check and the path
 * need the folder to be set first.
 */
#include "content/assets.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine.h"

namespace content {

namespace {

struct AssetsDir {
    std::filesystem::path folder;
};

}  // namespace

void SetAssetsDir(std::filesystem::path folder) {
    platform::Engine::Get<AssetsDir>().folder = std::move(folder);
}

std::filesystem::path AssetFile(std::string_view folder, const std::string& name, std::string_view extension) {
    return platform::Engine::Get<AssetsDir>().folder / folder / (name + std::string(extension));
}

std::string AssetName(const Json& reference, std::string_view folder, std::string_view extension) {
    auto name = reference.As<std::string>();
    // Each kind of asset has a folder of its own, and what is not under it is not an asset of that kind.
    const std::filesystem::path relative(name);
    const std::filesystem::path up("..");
    // Subfolders are allowed, so "icons/app" passes, but "icons/../app" fails because each element
    // of the path is compared. An absolute name would replace the folder when the paths are
    // joined.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), up) != relative.end() ||
        name.find('\0') != std::string::npos) {
        reference.Fail(fmt::format("must name a file inside {}, not \"{}\"",
                                   (platform::Engine::Get<AssetsDir>().folder / folder).string(), Printable(name)));
    }
    const std::filesystem::path file = AssetFile(folder, name, extension);
    std::error_code ignored;
    // With an error code this gives false instead of throwing, so a file that cannot be examined
    // is reported as missing too.
    if (!std::filesystem::is_regular_file(file, ignored)) reference.Fail("there is no " + Printable(file.string()));
    return name;
}

}  // namespace content
