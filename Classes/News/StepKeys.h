#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "tool/Levels.h"

/// Reading the keys of a scripted tutorial's step.
namespace step_key {

/// A switch is on unless it says exactly "false".
inline bool isOn(const Levels& step, const std::string& key) {
    return step.getStrValue(key) != "false";
}

inline bool isGiven(const Levels& step, const std::string& key) {
    return step.getIntValue(key) != Levels::kMissing;
}

/// `present`, with each coordinate replaced whose key is given.
inline engine::Vec2 pairOr(const Levels& step, const std::string& xKey, const std::string& yKey, engine::Vec2 present) {
    return {isGiven(step, xKey) ? step.getFloatValue(xKey) : present.x,
            isGiven(step, yKey) ? step.getFloatValue(yKey) : present.y};
}

}  // namespace step_key
