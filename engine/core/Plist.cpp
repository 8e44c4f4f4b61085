/*
 * Reads a property list into two levels of string maps. load() parses the bytes, rejects the whole
 * file if a key lacks its value, and only then copies the plain values and the nested dicts.
 * Numbers stay text until number() converts them, so a bad number costs only its own fallback and
 * not the file.
 */
#include "engine/core/Plist.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr float kLargestNumber = 1e6f;

bool isDict(pugi::xml_node value) {
    return std::string_view(value.name()) == "dict";
}

/// The element that follows a key; none when the key is followed by stray text, another key or nothing.
pugi::xml_node valueOf(pugi::xml_node key) {
    // The parser drops comments and blank text by default, so the next sibling is the next element
    // or real text. In <key>a</key><key>b</key> the key a therefore has no value.
    const pugi::xml_node value = key.next_sibling();
    return value.type() == pugi::node_element && std::string_view(value.name()) != "key" ? value : pugi::xml_node();
}

/// The first key of `dict`, or of a dict inside it, that has no value. Deeper dicts are not read.
pugi::xml_node keyWithoutValue(pugi::xml_node dict, bool inner = false) {
    for (const pugi::xml_node key : dict.children("key")) {
        const pugi::xml_node value = valueOf(key);
        if (!value) return key;
        // `inner` stops the search after one nested level, which is as deep as load() copies.
        if (const pugi::xml_node found = !inner && isDict(value) ? keyWithoutValue(value, true) : pugi::xml_node())
            return found;
    }
    return {};
}

std::map<std::string, std::string> plainValues(pugi::xml_node dict) {
    std::map<std::string, std::string> values;
    for (const pugi::xml_node key : dict.children("key")) {
        const pugi::xml_node value = valueOf(key);
        const std::string_view type = value.name();
        // A boolean element has no text, so its tag name is stored instead. A repeated key keeps
        // its last plain value.
        if (!isDict(value)) values[key.child_value()] = type == "true" || type == "false" ? type : value.child_value();
    }
    return values;
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view kind, std::string_view file) {
    const auto bytes = Files::read(file);
    if (!bytes) {
        reportMissing(kind, file);
        return std::nullopt;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    const pugi::xml_node root = document.child("plist").child("dict");
    // Both checks are needed, because a failed parse can still leave part of the tree behind.
    if (!parsed || !root) {
        reportMissing(kind, file, parsed ? "it holds no dict" : parsed.description());
        return std::nullopt;
    }
    if (const pugi::xml_node key = keyWithoutValue(root)) {
        reportMissing(kind, file, "key " + std::string(key.child_value()) + " has no value");
        return std::nullopt;
    }
    Plist plist{.values = plainValues(root)};
    for (const pugi::xml_node key : root.children("key")) {
        if (isDict(valueOf(key))) plist.dicts[key.child_value()] = plainValues(valueOf(key));
    }
    return plist;
}

std::string Plist::text(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

float Plist::number(const std::string& key, float fallback) const {
    const std::string digits = text(key);
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // Leading digits are enough: "12px" gives 12. Empty text and "abc" move `end` nowhere and give
    // the fallback, as do infinity and NaN, which fail the comparison.
    return end != digits.c_str() && std::abs(value) <= kLargestNumber ? value : fallback;
}

}  // namespace engine
