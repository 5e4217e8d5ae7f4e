#include "content/assets.h"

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
    const std::filesystem::path file = AssetFile(folder, name, extension);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) reference.Fail("there is no " + file.string());
    return name;
}

}  // namespace content
