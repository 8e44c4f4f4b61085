/*
 * Settles an endless climb and then shows it. init copies the run's figures and the week's best so
 * far; onEnter updates the player model from them, sends the report and starts the count-up. The
 * week's best has to be copied before updateRecords overwrites it, because the continue button
 * still needs the old value. The player's ranking rows from before and after the sort decide
 * whether the rank-change screen, the crown screen or neither follows.
 */
#include "view/home/results/EndlessGameOverLayer.h"

#include <algorithm>

#include "model/ItemIds.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "model/TaskIds.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "view/EffectNames.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/CountUp.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/TipLayer.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/results/CrownLayer.h"
#include "view/home/results/FinishedRun.h"
#include "view/home/results/RankChangeLayer.h"
#include "view/home/results/RecommendFriendLayer.h"

using namespace engine;

namespace {

constexpr int kSecondRoleTotal = 400000;
constexpr int kTotalFrames = 180;
constexpr int kFigureFrames = 120;

// Asks the battle controller and not the player's items, so sendReport can ask again after
// gameResult has taken the item away.
bool usedLastDash() {
    return battle().getSpropDieSprite() == 0;
}

/// Takes the item that gave the last dash from the player, and says which it was.
int takeLastDashItem(Player& player) {
    // A random item that is one of the dashes is used up first and leaves the counted items alone.
    if (const int random = player.getRandomItemId(); item::kRandomDashes.holds(random)) {
        player.setRandomItemId(item::kNone);
        return random;
    }
    // With one of each in stock, only the mega dash drops to 0. When neither is there the result
    // is kNone, which the caller tests for.
    for (const int id : {item::kMegaDash, item::kLastDash}) {
        if (player.getItemNum(id) < 1) continue;
        player.setItemNum(id, player.getItemNum(id) - 1);
        return id;
    }
    return item::kNone;
}

/// A checkpoint that the run did not reach is 0, and must not wipe that chapter's start score.
void keepChapterStarts(Player& player) {
    if (const int score = battle().getResultLevelScore1(); score > 0) player.setScoreHard(score);
    if (const int score = battle().getResultLevelScore2(); score > 0) player.setScoreDream(score);
    if (const int score = battle().getResultLevelScore3(); score > 0) player.setScoreAbyss(score);
}

/// Best first. A row with another kind of score stays where it is, and no row passes it.
void sortByWeekScore(ItemList<FriendListItem>& rows) {
    const auto isFixed = [](const auto& row) { return row->scoreType != 0; };
    // Sorts each stretch between fixed rows by itself: 5, 9, fixed, 3, 7 becomes 9, 5, fixed, 7,
    // 3. The sort is stable, so drawing level with the row above gains no place.
    for (auto from = rows.begin(); from != rows.end();) {
        const auto to = std::find_if(from, rows.end(), isFixed);
        std::stable_sort(from, to, [](const auto& a, const auto& b) { return a->weekScore > b->weekScore; });
        from = std::find_if_not(to, rows.end(), isFixed);
    }
}

}  // namespace

bool EndlessGameOverLayer::init() {
    if (!loadUI()) return false;
    initData();
    return true;
}

bool EndlessGameOverLayer::loadUI() {
    if (!loadScreen("EndlessGameOverLayer.json", "endlessGameOverBgImg")) return false;
    m_countUp = add(CountUp::create());
    onTap("m_parentPal", TapSound::kNone, [this] { m_countUp->finish(); });
    // RecommendFriendLayer posts this event once a friend request is accepted, so the tutorial can
    // go on here at the continue button.
    listen(player_event::kGuide, [this] { GuideNodeLayer::showAt({guide::kEndlessContinue}, find("m_continueBtn")); });
    return true;
}

void EndlessGameOverLayer::initData() {
    m_total = battle().getResultTotal();
    m_score = battle().getResultScore();
    m_height = battle().getResultHeight();
    m_gold = battle().getResultGold();
    m_weekBestBefore = player().getTswScore();
}

void EndlessGameOverLayer::onEnter() {
    // Has to come first: refreshInfo shows the all-time best and its callback reads m_isRecord,
    // and both are set by updateRecords.
    gameResult();
    sendReport();
    refreshInfo();
    hideShareButtonIfOff();
}

void EndlessGameOverLayer::gameResult() {
    Player& player = *Player::getInstance();
    // The stored chapter only rises; a run that ends in an earlier one leaves it alone.
    player.setChapter(std::max(player.getChapter(), battle().getBossLevel()));
    player.assetAdd(asset::kCoin, m_gold, VerType::kServer);
    MyUIHelper::updatePower(UpdatePowerType::kFromGameTimestamp);
    keepChapterStarts(player);

    int itemsUsed = player.getConsumeItemNum();
    // kNone covers both a dash that was not used and one for which no item was found. Neither adds
    // to the count for the tasks.
    if (const int dash = usedLastDash() ? takeLastDashItem(player) : item::kNone; dash != item::kNone) {
        ShareToIntenet::getInstance()->onUse(QelFormat("dieSprite%d", dash), 1);
        ++itemsUsed;
    }
    finished_run::countForTasks(m_height);
    player.checkCurTask(battle().getResultRewardTimes(), task::kRewardFlights, task::kEnd);
    player.checkCurTask(itemsUsed, task::kItemsUsed, task::kEnd);

    updateRankList();
    // The history score is still the one from before this run, so only the run that first reaches
    // the total unlocks the role, as with 390000 before and 410000 now. updateRecords must stay
    // below this check.
    if (m_total >= kSecondRoleTotal && player.getHistoryScore() < kSecondRoleTotal) {
        MyUIHelper::checkRoleUnlock(role::kSecond);
    }
    updateRecords();
}

void EndlessGameOverLayer::updateRankList() {
    Player& player = *Player::getInstance();
    ItemList<FriendListItem>& rows = player.getFriendRankList();
    const auto ownRank = [&] {
        const auto row = std::ranges::find_if(rows, [&](const auto& r) { return r->userName == player.getUserName(); });
        return row == rows.end() ? kUnranked : static_cast<int>(row - rows.begin());
    };
    // The row is searched for by user name before and after the sort, since the sort may move it.
    // Without a row both ranks are kUnranked, and onContinue then opens nothing.
    m_oldRank = ownRank();
    if (m_oldRank != kUnranked) rows[m_oldRank]->weekScore = std::max(rows[m_oldRank]->weekScore, m_total);
    sortByWeekScore(rows);
    m_newRank = ownRank();
}

void EndlessGameOverLayer::updateRecords() {
    Player& player = *Player::getInstance();
    // Equalling a best is no record. An all-time record is written as the week's best too and
    // takes precedence when the animation is chosen. Heights are compared on their own further
    // down, so a run can set a best height without being a record.
    const bool allTime = m_total > player.getHistoryScore();
    m_isRecord = allTime || m_total > player.getTswScore();
    if (allTime) player.setHistoryScore(m_total);
    if (m_isRecord) {
        player.setTswScore(m_total);
        loadSpine(allTime ? ScoreType::kAllTime : ScoreType::kWeek);
        player.checkCurTask(1, task::kNewRecord, task::kEnd);
    }
    player.setHistoryHeight(std::max(player.getHistoryHeight(), m_height));
    player.setTswHeight(std::max(player.getTswHeight(), m_height));
}

void EndlessGameOverLayer::loadSpine(ScoreType type) {
    celebrate(type == ScoreType::kAllTime ? "newrecord" : "newrecord2", effects::kIn, effects::kWait);
}

void EndlessGameOverLayer::sendReport() {
    const BattleControl& run = battle();
    RunReport report = finished_run::report();
    report.chapter = run.getBossLevel();
    // The four checkpoint figures travel as one string, such as "1200,3400,0,0".
    report.prescore = QelFormat("%d,%d,%d,%d", run.getResultLevelScore1(), run.getResultLevelScore2(),
                                run.getResultLevelScore3(), run.getResultLevelScore4());
    report.preheight = QelFormat("%d,%d,%d,%d", run.getResultLevelHeight1(), run.getResultLevelHeight2(),
                                 run.getResultLevelHeight3(), run.getResultLevelHeight4());
    report.deathitem = usedLastDash();

    // The recommended friend is offered only after the server has accepted the report. A refusal
    // is logged, and the records that gameResult stored stay as they are.
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("GameEnd", ack);
        if (!player().getRecommendUsername().empty()) open(RecommendFriendLayer::create());
    });
    Network::getInstance()->do_GameEnd_Req(report, onAck);
}

void EndlessGameOverLayer::refreshInfo() {
    setNumber("m_highestNumLab", player().getHistoryScore());
    // The bonus is a fraction, so 0.25 reads as 25.0%.
    setText("m_scorePlusNumLab", QelFormat("%.1f%%", battle().getAddScore() * 100));
    setText("m_goldPlusNumLab", QelFormat("%.1f%%", battle().getAddGold() * 100));

    // The total gets 60 frames more than the other three figures, so that it settles last.
    m_countUp->count(find<TextWidget>("m_scoreLabA"), m_total, kTotalFrames);
    m_countUp->count(find<TextWidget>("m_nowScoreLabA"), m_score, kFigureFrames);
    m_countUp->count(find<TextWidget>("m_nowHighLabA"), m_height, kFigureFrames);
    m_countUp->count(find<TextWidget>("m_gameOverGoldNumLabA"), m_gold, kFigureFrames);
    m_countUp->start([this] {
        if (m_isRecord) GameSound::playEffectMusic(sound::kNewRecord);
    });
}

void EndlessGameOverLayer::onContinue() {
    TipLayer::destroyInstance();
    if (GuideNodeLayer::advance(guide::kLastStepShown, guide::kFinished)) Events::post(player_event::kGuide);

    // A climb means a smaller row, say from 4 to 2, and the rank-change screen then decides about
    // the crown itself. Without a climb only the week's first score can earn one, which is why
    // `moved` is false in the second test.
    if (m_newRank < m_oldRank) {
        open(RankChangeLayer::create(m_oldRank, m_newRank, m_weekBestBefore));
    } else if (CrownLayer::isEarned(false, m_newRank, m_weekBestBefore)) {
        open(CrownLayer::create(m_newRank + 1));
    }
}
