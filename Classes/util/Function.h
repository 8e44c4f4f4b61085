#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tool/Singleton.h"

/// Small utilities that every screen may use, and the teardown that runs whenever a scene ends. It has no state, so
/// everything can be called with or without getInstance().
class Function : public Singleton<Function> {
public:
    /// Destroys what each scene builds afresh: the configuration tables, the server hub with the closures of its
    /// pending requests, the toast, the wait layer, the sharing wrapper, and this object.
    static void sceneEnd();

    /// Seconds since the epoch.
    static std::int64_t getCurrTime();
    /// Milliseconds, wrapped into 32 bits: only the difference of two readings means anything.
    static int getTimeSec();
    /// The microseconds within the current second.
    static int getTimeuSec();

    /// The game's random draw: a pseudo-random number plus the current time, modulo `range`. From 0 to range - 1.
    static int draw(int range);

    /// Whether the search paths, or an absolute path, lead to the file.
    static bool isFileExist(const std::string& path);

    /// Whether the text has only what a user name may: ASCII letters and digits, ".", "@" and "_".
    static bool checkStr(const std::string& text);
    /// The pieces between the delimiters, empty ones included.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    /// The number that each piece begins with, or 0.
    static std::vector<int> splitIntoInt(const std::string& text, const std::string& delimiter);
};
