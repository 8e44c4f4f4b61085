#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Reads "3,1,4". Nothing when the text is empty or a piece is not a number from 0 up.
std::optional<std::vector<int>> splitNumbers(std::string_view text);

std::string joinNumbers(std::span<const int> numbers);

}  // namespace server
