#pragma once

#include <optional>
#include <string>

class LevelManage;

/// The two text forms that are read line by line. Each reader fills `store` and returns the text of the first error,
/// if any; how that is shown is up to LevelManage.
namespace tool {

std::optional<std::string> readLineScript(LevelManage& store, std::string data, bool scrambled);
std::optional<std::string> readQuotedForm(LevelManage& store, std::string data, bool scrambled);

}  // namespace tool
