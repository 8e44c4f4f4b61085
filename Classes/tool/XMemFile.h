#pragma once

#include <string>
#include <string_view>

#include "tool/QelToolsEncrypt.h"

/// Hands out the delimited pieces of a text in memory. It borrows the buffer, which must outlive the reading.
class XMemFile {
public:
    XMemFile();

    /// Attaches `count` bytes, unscrambling them in place first when asked. The text ends at its first zero byte.
    bool OpenMemFile(char* bytes, int count, bool scrambled);

    void SetNewKey(int seed, int word, int third = 0);

    /// The next piece; false when the text is used up. Every piece but the first begins with the delimiter that ended
    /// the one before. Line breaks, and tabs when cutting at line feeds, are removed unless `keepControls` is set.
    bool MemReadString(std::string& piece, bool keepControls, char delimiter);

private:
    QelToolsEncrypt m_scrambler;
    std::string_view m_unread;
    bool m_moreToRead = false;
};
