#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Cutting texts into pieces.
namespace tool {

/// Up to `count` characters from `start`; a count of 0 means to the end. Empty when `count` is negative.
std::string mid(std::string_view text, int start, int count);
std::string mid2(std::string_view text, int start, int count);

/// From the first `from` (left out when `skip` is set) up to the first `to` of the whole text. A zero `from` means the
/// start, a zero `to` the end. Empty when either is missing or they come in the wrong order.
std::string mid(std::string_view text, char from, char to, bool skip);

/// The same between two strings; a null `to` means the end.
std::string mid(std::string_view text, const char* from, const char* to, bool skip);

/// The text without any `character`.
std::string remove(std::string_view text, char character);

/// The text without the blanks before the first `separator` and those directly after it.
std::string sRemove(std::string_view text, char separator, char blank);

/// Cuts off and returns the piece before the first `separator`; `text` keeps what follows it. Without a separator the
/// piece is the whole text.
std::string jumpString(std::string_view& text, char separator);
std::string jumpString(std::string& text, char separator);

/// The pieces between the delimiters, empty ones included; none for an empty delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The text up to its first zero byte.
std::string_view untilZero(std::string_view text);

/// The number that the text begins with, or 0.
int toInt(const std::string& text);

}  // namespace tool
