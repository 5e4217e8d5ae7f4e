#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <variant>

namespace platform {

using SavedValue = std::variant<int, std::string>;
using SavedValues = std::map<std::string, SavedValue>;

/// One flat JSON object on disk, which is only ever replaced whole.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& file);

    const std::filesystem::path& Path() const { return path; }

    /// Nothing when there is no file yet. A damaged file gives nothing either, and is moved aside with a warning.
    SavedValues Read();
    /// On failure the old file stands as it was. Bytes that are not UTF-8 are written as the replacement character.
    [[nodiscard]] std::error_code Write(const SavedValues& values);

private:
    std::error_code MoveAside(const std::filesystem::path& newName);

    std::filesystem::path path;
    bool isDamaged = false;  ///< While set, what stands at `path` must not be overwritten.
};

}  // namespace platform
