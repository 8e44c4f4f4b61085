#pragma once

#include <string>
#include <string_view>

#include "tool/QelToolsEncrypt.h"

/// One value of the record store. It can be kept scrambled, so that a search through memory does not find the score;
/// reading always gives the clear text.
class levelData {
public:
    levelData(bool scrambled, tool::EncryptData key) : m_key(key), m_scrambled(scrambled) {}

    /// Stores a text; an empty one leaves the previous value in place.
    void S2C(std::string_view text);
    /// The stored text, or an empty one.
    std::string C2S() const;
    /// S2C(), which cannot fail; returns 1.
    int insert(std::string_view text);
    void clear() { m_bytes.clear(); }

private:
    std::string m_bytes;  ///< The text and its zero byte.
    tool::EncryptData m_key;
    bool m_scrambled;
};
