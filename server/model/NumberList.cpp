/*
 * Converts between lists of whole numbers and comma-separated text, refusing malformed text as a
 * whole.
 */
#include "server/model/NumberList.h"

#include <charconv>

namespace server {

std::optional<std::vector<int>> splitNumbers(std::string_view text) {
    std::vector<int> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();;) {
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // An empty piece, as in "3,,4" or after a final comma, is an error here, as is a number
        // too large for int.
        if (error != std::errc() || number < 0) return std::nullopt;
        numbers.push_back(number);
        if (next == end) return numbers;
        if (*next != ',') return std::nullopt;
        at = next + 1;
    }
}

std::string joinNumbers(std::span<const int> numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

}  // namespace server
