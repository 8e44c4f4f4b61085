#pragma once

#include <string>

namespace engine {

/// Small settings of this device, kept in one file of the writable folder. Nothing is cached.
class UserDefaults {
public:
    static float getFloat(const std::string& key, float fallback = 0);
    static bool setFloat(const std::string& key, float value);
};

}  // namespace engine
