// The numbers by which the messages and the tables name things.
#pragma once

namespace server {

namespace asset {
inline constexpr int kPower = 101;
inline constexpr int kCoin = 102;
inline constexpr int kDiamond = 103;
inline constexpr int kRankScore = 105;
}  // namespace asset

namespace role {
inline constexpr int kPomble = 10001;
inline constexpr int kZuzu = 10002;
inline constexpr int kFenn = 10003;
inline constexpr int kNimbo = 10004;
}  // namespace role

namespace attribute {
inline constexpr int kHp = 201;
inline constexpr int kAttack = 202;
inline constexpr int kScore = 203;
}  // namespace attribute

namespace item {
/// Buying it draws one of the random items.
inline constexpr int kMysteryBox = 1;
inline constexpr int kHeadStart = 2;
inline constexpr int kLastDash = 3;
inline constexpr int kShield = 4;
inline constexpr int kMegaStart = 5;
inline constexpr int kMegaDash = 6;
}  // namespace item

/// The ids from `first` to `last`.
struct Range {
    int first;
    int last;

    constexpr bool contains(int id) const { return id >= first && id <= last; }
};

/// The items that a player holds in counts; of the random ones a player holds one at most.
inline constexpr Range kCountedItems{item::kHeadStart, item::kMegaDash};
inline constexpr Range kRandomItems{7, 21};
inline constexpr Range kBuddyIds{5001, 5999};
inline constexpr Range kCardLevels{1, 5};
inline constexpr Range kStages{1, 30};
inline constexpr Range kChapters{1, 4};
inline constexpr Range kStudyTasks{101, 111};

enum class Color { kRed = 1, kYellow = 2, kBlue = 3 };

/// An amount of an asset or of a counted item; or a buddy, whose `amount` is its level.
struct Reward {
    int type = 0;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};

struct Price {
    int currency = 0;
    int amount = 0;
};

}  // namespace server
