#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"

namespace content {

/// A fault in the assets, told in one line that names the file and the field. It stops the start.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `text` with its control characters written as JSON escapes, so that a message shows all of it on one line.
std::string Printable(std::string_view text);

/// The whole of an asset file. Only a regular file is opened, since a pipe or a device could keep the start waiting.
std::string ReadAssetFile(const std::filesystem::path& file);

/// A value in a JSON file that knows where it stands, so that every complaint about it can say so.
class Json {
public:
    static Json Load(const std::filesystem::path& file);

    /// A field that must be there.
    Json operator[](const std::string& key) const;
    std::optional<Json> Find(const std::string& key) const;
    std::vector<Json> Items() const;
    /// The items of a list that must have at least `count`.
    std::vector<Json> AtLeast(std::size_t count) const;
    /// An object's fields, in the file's order.
    std::vector<std::pair<std::string, Json>> Fields() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    /// A bool, int, float, string, `Vec2`, `Vec3`, `Color` ("#RRGGBB" or "#RRGGBBAA"), or a vector of one of them.
    template <class T>
    T As() const {
        T result{};
        ReadInto(result);
        return result;
    }

    /// The value that a text names.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = As<std::string>();
        std::string known;
        for (const auto& [name, choice] : choices) {
            if (name == text) return choice;
            known.append(known.empty() ? "" : ", ").append(name);
        }
        Fail("must be one of " + known);
    }

    /// The colour that `text`, a piece of this value, spells.
    platform::Color ParseColor(std::string text) const;

    /// Reads a field that may be left out, in which case `target` keeps its default.
    template <class T>
    void Read(const std::string& key, T& target) const {
        if (const auto field = Find(key)) field->ReadInto(target);
    }

    [[noreturn]] void Fail(const std::string& problem) const;
    /// Fails, naming the field `key` of this object, unless `holds`.
    void Require(bool holds, const std::string& key, const std::string& problem) const;
    /// Fails on the first field, anywhere in or below this value, that nothing has asked for.
    void RejectUnknownFields() const;

private:
    struct Document;

    Json(std::shared_ptr<Document> document, const nlohmann::ordered_json& value, std::string path);
    Json Field(const std::string& key, const nlohmann::ordered_json& field) const;

    void ReadInto(bool& target) const;
    void ReadInto(int& target) const;
    void ReadInto(float& target) const;
    void ReadInto(std::string& target) const;
    void ReadInto(platform::Vec2& target) const;
    void ReadInto(platform::Vec3& target) const;
    void ReadInto(platform::Color& target) const;

    template <class T>
    void ReadInto(std::vector<T>& target) const {
        target.clear();
        for (const Json& item : Items()) target.push_back(item.As<T>());
    }

    std::shared_ptr<Document> document;
    const nlohmann::ordered_json* value;
    std::string path;
};

}  // namespace content
