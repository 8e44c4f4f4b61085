#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tool/Levels.h"
#include "tool/NamedStore.h"

/// A set of named records: one script, the save file or one packet body. Its readers accept any bytes; they stop with
/// false at the first error and keep the records read until then. Nothing is escaped in any of the text forms.
class LevelManage : public NamedStore<Levels> {
public:
    /// `scrambleValues` is handed to every record that this store builds.
    explicit LevelManage(bool scrambleValues = true) : NamedStore(scrambleValues) {}

    /// The record, or null.
    Levels* getLevels(const std::string& name) const { return find(name); }

    /// Says that scripts and quoted texts arrive scrambled with the save file's key pair.
    void setInputScrambled(bool scrambled) { m_inputScrambled = scrambled; }

    /// Reads a line script: blocks of "[name]", "key = value;" lines and "[end]", then "[OVER]", with CR LF line ends
    /// and no blank lines. An error opens a message box.
    bool analysis(std::string data);
    /// Reads a script file and leaves its full path in `path`; false when the file cannot be read.
    bool loadScript(std::string& path, bool fromWritable);
    /// The same, but a file that cannot be read counts as an empty script.
    bool loadScript2(const std::string& path, bool fromWritable);

    /// Appends the quoted form; false when a record has no entries.
    bool ToJson(std::string& out) const;
    /// Reads the quoted form. An error opens a message box.
    bool ToLevel(std::string data);

    /// `reserve` bytes for the caller's header, the text, and a zero byte. Empty when there is nothing to write.
    std::vector<unsigned char> getBuffer(int reserve, BUFFERTYPE type) const;
    /// Reads a text up to its first zero byte. Errors are at most logged, so any thread may read a packet body.
    bool setBuffer(std::string_view bytes, bool clearFirst, BUFFERTYPE type);

private:
    std::string toBrackets() const;

    bool m_inputScrambled = false;
};
