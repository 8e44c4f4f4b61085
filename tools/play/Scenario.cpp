/*
 * Flattens a scenario and its includes into one list of lines. append() replaces the markers in a
 * line, parses it, and calls itself for an include, so the included lines land where the include
 * stood. Each line keeps the place and folder of its own file.
 */
#include "tools/play/Scenario.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "tools/play/Failure.h"

namespace play {

namespace {

constexpr int kDeepestInclude = 8;

// Word 0 is the included file's name, which makes $1 the first word after it. The search goes on
// behind the inserted text, so a word that holds its own marker is not replaced for ever.
std::string substitute(std::string text, const std::vector<std::string>& words) {
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string marker = "$" + std::to_string(i);
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + words[i].size())) {
            text.replace(at, marker.size(), words[i]);
        }
    }
    return text;
}

void append(const std::filesystem::path& path, const std::vector<std::string>& words, int depth,
            std::vector<Line>& lines) {
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path)) throw Failure("cannot read " + path.string());
    // The scenario itself has depth 0, so eight nested includes pass and the ninth throws.
    if (depth > kDeepestInclude) throw Failure(path.string() + " includes itself");
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        // Words are put in before the line is split: with "a b" for $1, the line `type $1` has two
        // arguments, and `type "$1"` has one.
        Line line = parseLine(substitute(text, words));
        line.place = path.filename().string() + ":" + std::to_string(number);
        line.folder = path.parent_path();
        if (line.step.empty()) continue;
        if (line.step == "include") {
            // The file is sought relative to the including file's folder, not the working
            // directory.
            append(path.parent_path() / line.word(0), line.arguments, depth + 1, lines);
        } else {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

const std::string& Line::word(size_t index) const {
    if (index >= arguments.size()) throw Failure(step + " needs more arguments");
    return arguments[index];
}

// The whole text must be used up and the value finite, so "12px" and "inf" are both refused.
bool Line::isNumber(size_t index) const {
    char* end = nullptr;
    const std::string& text = word(index);
    return std::isfinite(std::strtof(text.c_str(), &end)) && !text.empty() && *end == '\0';
}

float Line::number(size_t index) const {
    if (!isNumber(index)) throw Failure(word(index) + " is not a number");
    return std::stof(word(index));
}

std::string Line::rest(size_t index) const {
    std::string text = word(index);
    while (++index < arguments.size()) text += " " + arguments[index];
    return text;
}

Line parseLine(const std::string& text) {
    Line line{.source = text};
    std::istringstream stream(text);
    if (!(stream >> line.step) || line.step.starts_with('#')) return {};
    for (std::string word; stream >> std::quoted(word);) line.arguments.push_back(word);
    return line;
}

std::vector<Line> readScenario(const std::string& path) {
    std::vector<Line> lines;
    append(path, {}, 0, lines);
    return lines;
}

}  // namespace play
