#pragma once

#include "view/battle/world/ObjectTags.h"

/// What pickups are worth before any card or attribute adds to it.
namespace pickup {

constexpr int kSilverCoins = 1;
constexpr int kGoldCoins = 10;

/// 25, 35, 45 or 55.
constexpr int playmateScore(int playmateTag) {
    return 25 + 10 * (playmateTag - tag::kPlaymate);
}

}  // namespace pickup
