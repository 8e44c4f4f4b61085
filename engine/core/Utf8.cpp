/*
 * Decodes UTF-8 one character at a time; counting and cutting both step through next(), so they
 * agree on what a damaged byte counts as.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine::utf8 {

char32_t next(std::string_view text, size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;

    // For E2 82 AC the length is 3, the mask 0x0F leaves 2, and the two rounds give 0x82 and then
    // 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (const unsigned char byte : text.substr(offset, length - 1)) {
        if (std::countl_one(byte) != 1) return kReplacement;
        character = character << 6 | (byte & 0x3Fu);
    }
    offset += length - 1;
    return character;
}

size_t countCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) next(text, offset);
    return text.substr(0, offset);
}

}  // namespace engine::utf8
