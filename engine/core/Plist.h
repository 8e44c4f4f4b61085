#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A property list's dict: every plain value as its text, and nested dicts.
struct Plist {
    std::map<std::string, std::string> values;
    std::map<std::string, std::map<std::string, std::string>> dicts;

    /// Reads a resource. When it is missing or damaged, that is reported under `kind` and there is no result.
    static std::optional<Plist> load(std::string_view kind, std::string_view file);

    std::string text(const std::string& key) const;
    /// `fallback` unless the value is a number within a million.
    float number(const std::string& key, float fallback = 0) const;
};

}  // namespace engine
