#pragma once

// Numbers that the game shares with its tables and the server. Those that travel in messages are plain integers.

/// Asset type codes.
namespace asset {
inline constexpr int kPower = 101;
inline constexpr int kCoin = 102;
inline constexpr int kDiamond = 103;
inline constexpr int kFriendship = 104;
inline constexpr int kRankScore = 105;

/// Power comes back by itself only while it is below this; gifts and purchases may take it higher.
inline constexpr int kFullPower = 5;
}  // namespace asset

/// The playable roles.
namespace role {
inline constexpr int kFirst = 10001;
inline constexpr int kSecond = 10002;
inline constexpr int kThird = 10003;
inline constexpr int kFourth = 10004;
inline constexpr int kCount = 4;

/// The level of a role that is shown but not bought yet.
inline constexpr int kNotOwned = -1;

constexpr bool isPlayable(int id) {
    return id >= kFirst && id <= kFourth;
}
/// 1 to 4, as the names of pictures count the roles; the first role's for an id that names none.
constexpr int numberOf(int id) {
    return isPlayable(id) ? id - kFirst + 1 : 1;
}
}  // namespace role

/// Buddy cards.
namespace buddy {
inline constexpr int kFirstId = 5001;
inline constexpr int kLastId = 5999;
inline constexpr int kMaxLevel = 5;

inline constexpr int kRed = 1;
inline constexpr int kYellow = 2;
inline constexpr int kBlue = 3;

constexpr bool isId(int id) {
    return id >= kFirstId && id <= kLastId;
}
}  // namespace buddy

/// Stages, and the values of a StageListItem below its one to three stars.
namespace stage {
inline constexpr int kCount = 30;
inline constexpr int kLocked = -1;
inline constexpr int kOpen = 0;
inline constexpr int kMaxStars = 3;
/// Three stars on this stage open the endless climb.
inline constexpr int kBeforeEndless = 6;

constexpr bool isNumber(int number) {
    return number >= 1 && number <= kCount;
}
/// Every fifth stage after the first is opened with stars, not by winning the stage before it.
constexpr bool isGate(int number) {
    return isNumber(number) && number > 1 && number % 5 == 1;
}
}  // namespace stage

/// The chapters of the endless climb.
namespace chapter {
inline constexpr int kFirst = 1;
inline constexpr int kLast = 4;
}  // namespace chapter

/// How the hero is steered.
namespace play_mode {
inline constexpr int kFinger = 1;
inline constexpr int kTilt = 2;
}  // namespace play_mode

/// Reply types below zero: what the server tells the player on the back of any reply.
namespace notice {
inline constexpr int kRank = -1;
inline constexpr int kMail = -2;
inline constexpr int kReward = -3;
inline constexpr int kPower = -5;
inline constexpr int kRolesChanged = -6;
inline constexpr int kActivity = -8;
inline constexpr int kFriendRequests = -10;
inline constexpr int kTasks = -11;
inline constexpr int kForcedLogout = -12;
inline constexpr int kSilentRefusal = -51;
inline constexpr int kSeveral = -100;  ///< The text is "code:value|code:value".
}  // namespace notice

/// Which result screen the home scene opens with.
enum class HomeType { kPlain = 0, kEndlessOver = 1, kStageWon = 2, kStageLost = 3, kPvpResult = 4 };

/// One draw of the lottery, or five.
enum class PayType { kOne = 0, kFive = 1 };

/// What a shortage of coins or diamonds leads to.
enum class GuideType { kOfferShop = 0, kToastOnly = 1 };

/// Who makes a change: the server, whose reply brings the result, or the device.
enum class VerType { kServer = 0, kLocal = 1 };
