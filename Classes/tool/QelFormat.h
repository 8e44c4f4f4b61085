#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

/// printf into a string, cut to 102,399 characters. The format must be the program's own; for a pattern that comes
/// from a data file use fillNumbers().
[[gnu::format(printf, 1, 2)]] std::string QelFormat(const char* format, ...);

/// QelFormat() with an argument list.
[[gnu::format(printf, 1, 0)]] std::string logs(const char* format, va_list arguments);

/// Fills the numeric conversions of `pattern` ("%d", "%02d", "%.1f" and the like) with `values`, in order, and turns
/// "%%" into "%". Anything else, and a conversion for which no value is left, stays as plain text.
std::string fillNumbers(std::string_view pattern, std::initializer_list<double> values);
