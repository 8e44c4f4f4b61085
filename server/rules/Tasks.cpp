// Tasks and activities. A player has one task at a time: first the study tasks in their order, which count the deeds
// of all time, then five daily tasks a day, which like the activities count the deeds of the day.
#include "server/rules/Tasks.h"

#include <algorithm>

#include "GetActive_Ack.pb.h"
#include "GetActive_Req.pb.h"
#include "GetTask_Ack.pb.h"
#include "GetTask_Req.pb.h"
#include "MyActive_Ack.pb.h"
#include "MyActive_Req.pb.h"
#include "MyTask_Ack.pb.h"
#include "MyTask_Req.pb.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

constexpr int kDailyTasksPerDay = 5;
constexpr int kPointsPerChest = 20;
constexpr Range kChests{1, 5};
/// The client shows these amounts whatever it is sent.
constexpr Reward kChestRewards[] = {
    {asset::kCoin, 1500}, {asset::kCoin, 5000}, {asset::kDiamond, 5}, {asset::kPower, 3}, {asset::kDiamond, 15}};

struct CurrentTask {
    int id;
    /// Its place, from 1, among the study tasks or among the day's.
    int number;
    int progress;
    // A copy, so the task that is being claimed stays readable after the counters move on to the
    // next one.
    Tables::Task rule;

    bool isDone() const { return progress >= rule.demand; }
};

/// The daily tasks in the order of this account and this day.
std::vector<int> dailyOrder(const Tables& tables, const Account& account) {
    std::vector<int> ids;
    for (const auto& [id, task] : tables.tasks) {
        if (!kStudyTasks.contains(id)) ids.push_back(id);
    }
    // The order is not stored but worked out again on each call. The seed depends only on the
    // account and the day, so a day's counter keeps pointing at the same tasks.
    Chance(account.createdAt + account.today.day * kDay).shuffle(ids);
    // The minimum matters when the table has fewer than five daily tasks: resizing upwards would
    // add tasks with id 0.
    ids.resize(std::min<std::size_t>(ids.size(), kDailyTasksPerDay));
    return ids;
}

std::optional<CurrentTask> currentTask(const Tables& tables, const Account& account) {
    // The count of claimed study tasks is also the place of the next one: after 2 claims the id is
    // the first plus 2 and the number shown is 3. Once the id leaves the range, the daily tasks
    // take over.
    if (const int id = kStudyTasks.first + account.studyTasksClaimed; kStudyTasks.contains(id)) {
        const Tables::Task& rule = tables.tasks.at(id);
        return CurrentTask{id, account.studyTasksClaimed + 1, std::min(account.doneEver(rule.deed), rule.demand), rule};
    }
    const std::vector<int> ids = dailyOrder(tables, account);
    const int claimed = account.today.dailyTasksClaimed;
    // All of the day's tasks are claimed, so there is no current task until the day's counter
    // starts again.
    if (claimed >= std::ssize(ids)) return std::nullopt;
    const Tables::Task& rule = tables.tasks.at(ids[claimed]);
    return CurrentTask{ids[claimed], claimed + 1, std::min(account.doneToday(rule.deed), rule.demand), rule};
}

template <class Ack>
void describe(const CurrentTask& task, Ack& ack) {
    ack.set_id(task.id);
    ack.set_current(task.progress);
    ack.set_tasknum(task.number);
}

void myTask(Call& call, const MyTask_Req&, MyTask_Ack& ack) {
    const auto task = currentTask(call.world.tables, call.me);
    // With no task left the reply keeps its default values.
    if (!task) return;
    describe(*task, ack);
    ack.set_demand(task->rule.demand);
    ack.set_item(task->rule.reward.type);
    ack.set_num(task->rule.reward.amount);
    ack.set_finish(task->isDone());
}

void getTask(Call& call, const GetTask_Req& req, GetTask_Ack& ack) {
    Account& me = call.me;
    const auto task = currentTask(call.world.tables, me);
    // Comparing the id keeps a repeated request from claiming the task that follows, since the
    // first claim has already made another task current.
    require(task && task->id == req.taskid(), "That is not your current task");
    require(task->isDone(), "That task is not finished");

    grantAndList(call.world, me, task->rule.reward, ack);
    // This step alone moves the player on, because the current task is derived from these two
    // counters. It has to come before the next task is looked up below.
    ++(kStudyTasks.contains(task->id) ? me.studyTasksClaimed : me.today.dailyTasksClaimed);
    // Counted before the next task is described, so a task that demands claimed tasks already
    // includes this one.
    me.count(Deed::kTasksClaimed);
    if (const auto next = currentTask(call.world.tables, me)) describe(*next, ack);
}

int activityPoints(const Tables& tables, const Account& account) {
    int points = 0;
    for (const auto& [id, activity] : tables.activities) {
        // An activity gives its points in full or not at all; doing it more often than asked adds
        // nothing.
        if (account.doneToday(activity.deed) >= activity.times) points += activity.points;
    }
    return points;
}

template <class Ack>
void describeChests(const Call& call, Ack& ack) {
    ack.set_activesum(activityPoints(call.world.tables, call.me));
    for (int chest = kChests.first; chest <= kChests.last; ++chest) {
        // One character for each chest, in order: with chests 1 and 3 open the text is 10100. The
        // characters are appended, so this may run only once for a reply.
        ack.mutable_activeget()->push_back(call.me.today.openedChests.contains(chest) ? '1' : '0');
    }
}

void myActive(Call& call, const MyActive_Req&, MyActive_Ack& ack) {
    for (const auto& [id, activity] : call.world.tables.activities) {
        auto& row = *ack.add_activelist();
        row.set_id(id);
        row.set_current(std::min(call.me.doneToday(activity.deed), activity.times));  // The client tests for equality.
    }
    describeChests(call, ack);
}

void getActive(Call& call, const GetActive_Req& req, GetActive_Ack& ack) {
    const int chest = req.activeid();
    require(kChests.contains(chest), "No such chest");
    // Chest 3 needs 60 points. The points are compared and not spent, and the chests may be opened
    // in any order.
    require(activityPoints(call.world.tables, call.me) >= chest * kPointsPerChest, "That chest needs more points");
    // The insertion is both the test and the mark. It comes after the other checks, so a refused
    // request leaves the chest closed, and before the grant, so a chest pays once.
    require(call.me.today.openedChests.insert(chest).second, "That chest is already open");
    grant(call.world, call.me, kChestRewards[chest - kChests.first]);
    describeChests(call, ack);
}

}  // namespace

bool taskIsClaimable(const Tables& tables, const Account& account) {
    const auto task = currentTask(tables, account);
    return task && task->isDone();
}

int chestsWaiting(const Tables& tables, const Account& account) {
    // Points beyond the last chest earn nothing more: 130 points would make 6 chests, which is
    // capped at 5, and with 2 of them open 3 are waiting. The subtraction works on the number of
    // open chests, not on which ones they are.
    const int earned = std::min(activityPoints(tables, account) / kPointsPerChest, kChests.last);
    return std::max(earned - static_cast<int>(account.today.openedChests.size()), 0);
}

void addTaskRules(Router& router) {
    router.add(myTask);
    router.add(getTask);
    router.add(myActive);
    router.add(getActive);
}

}  // namespace server
