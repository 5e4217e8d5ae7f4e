#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace VelmoraGames {

/// Keeps typed values in the key-value store as JSON text. A fault is logged, never thrown.
///
/// For a type other than `bool` and `int`, the caller includes <nlohmann/json.hpp>.
class SaveService {
public:
    /// `defaultValue` for whatever is missing or unreadable.
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        T value = std::move(defaultValue);
        Parse(key, StoredText(key), [&](const auto& json) { value = json.template get<T>(); });
        return value;
    }

    template <class T>
    static void Set(const std::string& key, T value) {
        Write(key, [&](auto& json) { json = value; });
    }

    static bool Has(const std::string& key);
    static void Delete(const std::string& key);

private:
    static std::string StoredText(const std::string& key);
    static void Parse(const std::string& key, const std::string& text,
                      const std::function<void(const nlohmann::json&)>& read);
    static void Write(const std::string& key, const std::function<void(nlohmann::json&)>& write);
};

// These are read every frame, so well-formed text skips the parser.
template <>
bool SaveService::Get(const std::string& key, bool defaultValue);
template <>
int SaveService::Get(const std::string& key, int defaultValue);
template <>
void SaveService::Set(const std::string& key, bool value);
template <>
void SaveService::Set(const std::string& key, int value);

}  // namespace VelmoraGames
