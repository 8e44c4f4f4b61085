/*
 * Fills a store from a line script or a quoted text, one line at a time. Lines feeds both readers:
 * it passes over comments and counts as it goes, so that its error texts can name the line. The
 * readers remember the current section by name, look it up in the store for each entry and let the
 * record take the value. They stop at the first error, at the closing mark or at the end of the
 * text.
 */
#include "tool/LineReaders.h"

#include "tool/LevelManage.h"
#include "tool/QelFormat.h"
#include "tool/Strings.h"
#include "tool/XMemFile.h"

namespace tool {
namespace {

using Error = std::optional<std::string>;

/// The lines of a text that are not comments, and the errors that can be found in the current one.
class Lines {
public:
    Lines(std::string data, bool scrambled, char delimiter) : m_data(std::move(data)), m_delimiter(delimiter) {
        if (!m_data.empty()) m_reader.OpenMemFile(m_data.data(), static_cast<int>(m_data.size()), scrambled);
    }

    bool next(std::string& line) {
        while (m_reader.MemReadString(line, false, m_delimiter)) {
            // Comment lines are counted too, so that the number in an error matches the place in
            // the script.
            ++m_number;
            // Comment marks count only in the first column; an indented one is passed on as data.
            if (!line.starts_with("//") && !line.starts_with(';')) return true;
        }
        return false;
    }

    Error endWithoutSection() const {
        return QelFormat(" script Line:%d not find begin text , you it directly [end] ,it's error, please check",
                         m_number);
    }
    Error valueBeforeSection(const std::string& section) const {
        return QelFormat(" script Line:%d  not find begin text tag ,is [%s] , please check", m_number, section.c_str());
    }
    Error rejectedEntry(const std::string& entry) const {
        return QelFormat(" script Line:%d  A configuration file appear 2 begin text tag ,is [%s] , please check",
                         m_number, entry.c_str());
    }
    Error valueAfterEnd() const {
        return QelFormat(" script Line:%d find 2 begin text , Must be [end] , please check", m_number);
    }
    Error repeatedSection(const std::string& name) const {
        return QelFormat(" script Line:%d find begin text appear same Id  ,is [%s] , please check", m_number,
                         name.c_str());
    }

private:
    // The reader is given this string's own buffer. Being declared before m_reader, the string is
    // destroyed after it; keep that order.
    std::string m_data;
    char m_delimiter;
    XMemFile m_reader;
    int m_number = 0;
};

Error readValueLine(const Lines& lines, const std::string& line, Levels& section) {
    // "max hp = 10;" becomes "maxhp=10;", which gives the key "maxhp" and, without the semicolon,
    // the value "10". Text after a second equals sign is dropped.
    std::string rest = sRemove(line, '=', ' ');
    const std::string key = jumpString(rest, '=');
    if (!section.insert(key, remove(jumpString(rest, '='), ';'))) return lines.rejectedEntry(key);
    return std::nullopt;
}

}  // namespace

Error readLineScript(LevelManage& store, std::string data, bool scrambled) {
    Lines lines(std::move(data), scrambled, '\r');
    std::string sectionName;
    bool sectionOpen = false;
    for (std::string line; lines.next(line) && !line.starts_with("[OVER]");) {
        // The brackets may stand anywhere in the line, so a value with a bracketed word in it is
        // taken for a tag. "[]" gives an empty tag and is handled as a value line.
        const std::string tag = mid(line, '[', ']', true);
        if (tag == "end") {
            if (!sectionOpen) return lines.endWithoutSection();
            sectionOpen = false;
        } else if (!tag.empty()) {
            // A new name is accepted while another section is still open and simply takes over;
            // only a name already in the store is refused.
            if (!store.add(tag)) return lines.repeatedSection(tag);
            sectionName = tag;
            sectionOpen = true;
        } else {
            Levels* section = store.getLevels(sectionName);
            if (!section) return lines.valueBeforeSection(sectionName);
            if (Error error = readValueLine(lines, line, *section)) return error;
            // sectionName outlives "[end]", so the value has already gone into the section closed
            // last, and a key repeated there is reported before this error.
            if (!sectionOpen) return lines.valueAfterEnd();
        }
    }
    return std::nullopt;
}

Error readQuotedForm(LevelManage& store, std::string data, bool scrambled) {
    Lines lines(std::move(data), scrambled, '\n');
    std::string recordName;
    bool nameOpensRecord = true;
    for (std::string line; lines.next(line);) {
        if (line.starts_with('{')) continue;
        // Must be tested before the bare brace below, which would match this line as well and end
        // the reading after the first record.
        if (line.starts_with("},")) {
            nameOpensRecord = true;
            continue;
        }
        // The last record closes without a comma, so nothing after it is read, not even the outer
        // closing brace.
        if (line.starts_with('}')) break;

        // The line "hero":{ gives hero. Entry lines have the same shape, so nameOpensRecord
        // decides whether a name starts a record or is a key in the current one.
        const std::string name = mid(line, "\"", "\":", true);
        if (nameOpensRecord && !name.empty()) {
            if (!store.add(name)) return lines.repeatedSection(name);
            recordName = name;
            nameOpensRecord = false;
        } else {
            Levels* record = store.getLevels(recordName);
            if (!record) return lines.valueBeforeSection(recordName);
            if (!record->ToLevel(line)) return lines.rejectedEntry(line);
        }
    }
    return std::nullopt;
}

}  // namespace tool
