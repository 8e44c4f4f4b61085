/*
 * Cuts texts into pieces for the record readers. The marker versions of mid() find their two
 * positions and leave the arithmetic to between(), jumpString() consumes a text from the front
 * piece by piece, and split() cuts it all at once. A mark that is not found gives an empty or
 * whole piece, not an error.
 */
#include "tool/Strings.h"

#include <algorithm>
#include <cstdlib>

namespace tool {
namespace {

constexpr std::size_t kMissing = std::string_view::npos;

std::string between(std::string_view text, std::size_t from, std::size_t skipped, std::size_t to) {
    // A closing mark that stands before the end of the opening one gives an empty result, which
    // also keeps the subtraction below from wrapping.
    if (from == kMissing || to == kMissing || to < from + skipped) return {};
    return std::string(text.substr(from + skipped, to - from - skipped));
}

}  // namespace

std::string mid(std::string_view text, int start, int count) {
    // A negative start turns into a huge unsigned number and fails the same test as one past the
    // end.
    if (count < 0 || static_cast<std::size_t>(start) >= text.size()) return {};
    return std::string(text.substr(start, count == 0 ? kMissing : count));
}

std::string mid2(std::string_view text, int start, int count) {
    return mid(text, start, count);
}

std::string mid(std::string_view text, char from, char to, bool skip) {
    // A zero character stands for the start or the end of the text. "[hero]" gives "hero" with
    // skip and "[hero" without.
    return between(text, from ? text.find(from) : 0, from && skip ? 1 : 0, to ? text.find(to) : text.size());
}

std::string mid(std::string_view text, const char* from, const char* to, bool skip) {
    const std::string_view opening = from;
    // The closing mark is searched from the start of the text, not from behind the opening one, so
    // two equal marks always give an empty result.
    return between(text, text.find(opening), skip ? opening.size() : 0, to ? text.find(to) : text.size());
}

std::string remove(std::string_view text, char character) {
    std::string result(text);
    std::erase(result, character);
    return result;
}

std::string sRemove(std::string_view text, char separator, char blank) {
    const std::size_t at = text.find(separator);
    if (at == kMissing) return remove(text, blank);
    // Only the blanks in front of the value go; those inside it stay, so "my key = a b" becomes
    // "mykey=a b".
    const std::size_t valueAt = std::min(text.find_first_not_of(blank, at + 1), text.size());
    return remove(text.substr(0, at), blank) + separator + std::string(text.substr(valueAt));
}

std::string jumpString(std::string_view& text, char separator) {
    std::string piece(text.substr(0, text.find(separator)));
    // Without a separator the piece is the whole text, and the bound keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string jumpString(std::string& text, char separator) {
    std::string_view rest = text;
    std::string piece = jumpString(rest, separator);
    // `rest` points into `text`, so its size must be taken before the erase.
    text.erase(0, text.size() - rest.size());
    return piece;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    // An empty delimiter would be found at position 0 for ever.
    if (delimiter.empty()) return {};
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(delimiter); at != kMissing; at = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    // The remainder is added even when empty, so there is one piece more than there are
    // delimiters; cutPairs() in Levels.cpp relies on this.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view untilZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

int toInt(const std::string& text) {
    // Reads the leading number only: "12abc" gives 12, and a text without one gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace tool
