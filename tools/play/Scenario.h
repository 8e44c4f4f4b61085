#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace play {

/// One line of a scenario: a step's name and its arguments. Spaces part the words, except inside double quotes.
struct Line {
    std::string place;  ///< "file:number"
    std::string source;
    std::string step;
    std::vector<std::string> arguments;
    std::filesystem::path folder;  ///< of the scenario file

    /// These throw Failure when the argument is absent or of the wrong kind.
    const std::string& word(size_t index) const;
    float number(size_t index) const;
    float numberOr(size_t index, float fallback) const { return index < arguments.size() ? number(index) : fallback; }
    /// The arguments from `index` on, joined by spaces.
    std::string rest(size_t index) const;
    bool isNumber(size_t index) const;
};

/// Its step is empty when the text is blank or a "#" comment.
Line parseLine(const std::string& text);

/// Reads a scenario file without its blank lines and "#" comments. "include FILE [WORD...]" stands for that file's
/// lines, with $1, $2, ... replaced by the words. Throws Failure when a file cannot be read.
std::vector<Line> readScenario(const std::string& path);

}  // namespace play
