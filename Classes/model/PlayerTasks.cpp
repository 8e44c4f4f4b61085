// Logins and daily tasks as the device would count them without a server.

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "model/TaskIds.h"
#include "util/Function.h"
#include "util/TaskInfo.h"

namespace {

constexpr int kFirstLoginCoins = 588;
constexpr int kSunday = 0;
constexpr int kDaysPerWeek = 7;

/// How a task's progress follows the amounts that are reported for it.
enum class Rule { kNone, kSum, kBest, kEndsHigh, kEndsLow, kTwoSteps };

// The special cases must be tested before the ranges, because an id in the study range would
// otherwise be summed. An id outside both ranges gets kNone, which leaves progress as it is.
Rule ruleOf(int taskId) {
    switch (taskId) {
        case task::kBestHeight:
        case task::kBossesInOneRun:
        case task::kStudyBestHeight:
        case task::kStudyBestScore: return Rule::kBest;
        case task::kScoreEndsHigh: return Rule::kEndsHigh;
        case task::kScoreEndsLow: return Rule::kEndsLow;
        case task::kStudyTwoSteps: return Rule::kTwoSteps;
        default: break;
    }
    const bool isDaily = taskId >= 1 && taskId <= task::kDailyKinds;
    return isDaily || (taskId >= task::kFirstStudy && taskId <= task::kLastStudy) ? Rule::kSum : Rule::kNone;
}

// Returns the new progress and changes nothing itself; setTaskProgress() stores the result.
int advance(Rule rule, int progress, int amount) {
    switch (rule) {
        case Rule::kSum: return progress + amount;
        case Rule::kBest: return std::max(progress, amount);
        // Looks at the last digit of the score: 1238 ends in 8 and sets progress to 1, while 1237
        // leaves it alone. A later miss does not take the 1 away.
        case Rule::kEndsHigh: return amount % 10 >= 8 ? 1 : progress;
        case Rule::kEndsLow: return amount % 10 <= 2 ? 1 : progress;
        case Rule::kTwoSteps:
            // Step 1 and then step 2 complete it; step 1 twice starts it over.
            if (progress == 0 && amount == 1) return 1;
            if (progress == 1 && amount == 1) return 0;
            // Step 2 counts only straight after step 1; reported at progress 0 it changes nothing.
            return progress == 1 && amount == 2 ? 2 : progress;
        case Rule::kNone: break;
    }
    return progress;
}

std::tm localTime(std::time_t unixTime) {
    engine::log("ctime [%d]", static_cast<int>(unixTime));
    std::tm time{};
    localtime_r(&unixTime, &time);
    return time;
}

/// Counted on the calendar, since the day of the year starts over at New Year.
int daysBetween(const std::tm& last, const std::tm& now) {
    using namespace std::chrono;
    constexpr int kFirstYear = 1900;
    // Builds a date from the year and the day in it, where tm_yday counts from 0. From 31 December
    // 2023 (day 364) to 1 January 2024 (day 0) this gives 1, where subtracting the days alone
    // would give -364.
    const auto dayOf = [](const std::tm& time) {
        return sys_days(year(kFirstYear + time.tm_year) / January / 1) + days(time.tm_yday);
    };
    return static_cast<int>((dayOf(now) - dayOf(last)).count());
}

/// Weeks begin on Monday.
bool isInLaterWeek(const std::tm& now, const std::tm& last) {
    // Sunday is 0 in tm_wday but ends the week here, so it needs care on both sides. Friday (5) to
    // Monday (1) is a later week because the number fell; Saturday (6) to Sunday (0) is not,
    // though it fell too. From a Sunday, any later day begins a new week.
    const int daysPassed = daysBetween(last, now);
    return daysPassed >= kDaysPerWeek || (now.tm_wday != kSunday && now.tm_wday < last.tm_wday) ||
           (last.tm_wday == kSunday && daysPassed > 0);
}

}  // namespace

// Compares this login with the stored one, so the old timestamp must be read before the last line
// replaces it. A timestamp of 0 lies in 1970 and therefore counts as both a new day and a new
// week.
void Player::firstLogin() {
    const std::time_t timestamp = engine::Clock::seconds();
    const std::tm now = localTime(timestamp);
    const std::tm last = localTime(m_LoginTimestamp);
    engine::log("%d = %d, %d = %d", now.tm_yday, last.tm_yday, now.tm_wday, last.tm_wday);

    m_IsWeekLogin = isInLaterWeek(now, last) ? 1 : 0;
    // Any other date counts, including an earlier one after the device's clock was set back.
    if (daysBetween(last, now) != 0) dayFirst();
    m_LoginTimestamp = static_cast<int>(timestamp);
}

// Zero makes the free draws available again, as hasFreeDraw() reads it, and gives the player a
// fresh allowance of daily tasks.
void Player::dayFirst() {
    m_LotGoldFree = 0;
    m_LotDiamondFree = 0;
    m_TaskCompleteNum = 0;
    firstLoginReward();
}

void Player::firstLoginReward() {
    assetAdd(asset::kCoin, kFirstLoginCoins);
    ++m_Item3Num;
    ++m_Item4Num;
    m_FirstLoginRewardSwitch = true;
}

// Study tasks follow one another by id; after the last one, and after each daily task, a daily
// task is drawn. The 1 is added because daily ids begin at 1. With no current task (id 0) nothing
// is chosen.
void Player::getTask() {
    if ((m_CurTaskId >= 1 && m_CurTaskId < task::kStudyBase) || m_CurTaskId == task::kLastStudy) {
        initTask(Function::draw(task::kDailyKinds) + 1);
    } else if (m_CurTaskId >= task::kFirstStudy && m_CurTaskId < task::kLastStudy) {
        initTask(m_CurTaskId + 1);
    } else {
        engine::log("[ERROR] (Player.cpp) {m_curTaskId exception}");
    }
}

// Some study tasks ask for a state that the player may have reached already, so they start from
// the first role's level, or from 1 when a strong buddy is owned. Other tasks start at 0.
int Player::startingTaskProgress(int id) const {
    if (id == task::kStudyRoleLevel || id == task::kStudyHigherRoleLevel) {
        const RoleListItem* first = findRole(role::kFirst);
        if (first && first->level > 0) return first->level;
        engine::log("[ERROR] (Player.cpp) {m_roleList exception}");
    }
    const auto isStrong = [](const auto& card) { return card->level >= task::kStrongBuddyLevel; };
    return id == task::kStudyStrongBuddy && std::ranges::any_of(m_BuddyList, isStrong) ? 1 : 0;
}

// Ids outside 1 to kLastStudy leave the current task alone. The event comes last, so that
// listeners find the id, progress and demand of the same task.
void Player::initTask(int id) {
    if (id < 1 || id > task::kLastStudy) return;
    m_CurTaskId = id;
    m_TaskCurrent = startingTaskProgress(id);
    m_TaskDemand = TaskInfo::getInstance()->getDemand(id);
    engine::Events::post(player_event::kTaskCount);
}

// Announces the task only once it is fulfilled, and again with each later report while it stays
// so.
void Player::setTaskProgress(int id, int amount) {
    m_TaskCurrent = advance(ruleOf(id), m_TaskCurrent, amount);
    if (isTaskFulfilled()) engine::Events::post(player_event::kTaskCount);
}

bool Player::completeTask() {
    if (!isTaskFulfilled()) {
        engine::log("[ERROR] (Player.cpp) {m_taskCurrent exception}");
        return false;
    }
    const TaskInfo* tasks = TaskInfo::getInstance();
    // The reward must be paid before getTask(), which replaces the current id that it is looked up
    // by.
    assetAdd(tasks->getRewardType(m_CurTaskId), tasks->getRewardNum(m_CurTaskId));
    // Study tasks do not use up the daily allowance.
    if (m_CurTaskId < task::kStudyBase) ++m_TaskCompleteNum;

    if (m_TaskCompleteNum < task::kDailyPerDay) {
        getTask();
    } else {
        // Id 0 stands for no task. Progress 0 against demand 0 does not count as fulfilled, since
        // isTaskFulfilled() also wants progress above 0, so the reward cannot be claimed again.
        m_CurTaskId = m_TaskCurrent = m_TaskDemand = 0;
        engine::Events::post(player_event::kTaskCount);
    }
    return true;
}
