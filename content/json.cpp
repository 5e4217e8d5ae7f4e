/*
 * Parses asset files into a tree and hands out light handles that pair a node with its path, so a
 * failed check can name file, path and problem in one line. `Load` builds the document that the
 * handles share; `Find`, and through it `operator[]` and `Fields`, returns child handles and notes
 * in that document which fields were asked for. `As` picks a `ReadInto` overload, which checks the
 * kind of value before it converts. `RejectUnknownFields` compares the tree with those notes, so
 * it must run after everything in the file has been read.
 */
#include "content/json.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace content {

using Value = nlohmann::ordered_json;

// Handles own this jointly and point straight into `root`, so the tree must stay unchanged once
// `Load` has filled it.
struct Json::Document {
    std::string file;
    Value root;
    // Fields are told apart by the address of their node, so equal keys in different objects do
    // not get mixed up.
    std::unordered_set<const Value*> askedFor;
};

Json::Json(std::shared_ptr<Document> document, const Value& value, std::string path)
    : document(std::move(document)), value(&value), path(std::move(path)) {}

std::string Printable(std::string_view text) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < kFirstPrintable || byte == kDelete) {
            shown += fmt::format("\\u{:04x}", byte);
        } else {
            shown += character;
        }
    }
    return shown;
}

std::string ReadAssetFile(const std::filesystem::path& file) {
    // The error code keeps `status` from throwing. A missing file passes the first check, leaves
    // the stream closed and ends in "cannot be read"; an empty file gives an empty text.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(file, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw ContentError(file.string() + ": is not a regular file");
    }
    std::ifstream stream;
    if (std::filesystem::is_regular_file(status)) stream.open(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(stream), {});
    if (!stream.is_open() || stream.bad()) throw ContentError(file.string() + ": cannot be read");
    return text;
}

Json Json::Load(const std::filesystem::path& file) {
    auto document = std::make_shared<Document>();
    document->file = file.string();
    const std::string text = ReadAssetFile(file);
    // The parser would take a zero byte for the end, and overlook what follows.
    if (text.find('\0') != std::string::npos) throw ContentError(document->file + ": holds a zero byte");

    // Deeper nesting than any asset needs could overflow the stack of whatever walks it.
    constexpr int kDeepest = 64;
    // The ContentError thrown here is no `Value::exception`, so it passes the catch below without
    // being reworded as a syntax error.
    const auto limitDepth = [&](int depth, Value::parse_event_t, Value&) {
        if (depth > kDeepest) throw ContentError(document->file + ": is nested too deeply");
        return true;
    };
    try {
        document->root = Value::parse(text, limitDepth);
    } catch (const Value::exception& error) {
        throw ContentError(fmt::format("{}: is not JSON: {}", document->file, error.what()));
    }
    return {document, document->root, ""};
}

// Key "color" below `parts[0]` gives `parts[0].color`; below the root, whose path is empty, it
// gives just `color`.
Json Json::Field(const std::string& key, const Value& field) const {
    return {document, field, path.empty() ? Printable(key) : path + "." + Printable(key)};
}

Json Json::operator[](const std::string& key) const {
    std::optional<Json> field = Find(key);
    // A missing field has no node, so this handle borrows the parent's. Only its path matters, as
    // it fails at once.
    if (!field) Field(key, *value).Fail("is missing");
    return *std::move(field);
}

std::optional<Json> Json::Find(const std::string& key) const {
    if (!value->is_object()) Fail("must be an object");
    const auto found = value->find(key);
    if (found == value->end()) return std::nullopt;
    document->askedFor.insert(&*found);
    return Field(key, *found);
}

std::vector<Json> Json::Items() const {
    if (!value->is_array()) Fail("must be a list");
    std::vector<Json> items;
    // The size is read before the push, so it is the index of the item: the first is `[0]`.
    for (const Value& item : *value) items.push_back({document, item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

std::vector<Json> Json::AtLeast(std::size_t count) const {
    std::vector<Json> items = Items();
    if (items.size() < count) Fail(fmt::format("must list at least {}", count));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Fields() const {
    if (!value->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, Json>> fields;
    // Going through `operator[]` marks every key as asked for, which lets objects with freely
    // chosen keys pass `RejectUnknownFields`.
    for (const auto& field : value->items()) fields.emplace_back(field.key(), (*this)[field.key()]);
    return fields;
}

bool Json::IsText() const {
    return value->is_string();
}

bool Json::IsNumber() const {
    return value->is_number();
}

bool Json::IsList() const {
    return value->is_array();
}

void Json::Fail(const std::string& problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", document->file, path, path.empty() ? "" : ": ", problem));
}

void Json::Require(bool holds, const std::string& key, const std::string& problem) const {
    if (!holds) Field(key, *value).Fail(problem);
}

void Json::RejectUnknownFields() const {
    if (value->is_array()) {
        for (const Json& item : Items()) item.RejectUnknownFields();
    } else if (value->is_object()) {
        for (const auto& entry : value->items()) {
            const Json field = Field(entry.key(), entry.value());
            // A field is checked before its contents, so the outermost unknown one is reported.
            // List items have no key and are only searched.
            if (!document->askedFor.contains(field.value)) field.Fail("is not a known field");
            field.RejectUnknownFields();
        }
    }
}

void Json::ReadInto(bool& target) const {
    if (!value->is_boolean()) Fail("must be true or false");
    target = value->get<bool>();
}

void Json::ReadInto(int& target) const {
    if (!value->is_number_integer()) Fail("must be a whole number");
    // The comparison is made in double, before the narrowing to int could change the value. Since
    // it takes the magnitude, -2147483648 is refused too, though an int could hold it.
    if (std::abs(value->get<double>()) > std::numeric_limits<int>::max()) Fail("is too large");
    target = value->get<int>();
}

void Json::ReadInto(float& target) const {
    if (!value->is_number()) Fail("must be a number");
    if (std::abs(value->get<double>()) > std::numeric_limits<float>::max()) Fail("is too large");
    target = value->get<float>();
}

void Json::ReadInto(std::string& target) const {
    if (!value->is_string()) Fail("must be a text");
    target = value->get<std::string>();
}

void Json::ReadInto(platform::Vec2& target) const {
    // The list is read through its items, so a wrong entry is reported at its own path, such as
    // `at[1]`.
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 2) Fail("must be two numbers");
    target = {numbers[0], numbers[1]};
}

void Json::ReadInto(platform::Vec3& target) const {
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 3) Fail("must be three numbers");
    target = {numbers[0], numbers[1], numbers[2]};
}

void Json::ReadInto(platform::Color& target) const {
    target = ParseColor(As<std::string>());
}

platform::Color Json::ParseColor(std::string text) const {
    // "#FF8000" has 7 characters and becomes "#FF8000FF", which is opaque. `end` has to be taken
    // after this, since appending may move the characters.
    if (text.size() == 7) text += "FF";
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The parse must stop exactly at `end`, so a single character that is no hex digit fails the
    // whole text.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Fail("must be a colour, as #RRGGBB or #RRGGBBAA");
    }
    // For 0xFF8000FF the shift leaves 0xFF8000 as the colour, and the low byte gives the alpha 255
    // / 255 = 1.
    return platform::Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace content
