#pragma once

#include <filesystem>

namespace host {

/// The place of that save file in the user's data folder; empty when there is no such folder and none can be made.
std::filesystem::path DefaultSaveFile(const std::filesystem::path& name);

/// The nearest folder "assets" beside the running program or above it. Throws `HostError` when there is none.
std::filesystem::path FindAssetsDir();

}  // namespace host
