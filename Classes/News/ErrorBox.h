#pragma once

#include <source_location>

/// Shows the error box of the scripts, logs the caller's place, and gives false: `return failWithErrorBox();`.
bool failWithErrorBox(std::source_location place = std::source_location::current());
