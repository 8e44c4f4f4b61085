/*
 * Moves a racer's three numbers between a record and a Progress, bounding each one as it is read.
 */
#include "tool/PvpProgress.h"

#include <algorithm>
#include <cmath>

#include "tool/Levels.h"

namespace pvp {

Progress Progress::readFrom(const Levels& section) {
    return {readNumber(section, "height"), readNumber(section, "score"), readNumber(section, "meter")};
}

void Progress::writeTo(Levels& section) const {
    section.insert("height", height);
    section.insert("score", score);
    section.insert("meter", meter);
}

float readNumber(const Levels& section, const char* key) {
    constexpr float kLargest = 1e9f;
    const float value = section.getFloatValue(key);
    // NaN is caught first because clamp() would let it through. A missing key arrives as
    // -10,000,000, which lies within the bounds.
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

}  // namespace pvp
