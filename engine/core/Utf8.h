#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

/// From here on come the scripts that put no spaces between words: a line may break at any of their characters.
inline constexpr char32_t kFirstIdeograph = 0x2E80;

/// Reads the character at `offset` and moves past it. A damaged byte reads as U+FFFD and is passed alone.
char32_t next(std::string_view text, size_t& offset);
size_t countCharacters(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);

}  // namespace engine::utf8
