#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A place in a JSON document that is always safe to read: what is missing, or has another type than the one asked
/// for, reads as zero or empty. It borrows from its JsonDocument.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const rapidjson::Value* value) : m_value(value) {}

    JsonView operator[](std::string_view name) const;
    /// The member whose name is the decimal `id`.
    JsonView operator[](int id) const { return (*this)[std::to_string(id)]; }

    bool exists() const { return m_value != nullptr; }
    bool isNumber() const;
    bool isArray() const;
    /// Any number, cut towards zero.
    int asInt() const;
    float asFloat() const;
    std::string asText() const;
    /// A text of numbers separated by commas.
    std::vector<int> asIntList() const;
    /// The elements of an array.
    std::vector<JsonView> elements() const;
    /// The members of an object, with their names.
    std::vector<std::pair<std::string, JsonView>> members() const;

private:
    const rapidjson::Value* m_value = nullptr;
};

/// A parsed JSON object, or nothing. Copies share the one tree.
class JsonDocument {
public:
    JsonDocument() = default;
    /// Stays empty unless `text` is a JSON object.
    explicit JsonDocument(std::string_view text);

    JsonView root() const;

private:
    std::shared_ptr<const rapidjson::Document> m_document;
};

/// The way to the JSON resources.
class JsonConfigUtil {
public:
    /// Reads a JSON resource. One that is missing or is no object is logged and gives an empty document.
    static JsonDocument loadConfig(const std::string& path);
};
