#include "view/home/results/FinishedRun.h"

#include "model/Player.h"
#include "network/Network.h"
#include "view/battle/control/BattleControl.h"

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
    player.checkCurTask(reach, 1, 8, 9, 107, kEndOfTasks);
    player.checkCurTask(1, 3, kEndOfTasks);
    player.checkCurTask(run.getResultAttackTimes(), 5, 105, kEndOfTasks);
    player.checkCurTask(run.getResultBossTimes(), 7, 15, kEndOfTasks);
    player.checkCurTask(run.getResultTotal(), 11, 12, 103, 111, kEndOfTasks);
    player.checkCurTask(run.getResultSpriteTimes(), 13, kEndOfTasks);
    player.checkCurTask(run.getResultSpringTimes(), 14, kEndOfTasks);
    player.checkCurTask(2, 104, kEndOfTasks);
    if (player.getRoleId() == role::kSecond) player.checkCurTask(1, 108, kEndOfTasks);
}
