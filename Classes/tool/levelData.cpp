/*
 * Turns a value into its stored bytes, scrambled when asked, and back.
 */
#include "tool/levelData.h"

#include "tool/Strings.h"

void levelData::S2C(std::string_view text) {
    if (text.empty()) return;
    m_bytes.assign(text).push_back('\0');
    // The zero byte is scrambled too, so C2S() must decrypt its whole copy before it can find the
    // end.
    if (m_scrambled) tool::aEncryptChar(m_bytes.data(), static_cast<int>(m_bytes.size()), &m_key);
}

std::string levelData::C2S() const {
    std::string text = m_bytes;
    if (m_scrambled) tool::aDecryptChar(text.data(), static_cast<int>(text.size()), &m_key);
    text.resize(tool::untilZero(text).size());
    return text;
}

int levelData::insert(std::string_view text) {
    S2C(text);
    return 1;
}
