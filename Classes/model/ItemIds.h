#pragma once

/// The battle items, by their numbers in ItemInfo.
namespace item {

inline constexpr int kNone = 0;
/// Is only bought: the player then holds one item of the kinds below.
inline constexpr int kRandom = 1;

// Owned in counts
inline constexpr int kHeadStart = 2;
inline constexpr int kLastDash = 3;
inline constexpr int kShield = 4;
inline constexpr int kMegaStart = 5;
inline constexpr int kMegaDash = 6;

/// The random items that fill one slot of a run.
struct Kind {
    int first;
    int last;

    constexpr bool holds(int id) const { return id >= first && id <= last; }
};

inline constexpr Kind kRandomSprints{7, 9};
inline constexpr Kind kRandomDashes{10, 12};
inline constexpr Kind kRandomScoreBonuses{13, 16};
inline constexpr Kind kRandomGoldBonuses{17, 20};
inline constexpr Kind kRandomShields{21, 21};

}  // namespace item
