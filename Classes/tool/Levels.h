#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tool/def.h"
#include "tool/levelData.h"

/// A record: a set of keys with values that are stored as text and read as text, integer or float. A record into
/// which nothing was ever inserted differs from an empty one: it is left out of the bracket form and cannot be copied.
class Levels : public def {
public:
    /// What a missing or empty value reads as.
    static constexpr int kMissing = -10'000'000;

    /// `scrambled` says how the values are kept in memory; no reader can tell.
    explicit Levels(bool scrambled = true) : m_scrambled(scrambled) {}

    /// False, with nothing changed, when the key exists.
    bool insert(const std::string& key, std::string_view text);
    bool insert(const std::string& key, int value);
    bool insert(const std::string& key, float value);

    /// False when the key does not exist. An empty text leaves the old value.
    bool changeStrValue(const std::string& key, std::string_view text);
    bool changeIntValue(const std::string& key, int value);
    /// False when the value reads as kMissing.
    bool addIntValue(const std::string& key, int amount);

    std::string getStrValue(const std::string& key) const;
    std::string finds(const std::string& key) const { return getStrValue(key); }
    int getIntValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;

    /// Inserts every value into `target`; stops with false at the first key that it already has.
    bool copy_Level(Levels* target) const;
    void clear() { m_values.reset(); }

    /// Reads "key,value,key,value" in place of the contents, or adds the quoted entries. Stops at a zero byte.
    bool setBuffer(std::string_view bytes, BUFFERTYPE type);
    /// Adds the entries of a text such as "key":"value",
    bool ToLevel(std::string_view text);
    /// Appends one quoted line for each entry; false when there is none.
    bool ToJson(std::string& out, std::string_view separator) const;
    /// "key,value,key,value"; nothing for a record that was never filled.
    std::optional<std::string> toPairs() const;

protected:
    using Values = std::map<std::string, levelData>;
    std::optional<Values> m_values;

private:
    Values& values();

    bool m_scrambled;
};
