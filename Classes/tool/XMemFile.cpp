/*
 * Unscrambles a text in memory if asked, then cuts it into pieces, one per call.
 */
#include "tool/XMemFile.h"

#include "tool/KeyPairs.h"
#include "tool/Strings.h"

XMemFile::XMemFile() {
    SetNewKey(tool::kSaveFileKey.seed, tool::kSaveFileKey.word);
}

bool XMemFile::OpenMemFile(char* bytes, int count, bool scrambled) {
    if (!bytes || count < 0) return false;
    // Has to come before the search for the zero byte, which would otherwise look at scrambled
    // bytes.
    if (scrambled && !m_scrambler.DecryptUp(bytes, bytes, count)) return false;
    m_unread = tool::untilZero({bytes, static_cast<std::size_t>(count)});
    m_moreToRead = true;
    return true;
}

void XMemFile::SetNewKey(int seed, int word, int third) {
    m_scrambler.SetNewEncryptKey(seed, word, third);
}

bool XMemFile::MemReadString(std::string& piece, bool keepControls, char delimiter) {
    if (!m_moreToRead) return false;
    // Searching from 1 skips the delimiter that begins the piece: "a,b" gives "a", then ",b".
    piece = m_unread.substr(0, m_unread.find(delimiter, 1));
    // Needs the piece's full length, so it must run before control characters are erased.
    m_unread.remove_prefix(piece.size());
    m_moreToRead = !m_unread.empty();
    if (!keepControls) {
        std::erase_if(piece,
                      [delimiter](char c) { return c == '\r' || c == '\n' || (c == '\t' && delimiter == '\n'); });
    }
    return true;
}
