// The rules that run a climb: its start, the heartbeat and the counting of distance.

#include <algorithm>

#include "engine/core/Log.h"
#include "model/ListItems.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"
#include "view/battle/world/LevelHelper.h"
#include "view/battle/world/ObjectTags.h"

namespace {

// Two seconds at 60 frames per second.
constexpr int kFreeSprintFrames = 120;
// By the strength of the shop prop.
constexpr std::array<int, shopprop::kStrengths> kSprintFrames{180, 300, 600, 900};
// Indexed by the prop's id minus the first id of its kind: score bonus 6011 is 6011 - 6009 = 2,
// which gives 0.3.
constexpr std::array<double, shopprop::kStrengths> kBonuses{0.1, 0.2, 0.3, 0.5};

// One screen of 960 pixels is worth 10 metres and 500 points, so 96 pixels make 1 metre and 50
// points.
constexpr float kScreenPixels = 960;
constexpr float kMetresPerScreen = 10;
constexpr float kPointsPerScreen = 500;

constexpr int kMeterStartsReward = 99;
constexpr int kDrainTicks = 60;
constexpr int kComboFrames = 180;
constexpr int kComboAfterLanding = 3;
// Given to friendPassed() as a score, it reloads the next friend even if one is already set. It is
// also the score the HUD gets when no friends are left.
constexpr int kNoFriend = -1;

void redrawBonusMeter() {
    BattleScene::notify({.type = HeroNtf::kHud, .levelType = HeroNtf::kRedrawMeter});
}

void showNextFriend(int score, const std::string& name) {
    if (BattleScene* scene = BattleScene::running()) scene->getUILayer()->refreshFriend(score, name);
}

/// The whole numbers under the keys "1" to `count`, as far as they are there.
std::vector<int> numberedRows(JsonView table, int count) {
    // Stops at the first gap: with a count of 5 and the keys 1, 2 and 4, only two values come
    // back.
    std::vector<int> rows;
    for (int row = 1; row <= count && table[row].exists(); ++row) rows.push_back(table[row].asInt());
    return rows;
}

}  // namespace

void BattleControl::startGame() {
    // An endless run without a sprint prop gets the free one.
    if (getSpropSprite() == 0 && getBattleMod() == battlemode::kEndless) setSpropSprite(shopprop::kFreeSprint);
    // Slots holding 0 or kNone match no kind in startShopProp() and have no effect.
    for (const int prop :
         {getSpropSprite(), getSpropGoldAdd(), getSpropSheild(), getSpropScoreAdd(), getSpropDieSprite()}) {
        startShopProp(prop);
    }
    // Each condition adds one, so the hero gets from zero to two revivals.
    setResourrectionTimes((getBlueCardID() == card::kBlueRevive) + (getHeroID() == role::kSecond));

    showNextFriend(getFriendPassScore(), getFriendPassName());
    BattleScene::running()->getUILayer()->removeChildByName(BattleUILayer::kGoalTipName);

    if (getSpropSprite() < 1) {
        fsm::jump().changeState<JumpReadyState>();
    } else {
        fsm::jump().changeState<JumpFlyPropState>();
        // The prop is used up. It is cleared after the check above, which still needs it to choose
        // the sprint start.
        setSpropSprite(0);
    }

    m_drainTick = 0;
    m_drainCount = 0;
    // Must come before nextHP(), which picks its first entry from this list.
    loadHpPedals();
    nextHP();
    loadStageLimits();
}

void BattleControl::startShopProp(int id) {
    using namespace shopprop;
    // Tested on its own because 6000 lies just below the first range. The ranges hold four ids
    // each, such as 6001 to 6004 for the sprints.
    if (id == kFreeSprint) {
        setSpropSpriteTime(kFreeSprintFrames);
    } else if (isOfKind(id, kFirstSprint)) {
        setSpropSpriteTime(kSprintFrames[id - kFirstSprint]);
    } else if (isOfKind(id, kFirstDeathSprint)) {
        setSpropDieSpriteTime(kSprintFrames[id - kFirstDeathSprint]);
    } else if (isOfKind(id, kFirstScoreBonus)) {
        // Bonuses add to what is already set instead of replacing it.
        setAddScore(static_cast<float>(getAddScore() + kBonuses[id - kFirstScoreBonus]));
    } else if (isOfKind(id, kFirstGoldBonus)) {
        setAddGold(static_cast<float>(getAddGold() + kBonuses[id - kFirstGoldBonus]));
    } else if (id == kSuperShield) {
        setPropSuperShield(true);
        setPropShield(true);
    }
}

// The count goes back in at index 0, so the values keep their row numbers from the table. Rows 40,
// 80 and 120 become 3, 40, 80, 120, and nextHP() therefore starts at index 1.
void BattleControl::loadHpPedals() {
    const JsonDocument table = JsonConfigUtil::loadConfig("HP_DISTANCE.json");
    const int count = table.root()[0].asInt();
    std::vector<int> pedals = numberedRows(table.root(), count);
    pedals.insert(pedals.begin(), count);
    for (const int value : pedals) engine::log("%d", value);
    setHpPedals(pedals);
}

JsonDocument BattleControl::loadStageGoals() {
    return JsonConfigUtil::loadConfig("LEVEL_INFO.json");
}

void BattleControl::loadStageLimits() {
    setLimitMonsters(0);
    setLimitRewardStar(0);
    setLimitTimeCounter(0);
    setLimitPerfect(0);

    const JsonDocument table = loadStageGoals();
    const JsonView goals = table.root()[getBattleLevel()];
    if (!goals.exists()) engine::log("[BattleControl] LEVEL_INFO.json has no stage %d", getBattleLevel());
    setLimitMonstersTotal(goals["limitMonster"].asInt());
    // Turned into frames because heartbeat() adds one per call: 30 seconds become 1800.
    setLimitTime(goals["limitTime1"].asInt() * kFramesPerSecond);
    setBattleType(goals["type"].asInt());
}

// Nothing counts before the first tap. After that the combo and drain timers run in each kind of
// run, but the stage clock only in stages.
void BattleControl::heartbeat(float) {
    if (getGameMod() == gamemode::kWaiting) return;
    if (++m_frameCount > kComboFrames) comboScore();
    drainHP();

    if (getBattleMod() != battlemode::kStage) return;
    setLimitTimeCounter(getLimitTimeCounter() + 1);
    // The limit itself is still allowed: with 1800 frames the run is lost on beat 1801, and only
    // if the stage is rated by time.
    if (getBattleType() == stagegoal::kTime && getLimitTimeCounter() > getLimitTime()) loseRun();
}

// Sixty calls count up and the next one drains, so HP is lost on every 61st beat. The drain
// counter also rises outside the climbing modes, where no HP is taken.
void BattleControl::drainHP() {
    if (m_drainTick < kDrainTicks) {
        ++m_drainTick;
        return;
    }
    m_drainTick = 0;
    ++m_drainCount;
    if (gamemode::isClimbing(getGameMod())) beAtteck(attacker::kDrain);
}

void BattleControl::ntf(HeroNtf& notice) {
    if (notice.type == HeroNtf::kWorld) updateVarWithDistance(notice);
}

void BattleControl::updateVarWithDistance(const HeroNtf& notice) {
    const float height = getCurrentHeight() + notice.scroll;
    // A scroll of 96 pixels gives 96 / 960 * 500 = 50 points.
    float points = notice.scroll / kScreenPixels * kPointsPerScreen;
    // The cast below would drop fractions, so small steps are lifted to a full point: 1.5 pixels
    // give 0.78 and count as 1, while 0.9 pixels give 0.47 and count as nothing.
    if (points > 0.5f && points < 1) points = 1;
    const int score = getResultScore() + static_cast<int>(points);

    if (getGameMod() == gamemode::kClimb) {
        float distance = getTempPricePer() + notice.scroll;
        // Keeps the distance within one screen: 900 plus a scroll of 100 makes 1000, which wraps
        // to 40. In the death flight it goes on growing.
        if (distance >= kScreenPixels && !fsm::jump().isIn<JumpFlyDeathState>()) distance -= kScreenPixels;
        setTempPricePer(distance);
    }
    fillBonusMeter(notice.meterIncrement);

    friendPassed(score);
    setCurrentHeight(height);
    setCurrentH(height / kScreenPixels * kMetresPerScreen);
    setResultScore(score);
}

void BattleControl::fillBonusMeter(int increment) {
    // Only endless runs keep the meter; elsewhere it takes one full increment to start the reward flight.
    const bool keepsMeter = getBattleMod() == battlemode::kEndless;
    // In stages and PvP the sum below stays in this local variable, so each notice starts again
    // from the stored value.
    int percent = getCurrentPricePer();
    if (increment > 0 && !fsm::jump().isIn<JumpFlyDeathState>()) {
        percent += increment;
        if (keepsMeter) setCurrentPricePer(percent);
        // A sum above 100 is not drawn here. If 98 grows by 5, the 103 is first stored and then
        // capped at 100 when the reward flight starts.
        if (percent <= kFullBonusMeter) redrawBonusMeter();
    }
    // Checked even when the notice brought no increment, so a meter that filled while the hero was
    // dying starts the flight on a later notice.
    if (percent < kMeterStartsReward || getGameMod() != gamemode::kClimb) return;
    // The flight would cancel the death, so a full meter waits for the revive.
    if (states::isHeroDying()) return;

    for (int time = 0; time < 2; ++time) {
        if (keepsMeter) setCurrentPricePer(kFullBonusMeter);
        redrawBonusMeter();
    }
    changeGameMode(gamemode::kReward);
}

void BattleControl::nextHP() {
    const int lastIndex = static_cast<int>(getHpPedals().size()) - 1;
    // At least one value must follow the count. This also keeps the bounds of the clamp below in
    // order.
    if (lastIndex < 1) return;
    // Starts at 1 while no pedal is set, then moves on by one and stays on the last entry. A list
    // of 3, 40, 80, 120 yields 40, 80, 120 and then 120 again.
    setNextHPPedalIndex(getNextHPPedal() == 0 ? 1 : std::clamp(getNextHPPedalIndex() + 1, 1, lastIndex));
    setCurrentHPPedal(0);
    setNextHPPedal(getHpPedals()[getNextHPPedalIndex()]);
    engine::Events::post(battleevent::kHpPedal);
}

// Friends are taken from the back of the list, at most one per call. A stored pass score of 0
// means that the next friend has yet to be loaded.
void BattleControl::friendPassed(int score) {
    if (m_friendPassList.empty()) return showNextFriend(kNoFriend, {});

    const engine::RefPtr<FriendListItem> next = m_friendPassList.back();
    if (score == kNoFriend || getFriendPassScore() == 0) {
        setFriendPassScore(next->weekScore);
        setFriendPassName(next->nickname);
        showNextFriend(next->weekScore, next->nickname);
    }
    // A score equal to the friend's does not pass it yet.
    if (score <= getFriendPassScore()) return;

    // Makes the next call load the friend that is then at the back of the list.
    setFriendPassScore(0);
    setFriendPassedName(next->nickname);
    m_friendPassList.pop_back();
    BattleScene::notify({.type = HeroNtf::kLadder, .code = HeroNtf::kFriendPassed});
}

void BattleControl::comboPedal(bool) {
    setPedalCombo(kComboAfterLanding);
}

void BattleControl::reload() {
    LevelHelper::getInstance()->reload();
}

void BattleControl::stopTime(bool stop) {
    StateMachineControlLayer::getInstance()->stopTime(stop);
    setPause(stop);
}

// Reads the table anew on each call and picks the row by the current pedal index.
std::vector<int> BattleControl::getMissilePositions() {
    const JsonDocument table = JsonConfigUtil::loadConfig("MISSILE_MAP.json");
    const JsonView rows = table.root()[getPedalIndex()];
    const int total = rows["total"].asInt();
    engine::log("total : %d", total);
    m_missilePositions = numberedRows(rows, total);
    return m_missilePositions;
}

// Lanes out of range are moved to the nearest edge: -1 gives lane 0 and 7 gives lane 4.
float BattleControl::getMissilePosition(int lane) const {
    return m_missileLanes[std::clamp(lane, 0, kMissileLaneCount - 1)];
}

// Gives the origin when there is no hero.
engine::Vec2 BattleControl::getHeroPosition() const {
    const Hero* hero = StateMachineControlLayer::getHero();
    return hero ? hero->getPosition() : engine::Vec2{};
}

int BattleControl::monsterDeath(int) const {
    return getGameMod() == gamemode::kMonsterReward ? 0 : tag::kStoneBlue;
}
