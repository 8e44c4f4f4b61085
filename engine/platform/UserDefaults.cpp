/*
 * Keeps named floats in one text file, a quoted key and its number to a line; a read parses the
 * whole file, and a write loads it, changes one entry and replaces it.
 */
#include "engine/platform/UserDefaults.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/platform/Files.h"

namespace engine {

namespace {

std::string path() {
    return Files::writableFolder() + "defaults.txt";
}

std::map<std::string, float> readAll() {
    std::map<std::string, float> values;
    std::ifstream file(path());
    std::string key;
    for (float value = 0; file >> std::quoted(key) >> value;) values[key] = value;
    return values;
}

}  // namespace

float UserDefaults::getFloat(const std::string& key, float fallback) {
    // The fallback enters only this temporary map, so asking for an unknown key writes nothing.
    return readAll().try_emplace(key, fallback).first->second;
}

bool UserDefaults::setFloat(const std::string& key, float value) {
    auto values = readAll();
    values[key] = value;
    std::ostringstream text;
    for (const auto& [name, number] : values) text << std::quoted(name) << ' ' << number << '\n';
    return Files::replace(path(), text.str());
}

}  // namespace engine
