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
    /// The path, and where it leads when it is a link.
    std::string Describe() const;

    /// Nothing when there is no file yet. A damaged file is moved aside with a warning, and gives what of it can be
    /// read: nothing when it is not a JSON object, else all but the entries that are neither texts nor integers.
    /// A file that cannot be read at all gives nothing, with a warning, and is never written in this run.
    SavedValues Read();
    /// Whether the file on disk lacks what `Read` gave: it was not there, or was moved aside.
    bool NeedsWriting() const { return needsWriting; }
    /// On failure the old file stands as it was. Bytes that are not UTF-8 are written as the replacement character.
    /// A link stays a link, and is written through.
    [[nodiscard]] std::error_code Write(const SavedValues& values);
    /// Writes `values` to a new file beside this one, its name marked with `why`, and gives that name.
    [[nodiscard]] std::error_code WriteCopy(const SavedValues& values, std::string_view why,
                                            std::filesystem::path& copy) const;
    /// Whether a failure of `Write` stands for the rest of the run, whatever changes on disk.
    static bool LastsTheRun(const std::error_code& error);

private:
    /// Where the file really is. Links are followed afresh each time, since a drive may come and go.
    std::filesystem::path Target() const;
    bool IsLink() const;
    /// False for a name that ends in a folder, such as "saves/".
    bool NamesAFile() const;
    std::error_code MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);

    std::filesystem::path path;
    bool isDamaged = false;     ///< While set, what stands at the target must not be overwritten.
    bool missedTarget = false;  ///< The link led nowhere when read, so a file that appears there is not this run's.
    bool isUnreadable = false;  ///< It was there but could not be read, so writing it would lose what it holds.
    bool needsWriting = false;
};

}  // namespace platform
