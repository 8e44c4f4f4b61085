/*
 * Builds strings from printf formats in two ways. QelFormat() and logs() give the whole format to
 * vsnprintf, once to measure and once to write. fillNumbers() instead walks through its pattern,
 * rebuilds each numeric conversion it recognises with a size that fits the argument, and copies
 * everything else as it stands, so the pattern itself never reaches printf.
 */
#include "tool/QelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr int kMaxFormattedLength = 102'399;
// Holds for the width and for the precision, so neither can exceed 99.
constexpr std::size_t kMaxWidthDigits = 2;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerKinds = "diuxXo";
constexpr std::string_view kFractionKinds = "fFeEgG";

/// A numeric conversion such as "%-5.1lf".
struct Conversion {
    std::string_view layout;  ///< From the percent sign up to the size letters: "%-5.1".
    char kind;
    std::size_t length;
};

std::size_t skip(std::string_view text, std::size_t from, std::string_view characters, std::size_t most) {
    // Gives the position after at most `most` of the characters; the text's size as third bound
    // covers a run that reaches the end.
    return std::min({text.find_first_not_of(characters, from), from + most, text.size()});
}

/// The conversion at the start of `text`, when it is a numeric one of a sensible width.
std::optional<Conversion> readConversion(std::string_view text) {
    if (!text.starts_with('%')) return std::nullopt;
    // The blank is not taken as a flag, so that "10% faster" stays a sentence.
    std::size_t end = skip(text, 1, "-+0#", 4);
    end = skip(text, end, kDigits, kMaxWidthDigits);
    if (end < text.size() && text[end] == '.') end = skip(text, end + 1, kDigits, kMaxWidthDigits);
    const std::size_t kindAt = skip(text, end, "lh", 2);
    if (kindAt == text.size()) return std::nullopt;
    const char kind = text[kindAt];
    if (kIntegerKinds.find(kind) == text.npos && kFractionKinds.find(kind) == text.npos) return std::nullopt;
    // "%-5.1lf" has the length 7, size letter included, but that letter stays out of the layout
    // because formatNumber() chooses its own.
    return Conversion{text.substr(0, end), kind, kindAt + 1};
}

std::string formatNumber(const Conversion& conversion, double value) {
    const std::string layout(conversion.layout);
    if (kFractionKinds.find(conversion.kind) != std::string_view::npos) {
        return QelFormat((layout + conversion.kind).c_str(), value);
    }
    constexpr double kLargestWhole = 9e18;
    // The limit lies below the largest long long, about 9.22e18, so the cast is defined for any
    // input. It cuts the fraction: 2.9 under "%d" prints 2.
    const double bounded = std::isnan(value) ? 0 : std::clamp(value, -kLargestWhole, kLargestWhole);
    return QelFormat((layout + "ll" + conversion.kind).c_str(), static_cast<long long>(bounded));
}

}  // namespace

std::string QelFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = logs(format, arguments);
    va_end(arguments);
    return text;
}

std::string logs(const char* format, va_list arguments) {
    va_list measured;
    // The measuring call uses up its argument list, so it gets a copy and leaves the original for
    // the writing call.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A negative length, which reports a formatting error, becomes an empty string.
    std::string text(std::clamp(length, 0, kMaxFormattedLength), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string fillNumbers(std::string_view pattern, std::initializer_list<double> values) {
    std::string text;
    const double* value = values.begin();
    while (!pattern.empty()) {
        const auto conversion = readConversion(pattern);
        if (conversion && value != values.end()) {
            text += formatNumber(*conversion, *value++);
            pattern.remove_prefix(conversion->length);
        } else {
            text += pattern.front();
            // "%%d" comes out as "%d" and takes no value, since both percent signs are consumed
            // before the letter is looked at.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}
