#pragma once

#include <string>

namespace engine {

/// Puts text on the system's clipboard; false when that fails.
bool copyToClipboard(const std::string& text);
std::string clipboardText();

}  // namespace engine
