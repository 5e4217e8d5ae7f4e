#include "platform/device/save_file.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
    ~Descriptor() {
        if (IsOpen()) close(handle);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return handle >= 0; }
    int Handle() const { return handle; }

private:
    static constexpr mode_t kPermissions = 0666;

    int handle;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<SavedValues> Decode(const std::string& text) {
    // The parser would take a zero byte for the end, and overlook what follows.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    // Parsing and freeing do not recurse, whatever the depth. Copying would.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    SavedValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            values[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

std::string Encode(const SavedValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    constexpr int kIndent = 2;
    return json.dump(kIndent, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::error_code WriteNewFile(const fs::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return LastError();
    while (!text.empty()) {
        const ssize_t written = write(file.Handle(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.Handle()) == 0 ? std::error_code() : LastError();
}

std::error_code ReplaceAtomically(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Two running games take turns, so one name does for the draft and killed runs leave no pile of them.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return LastError();
    flock(folder.Handle(), LOCK_EX);
    const fs::path draft = path.string() + ".tmp";
    unlink(draft.c_str());

    error = WriteNewFile(draft, text);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
    } else {
        fsync(folder.Handle());
    }
    return error;
}

fs::path UnusedNameBeside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

/// Where `file` really is, so that a link to it is followed and not replaced.
fs::path Resolved(const fs::path& file) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, error), error);
    return error ? file : resolved;
}

}  // namespace

SaveFile::SaveFile(const fs::path& file) : path(Resolved(file)) {}

SavedValues SaveFile::Read() {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return {};
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    if (auto values = Decode(text.str())) return std::move(*values);

    isDamaged = true;
    const fs::path newName = UnusedNameBeside(path);
    const fs::path& keptAs = MoveAside(newName) ? path : newName;
    LogWarning(fmt::format("The save file is damaged or unreadable, so the game starts afresh. It is kept as {}",
                           keptAs.string()));
    return {};
}

std::error_code SaveFile::Write(const SavedValues& values) {
    std::error_code ignored;
    const fs::file_status standing = fs::status(path, ignored);
    if (fs::exists(standing)) {
        // Renaming would replace a device or a read-only file as readily as any other.
        if (fs::is_directory(standing)) return std::make_error_code(std::errc::is_a_directory);
        if (!fs::is_regular_file(standing)) return std::make_error_code(std::errc::not_supported);
        if (isDamaged) {
            if (const std::error_code error = MoveAside(UnusedNameBeside(path))) return error;
        } else if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            return LastError();
        }
    }
    const std::error_code error = ReplaceAtomically(path, Encode(values));
    if (!error) isDamaged = false;
    return error;
}

std::error_code SaveFile::MoveAside(const fs::path& newName) {
    std::error_code error;
    fs::rename(path, newName, error);
    if (!error) isDamaged = false;
    return error;
}

}  // namespace platform
