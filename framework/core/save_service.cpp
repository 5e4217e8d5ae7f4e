/*
 * Reads and writes typed values as JSON text in the key-value store. Reads go through `StoredText`
 * and, unless a `bool` or `int` is in its plain form, through `Parse`, which leaves the caller's
 * default in place on failure. Writes refuse an empty key and log a serialization error instead of
 * throwing.
 */
#include "framework/core/save_service.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/key_value_store.h"
#include "platform/log.h"

using namespace platform;

namespace VelmoraGames {

namespace {

bool MayWrite(const std::string& key) {
    if (key.empty()) LogInfo("Set error: Key is null or empty.");
    return !key.empty();
}

void LogUnreadable(const std::string& key, const std::string& reason) {
    const std::string file = Store().FileName();
    LogInfo(fmt::format("Get error: Deserialization error, returning default value. The entry \"{}\"{}: {}", key,
                        file.empty() ? "" : " in " + file, reason));
}

/// The store answers with the given default for anything but an integer.
bool HoldsInteger(const std::string& key) {
    // Two different defaults tell a stored integer from a missing one: a stored 0 gives 0 twice,
    // while a missing entry gives 0 and 1.
    return Store().GetInt(key, 0) == Store().GetInt(key, 1);
}

/// The library's own conversion would take a fraction, a boolean or a number that is too large without a word.
int ExactInt(const nlohmann::json& json) {
    using Limits = std::numeric_limits<int>;
    // Comparing as `double` is exact here, since it holds every 32-bit integer. 3000000000 is an
    // integer to the library but exceeds the upper limit, and 3.0 is not an integer to it.
    if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) {
        throw std::range_error("the value is not a 32-bit integer");
    }
    return json.get<int>();
}

}  // namespace

template <>
bool SaveService::Get(const std::string& key, bool defaultValue) {
    const std::string text = StoredText(key);
    if (text == "true" || text == "false") return text == "true";
    bool value = defaultValue;
    // Reached by text such as "true" with spaces around it, which is valid JSON, and by a number,
    // which makes `get<bool>` throw and so keeps the default.
    Parse(key, text, [&](const nlohmann::json& json) { value = json.get<bool>(); });
    return value;
}

template <>
int SaveService::Get(const std::string& key, int defaultValue) {
    const std::string text = StoredText(key);
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The JSON reader refuses a leading zero, such as "007", so that text must reach it too.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    const bool hasLeadingZero = digits.size() > 1 && digits.front() == '0';
    // "42" returns here. "12.5" stops at the point and "2147483648" is out of range, so both go on
    // to the parser, which logs them and yields the default.
    if (error == std::errc() && stop == end && !hasLeadingZero) return value;

    // The attempt above may have left a partial result, such as 12 from "12.5".
    value = defaultValue;
    Parse(key, text, [&](const nlohmann::json& json) { value = ExactInt(json); });
    return value;
}

template <>
void SaveService::Set(const std::string& key, bool value) {
    if (MayWrite(key)) Store().SetString(key, value ? "true" : "false");
}

template <>
void SaveService::Set(const std::string& key, int value) {
    if (MayWrite(key)) Store().SetString(key, std::to_string(value));
}

bool SaveService::Has(const std::string& key) {
    return !key.empty() && Store().HasKey(key);
}

void SaveService::Delete(const std::string& key) {
    if (key.empty()) return;
    if (!Store().HasKey(key)) return LogInfo("Key does not exist: " + key);
    Store().DeleteKey(key);
    LogInfo("Key deleted successfully: " + key);
}

std::string SaveService::StoredText(const std::string& key) {
    if (key.empty()) {
        LogInfo("Get error: Key is null or empty, returning default value.");
        return {};
    }
    if (HoldsInteger(key)) LogUnreadable(key, "it is a plain integer, not JSON text");
    return Store().GetString(key);
}

void SaveService::Parse(const std::string& key, const std::string& text,
                        const std::function<void(const nlohmann::json&)>& read) {
    // A missing entry is no fault, so the default stands without a log line.
    if (text.empty()) return;
    try {
        // Both the parsing and the conversion may throw. `read` must assign only after converting,
        // so that a failure leaves the default untouched.
        read(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        LogUnreadable(key, error.what());
    }
}

void SaveService::Write(const std::string& key, const std::function<void(nlohmann::json&)>& write) {
    if (!MayWrite(key)) return;
    try {
        nlohmann::json json;
        write(json);
        // `dump` throws on text that is not valid UTF-8; the store has not been called by then, so
        // the old entry stays.
        Store().SetString(key, json.dump());
    } catch (const std::exception& error) {
        LogInfo(std::string("Set error: Serialization error.") + error.what());
    }
}

}  // namespace VelmoraGames
