#pragma once

/// The ids of the tasks. A new player walks through the study tasks in order; after them the daily ones are drawn.
///
/// The names say what the game reports to Player::checkCurTask for an id. That hook does nothing: the tasks that the
/// player sees are counted by the server, by the deeds of "TASK_INFO.json".
namespace task {
/// Ends the list of ids in a call of Player::checkCurTask.
inline constexpr int kEnd = -1;

inline constexpr int kDailyKinds = 19;
inline constexpr int kDailyPerDay = 5;
inline constexpr int kFirstStudy = 101;
inline constexpr int kLastStudy = 111;
inline constexpr int kStudyCount = kLastStudy - kFirstStudy + 1;
/// Daily tasks lie below this id, and study tasks follow it.
inline constexpr int kStudyBase = kFirstStudy - 1;

enum : int {
    kHeight = 1,
    kCoins = 2,
    kRuns = 3,
    kAttacks = 5,
    kRewardFlights = 6,
    kBosses = 7,
    kMoreHeight = 8,
    kBestHeight = 9,
    kItemsUsed = 10,
    kScoreEndsHigh = 11,
    kScoreEndsLow = 12,
    kSprints = 13,
    kSprings = 14,
    kBossesInOneRun = 15,
    kMoreCoins = 17,
    kNewRecord = 19,

    kStudyRoleLevel = 101,
    kStudyScore = 103,
    kStudyTwoSteps = 104,
    kStudyAttacks = 105,
    kStudyHigherRoleLevel = 106,
    kStudyBestHeight = 107,
    kStudySecondRole = 108,
    kStudyFusion = 109,
    kStudyStrongBuddy = 110,
    kStudyBestScore = 111,
};

/// The level from which a buddy counts for kStudyStrongBuddy.
inline constexpr int kStrongBuddyLevel = 3;
}  // namespace task
