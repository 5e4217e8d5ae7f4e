#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/device/save_file.h"

namespace platform {

/// The values that last from one run to the next: texts and integers by key. In memory until it is given a file.
class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// A key that is missing, or holds the other type, gives the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    /// Holds `value` in memory alone: the file keeps what it had under the key until the key is set or deleted.
    void SetIntForThisRun(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Reads the file and keeps it up to date from now on: within a second of a change, and when the store goes.
    void Open(const std::filesystem::path& file);
    /// Writes any changes now. When that fails they are kept, and it is tried again later; a warning says so once for
    /// each reason, and a line when it works again.
    void Save();
    /// Writes what the store holds to a new file beside its own, its name marked with `why`, and logs where. False,
    /// with a warning, when that cannot be done; true with nothing to do while the store has no file.
    bool WriteCopy(std::string_view why);
    /// The file with its path, or empty text while the store has none.
    std::string FileName() const;
    /// The engine calls this each frame. It counts real time, so a paused game is saved too.
    void Autosave(double realSeconds);

private:
    void Set(const std::string& key, SavedValue value);
    void NoteChange();
    /// The values, with what the file had under each key that is held for this run alone.
    SavedValues ToWrite() const;

    SavedValues values;
    /// What the file had under each key that is held for this run alone, or nothing where it had no such key.
    std::map<std::string, std::optional<SavedValue>> keptOnDisk;
    std::optional<SaveFile> saveFile;
    std::optional<double> secondsToSave;  ///< Empty while there is nothing to write.
    std::error_code failure;              ///< Of the last write, which has been reported.
};

KeyValueStore& Store();

}  // namespace platform
