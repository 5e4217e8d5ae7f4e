#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The values that last from one run to the next: texts and integers by key. In memory until it is given a file.
class KeyValueStore {
public:
    /// A key that is missing, or holds the other type, gives the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Reads the file and keeps it up to date from now on: within a second of a change, and when the store goes.
    void Open(const std::filesystem::path& file);
    /// Writes any changes now.
    void Save();
};

KeyValueStore& Store();

}  // namespace platform
