/*
 * Keeps a record's values in an optional map and converts them to and from the pair and quoted
 * forms. Numbers become text on the way in and are parsed again at every read, so the integer and
 * float methods all end in the text ones. values() creates the map on first need and clear() drops
 * it again, which is how a record never filled stays distinct from an empty one.
 */
#include "tool/Levels.h"

#include <cstdlib>
#include <vector>

#include "tool/QelFormat.h"
#include "tool/Strings.h"

namespace {

constexpr tool::EncryptData kMemoryKey{482'917, 736'051};

/// Cuts a text of alternating keys and values. A separator at the very end stands before an empty value when a key
/// waits for one, as the writers produce it, and means nothing otherwise.
std::vector<std::string> cutPairs(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = tool::split(text, separator);
    // "a,1," splits into three pieces and loses the empty third, while "a,1,b," splits into four
    // and keeps the last as the value of b. An empty text is one empty piece and so ends up as no
    // pairs.
    if (pieces.size() % 2 != 0 && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

bool insertPairs(Levels& record, const std::vector<std::string>& pieces) {
    // An unpaired key at the end is not inserted, but the pairs before it are, and the odd count
    // then makes the result false.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        if (!record.insert(pieces[i], pieces[i + 1])) return false;
    }
    return pieces.size() % 2 == 0;
}

}  // namespace

Levels::Values& Levels::values() {
    return m_values ? *m_values : m_values.emplace();
}

bool Levels::insert(const std::string& key, std::string_view text) {
    // try_emplace() leaves an existing entry alone, so a repeated key keeps its first value.
    const auto [entry, isNew] = values().try_emplace(key, m_scrambled, kMemoryKey);
    return isNew && entry->second.insert(text) > 0;
}

bool Levels::insert(const std::string& key, int value) {
    return insert(key, std::to_string(value));
}

bool Levels::insert(const std::string& key, float value) {
    // Gives six decimals, so 1.5 is stored as "1.500000".
    return insert(key, QelFormat("%0f", value));
}

bool Levels::changeStrValue(const std::string& key, std::string_view text) {
    if (!m_values) return false;
    const auto entry = m_values->find(key);
    if (entry == m_values->end()) return false;
    entry->second.S2C(text);
    return true;
}

bool Levels::changeIntValue(const std::string& key, int value) {
    return changeStrValue(key, std::to_string(value));
}

bool Levels::addIntValue(const std::string& key, int amount) {
    const int current = getIntValue(key);
    // The sum is made in long long because overflow in int is undefined; the cast back wraps, so
    // 2147483647 plus 1 is stored as -2147483648.
    return current != kMissing && changeIntValue(key, static_cast<int>(static_cast<long long>(current) + amount));
}

std::string Levels::getStrValue(const std::string& key) const {
    if (!m_values) return {};
    const auto entry = m_values->find(key);
    // A missing key and an empty value look the same from here on, which is why both number
    // readers treat an empty text as kMissing.
    return entry == m_values->end() ? std::string() : entry->second.C2S();
}

int Levels::getIntValue(const std::string& key) const {
    const std::string text = getStrValue(key);
    return text.empty() ? kMissing : tool::toInt(text);
}

float Levels::getFloatValue(const std::string& key) const {
    const std::string text = getStrValue(key);
    // A text that does not start with a number reads as 0, not as kMissing.
    return static_cast<float>(text.empty() ? kMissing : std::strtod(text.c_str(), nullptr));
}

bool Levels::copy_Level(Levels* target) const {
    if (!target || !m_values) return false;
    for (const auto& [key, value] : *m_values) {
        // Values inserted before a clash stay in the target.
        if (!target->insert(key, value.C2S())) return false;
    }
    return true;
}

bool Levels::setBuffer(std::string_view bytes, BUFFERTYPE type) {
    const std::string_view text = tool::untilZero(bytes);
    switch (type) {
        // values() creates the map even for an empty text, so the record counts as filled
        // afterwards.
        case BUFFERTYPE::kBracket: values().clear(); return insertPairs(*this, cutPairs(text, ","));
        case BUFFERTYPE::kQuoted: return ToLevel(text);
    }
    return false;
}

bool Levels::ToLevel(std::string_view text) {
    // Called only to create the map, so that a text without entries still marks the record as
    // filled.
    values();
    // The line "hp":"10", becomes hp:10, and is cut into "hp" and "10,"; the loop below then takes
    // the comma off the value. Because every colon cuts, a value cannot contain one.
    std::vector<std::string> pieces = cutPairs(tool::remove(text, '"'), ":");
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (pieces[i].ends_with(',')) pieces[i].pop_back();
    }
    return insertPairs(*this, pieces);
}

bool Levels::ToJson(std::string& out, std::string_view separator) const {
    if (!m_values || m_values->empty()) return false;
    std::size_t left = m_values->size();
    for (const auto& [key, value] : *m_values) {
        out += '"' + key + '"' + std::string(separator) + '"' + value.C2S() + '"';
        out += --left > 0 ? ",\r\n" : "\r\n";
    }
    return true;
}

std::optional<std::string> Levels::toPairs() const {
    if (!m_values) return std::nullopt;
    std::string text;
    for (const auto& [key, value] : *m_values) {
        // Each entry adds at least its own comma, so the text is empty only before the first one.
        if (!text.empty()) text += ',';
        text += key + ',' + value.C2S();
    }
    return text;
}
