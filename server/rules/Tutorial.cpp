/*
 * Keeps the stored tutorial step in line with what the account has already done, and keeps enough
 * power for the next run while the tutorial lasts. Each lesson pairs two steps with a test of the
 * account, and the step moves only when it equals the first of them and the test holds.
 */
#include "server/rules/Tutorial.h"

#include <algorithm>

namespace server {
namespace {

/// From this step on the game shows no hint.
constexpr int kLastGuideId = 90;

struct Lesson {
    /// The checkpoints on either side of it.
    int before;
    int after;
    bool (*isFinished)(const Account&);
};

constexpr Lesson kLessons[] = {
    {19, 25, [](const Account& a) { return a.attributes.at(attribute::kHp) >= 3; }},
    {34, 41, [](const Account& a) { return a.doneEver(Deed::kFirstRoleLevel) >= 5; }},
    {41, 44, [](const Account& a) { return a.studyTasksClaimed >= 1; }},
    {53, 56, [](const Account& a) { return a.studyTasksClaimed >= 2; }},
    {56, 59, [](const Account& a) { return a.doneEver(Deed::kSummons) >= 1; }},
    {72, 75, [](const Account& a) { return a.studyTasksClaimed >= 3; }},
};

}  // namespace

void passFinishedLessons(Account& account) {
    // The rows must stay in ascending order, so that one pass can go through several lessons: a
    // player at 34 who has finished the next two moves to 41 and then to 44.
    for (const Lesson& lesson : kLessons) {
        if (account.guideId == lesson.before && lesson.isFinished(account)) account.guideId = lesson.after;
    }
}

void keepPowerForLessons(Account& account) {
    if (account.guideId < kLastGuideId) account.power = std::max(account.power, 1);
}

}  // namespace server
