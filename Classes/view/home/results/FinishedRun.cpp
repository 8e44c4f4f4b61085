/*
 * Collects a finished run's figures from the battle controller, either into a report for the
 * server or as amounts for the player's task hook. The screens after a climb and after a won stage
 * both start from these and then add what only their kind of run has.
 */
#include "view/home/results/FinishedRun.h"

#include "model/Player.h"
#include "model/TaskIds.h"
#include "network/Network.h"
#include "view/battle/control/BattleControl.h"

// The caller fills in the rest: chapter, checkpoint strings and deathitem for a climb, stage
// number and stars for a stage.
RunReport finished_run::report() {
    const BattleControl& run = battle();
    RunReport report;
    report.getcoin = run.getResultGold();
    report.score = run.getResultTotal();
    report.high = run.getResultHeight();
    report.attack = run.getResultAttackTimes();
    report.reward = run.getResultRewardTimes();
    report.surpass = run.getResultPassTimes();
    report.sprint = run.getResultSpriteTimes();
    report.spring = run.getResultSpringTimes();
    report.boss = run.getResultBossTimes();
    report.jumpagain = run.getResultJumpAgainTimes();
    report.flycoin = run.getResultGemTimes();
    report.revive = run.getResourrectionBuy();
    report.footstep = run.getDeadPedalIndex();
    return report;
}

// Each line is an amount and the tasks that it counts for.
void finished_run::countForTasks(int reach) {
    Player& player = *Player::getInstance();
    const BattleControl& run = battle();
    // kEnd closes the list of tasks in every call, and a new line must keep it.
    player.checkCurTask(reach, task::kHeight, task::kMoreHeight, task::kBestHeight, task::kStudyBestHeight, task::kEnd);
    player.checkCurTask(1, task::kRuns, task::kEnd);
    player.checkCurTask(run.getResultAttackTimes(), task::kAttacks, task::kStudyAttacks, task::kEnd);
    player.checkCurTask(run.getResultBossTimes(), task::kBosses, task::kBossesInOneRun, task::kEnd);
    player.checkCurTask(run.getResultTotal(), task::kScoreEndsHigh, task::kScoreEndsLow, task::kStudyScore,
                        task::kStudyBestScore, task::kEnd);
    player.checkCurTask(run.getResultSpriteTimes(), task::kSprints, task::kEnd);
    player.checkCurTask(run.getResultSpringTimes(), task::kSprings, task::kEnd);
    player.checkCurTask(2, task::kStudyTwoSteps, task::kEnd);
    // Counts one run, whatever its result, and only when it was played with the second role.
    if (player.getRoleId() == role::kSecond) player.checkCurTask(1, task::kStudySecondRole, task::kEnd);
}
