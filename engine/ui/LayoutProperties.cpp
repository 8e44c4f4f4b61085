/*
 * Turns the loosely typed properties of one WidgetSpec into the numbers, colours, lengths and
 * points that a widget is built from. Each getter goes through take, which finds the value and
 * notes its key as read, then converts the value or throws through fail when the form is wrong.
 * rejectUnread reports the keys that were not asked for, so it has to be called after the last
 * getter.
 */
#include "engine/ui/LayoutProperties.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr double kLargestNumber = 1e6;

/// Reads a number from the front of the text and moves past it.
bool readNumber(std::string_view& text, float& number) {
    // from_chars accepts a minus but no plus, so the plus of "100%+40" is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc() && std::abs(number) <= kLargestNumber;
}

}  // namespace

// Builds a message such as: button "ok": "width", as UiStyles.json sets it, must be a number
// within a million.
void LayoutProperties::fail(std::string_view key, const std::string& reason) const {
    const auto name = m_spec.properties.find("name");
    const std::string widget = name == m_spec.properties.end() ? "" : " \"" + name->second.text() + "\"";
    const auto sheet = m_spec.sheetOf.find(key);
    const std::string from = sheet == m_spec.sheetOf.end() ? "" : ", as " + sheet->second + " sets it,";
    throw LayoutError(m_spec.kind + widget + ": \"" + std::string(key) + "\"" + from + " " + reason);
}

const LayoutValue* LayoutProperties::take(std::string_view key) {
    const auto found = m_spec.properties.find(key);
    if (found == m_spec.properties.end()) return nullptr;
    // The set holds views, so it stores the key owned by the spec and not the caller's, which may
    // be gone when rejectUnread runs.
    m_read.insert(found->first);
    // Null counts as read but looks absent, so a layer can set a property to null to get the
    // fallback back.
    return found->second.as<std::monostate>() ? nullptr : &found->second;
}

void LayoutProperties::rejectUnread() const {
    for (const auto& [key, value] : m_spec.properties) {
        if (!m_read.contains(key) && !value.as<std::monostate>()) fail(key, "is no property of this kind");
    }
}

std::string LayoutProperties::text(std::string_view key) {
    const LayoutValue* value = take(key);
    // A number is let through and becomes its text: 3 gives "3".
    if (value && !value->as<std::string>() && !value->as<double>()) fail(key, "must be a text");
    return value ? value->text() : std::string();
}

float LayoutProperties::toNumber(std::string_view key, const LayoutValue& value) const {
    const double* number = value.as<double>();
    if (!number || std::abs(*number) > kLargestNumber) fail(key, "must be a number within a million");
    return static_cast<float>(*number);
}

float LayoutProperties::number(std::string_view key, float fallback) {
    const LayoutValue* value = take(key);
    return value ? toNumber(key, *value) : fallback;
}

bool LayoutProperties::flag(std::string_view key, bool fallback) {
    const LayoutValue* value = take(key);
    // The pointer from as() tests the type here, not whether the flag is true.
    if (value && !value->as<bool>()) fail(key, "must be true or false");
    return value ? *value->as<bool>() : fallback;
}

Color LayoutProperties::color(std::string_view key, Color fallback) {
    std::string hex = text(key);
    if (hex.empty()) return fallback;
    // Six digits get full opacity: "#ffae2b" becomes "#ffae2bff" and is read as 0xffae2bff, whose
    // upper three bytes are the colour and whose lowest byte is the alpha.
    if (hex.size() == sizeof("#rrggbb") - 1) hex += "ff";
    uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != sizeof("#rrggbbaa") - 1 || hex[0] != '#' ||
        std::from_chars(hex.data() + 1, end, rgba, 16).ptr != end) {
        fail(key, "must be a colour such as \"#ffae2b\"");
    }
    return Color::rgb(rgba >> 8, static_cast<uint8_t>(rgba));
}

void LayoutProperties::readLength(std::string_view key, const LayoutValue& value, float& share, float& pixels) const {
    const std::string* written = value.as<std::string>();
    if (!written) {
        // A plain number is pixels; share keeps the zero that pair gave it.
        pixels = toNumber(key, value);
        return;
    }
    std::string_view rest = *written;
    // "100%-40" reads 100, drops the %, then reads -40, which gives share 1 and pixels -40. "50%"
    // ends after the %, so pixels stays 0. A text without a % is refused, even "40".
    bool good = readNumber(rest, share) && rest.starts_with('%');
    if (good) rest.remove_prefix(1);
    if (good && !rest.empty()) good = readNumber(rest, pixels) && rest.empty();
    if (!good) fail(key, "holds \"" + *written + "\" where a length such as 40, \"50%\" or \"100%-40\" belongs");
    share /= 100;
}

std::optional<RelativePair> LayoutProperties::pair(std::string_view key) {
    const LayoutValue* value = take(key);
    if (!value) return std::nullopt;
    const auto* list = value->as<LayoutValue::List>();
    if (list && list->size() != 2) fail(key, "must hold two lengths");
    RelativePair result;
    for (int axis = 0; axis < 2; ++axis) {
        readLength(key, list ? (*list)[axis] : *value, result.share[axis], result.pixels[axis]);
    }
    return result;
}

std::optional<Insets> LayoutProperties::insets(std::string_view key) {
    const LayoutValue* value = take(key);
    if (!value) return std::nullopt;
    const auto* list = value->as<LayoutValue::List>();
    if (list && list->size() != 4) fail(key, "must be one number or four");
    const auto side = [&](int index) { return toNumber(key, list ? (*list)[index] : *value); };
    return Insets{side(0), side(1), side(2), side(3)};
}

std::optional<Vec2> LayoutProperties::point(std::string_view key) {
    const LayoutValue* value = take(key);
    if (!value) return std::nullopt;
    // Plain numbers land in pixels, so the fractions [0.5, 1] come back from there unchanged.
    if (value->as<LayoutValue::List>()) return pair(key)->pixels;
    return choice(key, anchor::kCentre,
                  {{"centre", anchor::kCentre},
                   {"left", anchor::kLeft},
                   {"right", anchor::kRight},
                   {"top", anchor::kTop},
                   {"bottom", anchor::kBottom},
                   {"top-left", anchor::kTopLeft},
                   {"top-right", anchor::kTopRight},
                   {"bottom-left", anchor::kBottomLeft},
                   {"bottom-right", anchor::kBottomRight}});
}

}  // namespace engine
