#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

/// A point or size that may depend on the parent's size: `share` of that, plus `pixels`.
struct RelativePair {
    Vec2 share{0.f, 0.f};
    Vec2 pixels{0.f, 0.f};

    Vec2 in(Size parent) const { return parent.at(share.x, share.y) + pixels; }
};

/// Typed access to the properties of one widget. An absent or null property gives the fallback, or nothing; one of
/// the wrong form throws LayoutError.
class LayoutProperties {
public:
    explicit LayoutProperties(const WidgetSpec& spec) : m_spec(spec) {}

    std::string text(std::string_view key);
    float number(std::string_view key, float fallback);
    bool flag(std::string_view key, bool fallback);
    /// "#rrggbb" or "#rrggbbaa".
    Color color(std::string_view key, Color fallback);
    /// Two lengths, each a number or a text such as "50%" or "100%-40". One length stands for both.
    std::optional<RelativePair> pair(std::string_view key);
    /// One number for all four sides, or [left, top, right, bottom].
    std::optional<Insets> insets(std::string_view key);
    /// A name such as "top-left", or two fractions.
    std::optional<Vec2> point(std::string_view key);

    template <typename T>
    T choice(std::string_view key, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string chosen = text(key);
        for (const auto& [name, value] : choices) {
            if (name == chosen) return value;
        }
        if (!chosen.empty()) fail(key, "cannot be \"" + chosen + "\"");
        return fallback;
    }

    /// Throws when a property has not been asked for, which is how a misspelt key is found.
    void rejectUnread() const;
    [[noreturn]] void fail(std::string_view key, const std::string& reason) const;

private:
    const LayoutValue* take(std::string_view key);
    float toNumber(std::string_view key, const LayoutValue& value) const;
    void readLength(std::string_view key, const LayoutValue& value, float& share, float& pixels) const;

    const WidgetSpec& m_spec;
    std::set<std::string_view> m_read;
};

}  // namespace engine
