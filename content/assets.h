#pragma once

#include <filesystem>
#include <string>

#include "content/json.h"
#include "platform/scene/records.h"

namespace content {

/// Where this engine's assets are. Set it before anything is loaded.
void SetAssetsDir(std::filesystem::path folder);

/// The file of the asset `name` in one of the asset folders.
std::filesystem::path AssetFile(std::string_view folder, const std::string& name, std::string_view extension);

/// The name that `reference` holds, after checking that there is such a file.
std::string AssetName(const Json& reference, std::string_view folder, std::string_view extension);

/// The record in `<folder>/<name>.json`, read and checked at first use by an overload of
/// `void ReadRecord(const Json&, T&)`.
template <class T>
T& LoadRecord(const std::string& name, std::string_view folder = "records") {
    if (T* loaded = platform::Records().Find<T>(name)) return *loaded;
    const Json json = Json::Load(AssetFile(folder, name, ".json"));
    T& record = platform::Records().Create<T>(name);
    ReadRecord(json, record);
    json.RejectUnknownFields();
    return record;
}

/// The record that a field of another file names.
template <class T>
T& LoadRecord(const Json& reference, std::string_view folder = "records") {
    return LoadRecord<T>(AssetName(reference, folder, ".json"), folder);
}

}  // namespace content
