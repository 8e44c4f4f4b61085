/*
 * Converts a store of named records to and from its text forms and loads scripts from files. The
 * line readers in tool do the parsing of scripts and quoted texts and hand back an optional error,
 * which becomes a shown or logged message and a bool here; the bracket form goes through
 * readBlocks(), with each body passed to its record. Reading adds to what the store already holds,
 * so a name that is present counts as an error unless the store is cleared first.
 */
#include "tool/LevelManage.h"

#include <algorithm>

#include "tool/LineReaders.h"
#include "tool/Strings.h"
#include "tool/Tool.h"

namespace {

bool reportIfError(const std::optional<std::string>& error, void (*report)(const std::string&, const std::string&)) {
    if (error) report(*error, "");
    return !error;
}

}  // namespace

bool LevelManage::analysis(std::string data) {
    return reportIfError(tool::readLineScript(*this, std::move(data), m_inputScrambled), tool::Anerror);
}

bool LevelManage::loadScript(std::string& path, bool fromWritable) {
    std::string data;
    const bool read = tool::LoadToFlie(path, data, fromWritable);
    // Runs after the read, which needs the path as the caller gave it, and also when that read
    // failed.
    tool::getPath(path, fromWritable);
    return read && analysis(std::move(data));
}

bool LevelManage::loadScript2(const std::string& path, bool fromWritable) {
    std::string data;
    return !tool::LoadToFlie(path, data, fromWritable) || analysis(std::move(data));
}

bool LevelManage::ToJson(std::string& out) const {
    out += "{\r\n";
    // Counts down so that the last record closes without a comma; readQuotedForm() goes on after
    // "}," and stops at a bare "}".
    std::size_t left = items().size();
    for (const auto& [name, record] : items()) {
        out += '"' + name + "\":{\r\n";
        // On failure the text appended so far stays in `out`; getBuffer() drops it.
        if (!record->ToJson(out, ":")) return false;
        out += --left > 0 ? "},\r\n" : "}\r\n";
    }
    out += '}';
    return true;
}

bool LevelManage::ToLevel(std::string data) {
    return reportIfError(tool::readQuotedForm(*this, std::move(data), m_inputScrambled), tool::Anerror);
}

std::string LevelManage::toBrackets() const {
    std::string text;
    for (const auto& [name, record] : items()) {
        // A record that was filled and holds no entries still gives "[name=]".
        if (const auto pairs = record->toPairs()) text += '[' + name + '=' + *pairs + ']';
    }
    return text;
}

std::vector<unsigned char> LevelManage::getBuffer(int reserve, BUFFERTYPE type) const {
    if (items().empty()) return {};
    std::string text;
    if (type == BUFFERTYPE::kBracket) text = toBrackets();
    if (type == BUFFERTYPE::kQuoted && !ToJson(text)) return {};

    const std::size_t headerSize = std::max(reserve, 0);
    // The vector starts as zeros, which supplies both the blank header and the closing byte: a
    // reserve of 12 and 100 characters make 113 bytes.
    std::vector<unsigned char> block(headerSize + text.size() + 1);
    std::ranges::copy(text, block.begin() + headerSize);
    return block;
}

bool LevelManage::setBuffer(std::string_view bytes, bool clearFirst, BUFFERTYPE type) {
    if (clearFirst) clear();
    const std::string_view text = tool::untilZero(bytes);
    switch (type) {
        case BUFFERTYPE::kBracket:
            return readBlocks(text, "[", "]", [](Levels& record, std::string_view body) {
                return record.setBuffer(body, BUFFERTYPE::kBracket);
            });
        case BUFFERTYPE::kQuoted:
            return reportIfError(tool::readQuotedForm(*this, std::string(text), m_inputScrambled), tool::logError);
    }
    return false;
}
