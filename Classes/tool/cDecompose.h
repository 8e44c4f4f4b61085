#pragma once

#include "tool/Levels.h"

/// A record that holds the pieces of one split text under their numbers.
class cDecompose : public Levels {
public:
    /// Replaces the contents by the pieces of `text`, numbered from `first`.
    bool decomposeToLevel(std::string_view text, char separator, int first);

    std::string getStrDecompose(int number) const { return getStrValue(std::to_string(number)); }
    /// kMissing for a piece that is missing or empty.
    int getDecompose(int number) const { return getIntValue(std::to_string(number)); }
};
