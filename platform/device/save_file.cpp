#include "platform/device/save_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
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

/// `path`'s name followed by `suffix`, the name cut short at a whole character where the two would not fit a folder.
fs::path NameBeside(const fs::path& path, std::string_view suffix) {
    std::string name = path.filename().string();
    const std::size_t room = NAME_MAX - std::min<std::size_t>(suffix.size(), NAME_MAX);
    if (name.size() > room) {
        std::size_t end = room;
        // A UTF-8 character's later bytes all begin with the bits 10.
        constexpr unsigned kLaterByteMask = 0xC0;
        constexpr unsigned kLaterByte = 0x80;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & kLaterByteMask) == kLaterByte) --end;
        name.resize(end);
    }
    return path.parent_path() / (name + std::string(suffix));
}

/// Whether a failure to look at a file means that there is none, rather than one that is out of reach.
bool IsNotThere(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
           error == std::errc::filename_too_long || error == std::errc::too_many_symbolic_link_levels;
}

/// The whole file, or why it cannot be read.
std::error_code ReadWhole(const fs::path& path, std::string& text) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return LastError();
    constexpr std::size_t kChunk = 1 << 16;
    for (;;) {
        const std::size_t size = text.size();
        text.resize(size + kChunk);
        const ssize_t got = read(file.Handle(), text.data() + size, kChunk);
        text.resize(size + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got == 0) return {};
        if (got < 0 && errno != EINTR) return LastError();
    }
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// What a save file holds, and the entries of it that the store does not keep, each with the kind of its value.
struct Decoded {
    SavedValues values;
    std::vector<std::pair<std::string, std::string>> dropped;
};

std::optional<Decoded> Decode(const std::string& text) {
    // The parser would take a zero byte for the end, and overlook what follows.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    // Parsing and freeing do not recurse, whatever the depth. Copying or printing would.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    Decoded decoded;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            decoded.values[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            decoded.values[key] = value.get<int>();
        } else {
            decoded.dropped.emplace_back(key, value.is_number() ? "a number that is not a 32-bit integer"
                                                                : std::string("a value of type ") + value.type_name());
        }
    }
    return decoded;
}

std::string Encode(const SavedValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    constexpr int kIndent = 2;
    return json.dump(kIndent, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// Writes the whole text from the start of `file`, cutting off what stood there after it, and syncs it to disk.
std::error_code WriteWhole(const Descriptor& file, std::string_view text) {
    if (ftruncate(file.Handle(), 0) != 0) return LastError();
    while (!text.empty()) {
        const ssize_t written = write(file.Handle(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.Handle()) == 0 ? std::error_code() : LastError();
}

std::error_code WriteNewFile(const fs::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return LastError();
    return WriteWhole(file, text);
}

enum class Draft { kOurs, kMoved, kForeign };

/// Whether `file`, opened and locked, is a draft to write: still what stands at `path`, as a plain file whose contents
/// no other name shares.
Draft Judge(const Descriptor& file, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    if (fstat(file.Handle(), &opened) != 0 || lstat(path.c_str(), &named) != 0) return Draft::kMoved;
    if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) return Draft::kMoved;
    return S_ISREG(opened.st_mode) && opened.st_nlink == 1 ? Draft::kOurs : Draft::kForeign;
}

/// A link's folder is not made, since standing in for a drive that is not there would hide the real save.
std::error_code ReplaceAtomically(const fs::path& path, std::string_view text, bool makesFolder) {
    std::error_code error;
    if (makesFolder) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Two running games take turns at the draft, so one name does for it and killed runs leave no pile of them. The
    // draft carries the lock, since a folder may be written and searched but not read, and then it cannot be opened.
    const fs::path draft = NameBeside(path, ".tmp");
    for (bool hasCleared = false;;) {
        // Not blocking, in case a pipe stands in the draft's place.
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
        const std::error_code opening = file.IsOpen() ? std::error_code() : LastError();
        if (file.IsOpen()) {
            flock(file.Handle(), LOCK_EX);
            // The game that held the lock meanwhile may have put the draft in the save's place, or let it go. A
            // killed run's draft is taken over.
            const Draft judged = Judge(file, draft);
            if (judged == Draft::kMoved) continue;
            if (judged == Draft::kOurs) {
                error = WriteWhole(file, text);
                if (!error) fs::rename(draft, path, error);
                if (error) {
                    unlink(draft.c_str());
                    return error;
                }
                // Where the folder may be read; elsewhere the system does not let it be synced.
                const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
                if (folder.IsOpen()) fsync(folder.Handle());
                return {};
            }
        }
        // Something that is no draft stands in its place, such as a link, a folder, a pipe, a file that is not ours
        // to write or one whose contents another name shares. It is cleared once.
        const std::error_code refusal = opening ? opening : std::make_error_code(std::errc::file_exists);
        if (std::exchange(hasCleared, true) || !fs::remove(draft, error)) return refusal;
    }
}

fs::path UnusedNameBeside(const fs::path& path, std::string_view why) {
    for (int number = 1;; ++number) {
        fs::path name = NameBeside(path, fmt::format(".{}-{}", why, number));
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

/// What keeps the file from being written for the rest of the run, since writing would lose what it holds.
class SaveErrors : public std::error_category {
public:
    enum Code { kTargetCameBack = 1, kUnreadable };

    const char* name() const noexcept override { return "save file"; }
    std::string message(int code) const override {
        if (code == kUnreadable) {
            return "it could not be read when the game started, and is left as it is; make it readable and start the "
                   "game again to play from it";
        }
        return "the file it leads to has come back since the game started without it, and is left as it is; start "
               "the game again to play from it";
    }
};

const SaveErrors& SaveErrorCategory() {
    static const SaveErrors category;
    return category;
}

std::error_code SaveError(SaveErrors::Code code) {
    return {code, SaveErrorCategory()};
}

}  // namespace

SaveFile::SaveFile(const fs::path& file) {
    std::error_code error;
    path = fs::absolute(file, error);
    if (error) path = file;
}

bool SaveFile::LastsTheRun(const std::error_code& error) {
    return error.category() == SaveErrorCategory();
}

std::string SaveFile::Describe() const {
    return IsLink() ? fmt::format("{} (a link to {})", path.string(), Target().string()) : path.string();
}

bool SaveFile::IsLink() const {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

bool SaveFile::NamesAFile() const {
    const fs::path name = path.filename();
    return !name.empty() && name != "." && name != "..";
}

fs::path SaveFile::Target() const {
    // As many as the system itself follows.
    constexpr int kMostLinks = 40;
    fs::path target = path;
    for (int step = 0; step < kMostLinks; ++step) {
        std::error_code error;
        // The folder's own links come first, and a ".." then leaves the folder that they lead to, as the system has it.
        const fs::path folder = fs::canonical(target.parent_path(), error);
        // A folder that the system cannot reach either: opening the file will say why.
        if (error) return target;
        const fs::path file = folder / target.filename();
        if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
        const fs::path next = fs::read_symlink(file, error);
        if (error) return file;
        target = folder / next;
    }
    return target;
}

SavedValues SaveFile::Read() {
    if (!NamesAFile()) {
        needsWriting = true;
        return {};
    }
    const fs::path target = Target();
    std::string text;
    std::error_code error;
    const fs::file_status standing = fs::symlink_status(target, error);
    // The target is as far as the system follows links; one more is too many.
    if (fs::is_symlink(standing)) error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (fs::is_regular_file(standing)) {
        error = ReadWhole(target, text);
    } else if (!error || IsNotThere(error)) {
        needsWriting = true;
        std::error_code ignored;
        missedTarget = IsLink() && !fs::exists(fs::symlink_status(target, ignored));
        return {};
    }
    if (error) {
        // A drive that fails or a file that is not ours to read may still hold the player's progress.
        isUnreadable = true;
        LogWarning(
            fmt::format("Cannot read the save file {}: {}. The game starts afresh and leaves the file as it "
                        "is; make it readable and start the game again to play from it",
                        Describe(), error.message()));
        return {};
    }
    std::optional<Decoded> decoded = Decode(text);
    if (decoded && decoded->dropped.empty()) return std::move(decoded->values);

    isDamaged = true;
    needsWriting = true;
    const fs::path newName = UnusedNameBeside(target, "damaged");
    const fs::path& keptAs = MoveAside(target, newName) ? target : newName;
    if (!decoded) {
        LogWarning(fmt::format("The save file is damaged or unreadable, so the game starts afresh. It is kept as {}",
                               keptAs.string()));
        return {};
    }
    for (const auto& [key, kind] : decoded->dropped) {
        LogWarning(fmt::format("The save file's entry \"{}\" holds {}, which the game does not keep, so it is left out",
                               key, kind));
    }
    LogWarning(
        fmt::format("The save file is kept as {}, and the game goes on with the rest of its entries", keptAs.string()));
    return std::move(decoded->values);
}

std::error_code SaveFile::Write(const SavedValues& values) {
    if (isUnreadable) return SaveError(SaveErrors::kUnreadable);
    // Refused as the system refuses it, and before a folder is made for it.
    if (!NamesAFile()) return std::make_error_code(std::errc::is_a_directory);
    const fs::path target = Target();
    std::error_code ignored;
    const fs::file_status standing = fs::symlink_status(target, ignored);
    if (fs::is_symlink(standing)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (fs::exists(standing)) {
        // Renaming would replace a device or a read-only file as readily as any other.
        if (fs::is_directory(standing)) return std::make_error_code(std::errc::is_a_directory);
        if (!fs::is_regular_file(standing)) return std::make_error_code(std::errc::not_supported);
        if (missedTarget) return SaveError(SaveErrors::kTargetCameBack);
        if (isDamaged) {
            if (const std::error_code error = MoveAside(target, UnusedNameBeside(target, "damaged"))) return error;
        } else if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return LastError();
        }
    }
    const std::error_code error = ReplaceAtomically(target, Encode(values), /*makesFolder=*/!IsLink());
    if (!error) {
        isDamaged = false;
        missedTarget = false;
        needsWriting = false;
    }
    return error;
}

std::error_code SaveFile::WriteCopy(const SavedValues& values, std::string_view why, fs::path& copy) const {
    copy = UnusedNameBeside(Target(), why);
    return WriteNewFile(copy, Encode(values));
}

std::error_code SaveFile::MoveAside(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) isDamaged = false;
    return error;
}

}  // namespace platform
