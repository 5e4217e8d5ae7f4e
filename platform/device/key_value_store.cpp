/*
 * Keeps values in memory and writes them to the save file a little after they change. Set,
 * DeleteKey and DeleteAll start a countdown through NoteChange, Autosave runs it down, and Save
 * writes what ToWrite puts together. A failed write sets the countdown again, so it is retried. A
 * value held for this run alone sits in `values` like the others, with the file's own entry set
 * aside in `keptOnDisk`.
 */
#include "platform/device/key_value_store.h"

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {

/// Real seconds from the first unsaved change to the write, so that a burst of changes costs one.
constexpr double kSaveDelay = 0.5;
constexpr double kRetryDelay = 5;

template <class T>
T ValueOr(const SavedValues& values, const std::string& key, const T& defaultValue) {
    const auto found = values.find(key);
    const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    Save();
    // Save clears the countdown when it succeeds, so one still set here, with a file, means that
    // the write failed and `failure` says why.
    if (secondsToSave && saveFile) {
        LogWarning(fmt::format("The last changes could not be saved, and are lost. Cannot write the save file {}: {}",
                               saveFile->Describe(), failure.message()));
    }
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

void KeyValueStore::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

void KeyValueStore::SetIntForThisRun(const std::string& key, int value) {
    // Only the first call records the file's entry. With 3 on file, holding 7 and then 9 keeps 3
    // here; recording again would put 7 into the file.
    if (!keptOnDisk.contains(key)) {
        const auto found = values.find(key);
        keptOnDisk[key] = found != values.end() ? std::optional(found->second) : std::nullopt;
    }
    values[key] = value;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Erased in its own statement, since `||` would skip it whenever the key is in `values`, and
    // ToWrite would then bring the deleted key back.
    const bool wasKept = keptOnDisk.erase(key) > 0;
    if (values.erase(key) > 0 || wasKept) NoteChange();
}

void KeyValueStore::DeleteAll() {
    values.clear();
    keptOnDisk.clear();
    NoteChange();
}

void KeyValueStore::Open(const std::filesystem::path& file) {
    // Pending changes go to the old file before `values` is replaced. Values set while there was
    // no file are not carried over.
    Save();
    values = saveFile.emplace(file).Read();
    keptOnDisk.clear();
    secondsToSave.reset();
    failure.clear();
    // A fresh start writes its file early, so a place that cannot be written is reported before there is much to lose.
    if (values.empty() || saveFile->NeedsWriting()) NoteChange();
}

void KeyValueStore::Save() {
    if (!saveFile || !secondsToSave) return;
    const std::error_code error = saveFile->Write(ToWrite());
    if (!error) {
        secondsToSave.reset();
        if (failure) LogInfo(fmt::format("The save file {} is written again.", saveFile->Describe()));
        failure.clear();
        return;
    }
    secondsToSave = kRetryDelay;
    // Once for each reason, since a link's target that comes back changes what the player must know.
    if (error == failure) return;
    failure = error;
    LogWarning(fmt::format(
        "Cannot write the save file {}: {}. {}", saveFile->Describe(), error.message(),
        SaveFile::LastsTheRun(error) ? "Nothing more is saved in this run." : "The game will keep trying."));
}

bool KeyValueStore::WriteCopy(std::string_view why) {
    if (!saveFile) return true;
    std::filesystem::path copy;
    if (const std::error_code error = saveFile->WriteCopy(ToWrite(), why, copy)) {
        LogWarning(fmt::format("Cannot keep a copy of the save file as {}: {}", copy.string(), error.message()));
        return false;
    }
    LogInfo(fmt::format("The save file as it was is kept as {}", copy.string()));
    return true;
}

std::string KeyValueStore::FileName() const {
    return saveFile ? saveFile->Describe() : "";
}

void KeyValueStore::Autosave(double realSeconds) {
    if (!secondsToSave) return;
    *secondsToSave -= realSeconds;
    if (*secondsToSave <= 0) Save();
}

void KeyValueStore::Set(const std::string& key, SavedValue value) {
    const bool wasKept = keptOnDisk.erase(key) > 0;
    const auto [entry, isNew] = values.try_emplace(key);
    // A new entry starts as the integer 0, so without `isNew` setting 0 would pass for no change.
    // A key that was held is written even when equal: the file may have 3 while memory already
    // holds 7.
    if (!isNew && !wasKept && entry->second == value) return;
    entry->second = std::move(value);
    NoteChange();
}

SavedValues KeyValueStore::ToWrite() const {
    if (keptOnDisk.empty()) return values;
    SavedValues written = values;
    for (const auto& [key, value] : keptOnDisk) {
        if (value) {
            written[key] = *value;
        } else {
            written.erase(key);
        }
    }
    return written;
}

void KeyValueStore::NoteChange() {
    // A running countdown is not restarted: a change 0.4 seconds after the first is due about 0.1
    // seconds later, so steady changes cannot put the write off.
    if (!secondsToSave) secondsToSave = kSaveDelay;
}

KeyValueStore& Store() {
    return Engine::Get<KeyValueStore>();
}

}  // namespace platform
