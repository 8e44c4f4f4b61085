/*
 * Keeps the stored values of a battle run and puts the run's defaults in place. The constructor
 * prepares the record store and the jump table and then calls reset(), which splits its work among
 * six helpers; a later run calls reset() again on the same object. Scores, HP and heights pass
 * through the store as whole numbers, so their setters cut off fractions. The card getters look
 * into maps that reset() leaves alone, and answer a missing key with 0 or an empty map.
 */
#include "view/battle/control/BattleControl.h"

#include "News/DBConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/BattleData.h"
#include "model/Player.h"
#include "util/RoleInfo.h"
#include "view/home/common/MyUIHelper.h"

namespace {

constexpr char kScoreKey[] = "ResultScore";
constexpr char kTotalKey[] = "ResultTotal";
constexpr char kHpKey[] = "HeroHP";
constexpr char kHeightKey[] = "CurrentHeight";
constexpr char kMetresKey[] = "CurrentH";

/// The lanes' places, in fifteenths of the window's width.
constexpr std::array<int, kMissileLaneCount> kLaneFifteenths{2, 5, 8, 11, 14};

}  // namespace

BattleControl::BattleControl() {
    std::string storeName;
    m_store = DBConfig::getInstance()->set(storeName);
    // The keys are inserted before reset() runs, because it already changes the HP and both
    // heights through changeIntValue().
    for (const char* key : {kScoreKey, kTotalKey, kHpKey, kHeightKey, kMetresKey}) m_store->insert(key, 0);
    // resetTuning() reads JumpCoin from this table, so it has to be loaded before reset().
    m_jumpTable = JsonConfigUtil::loadConfig("JUMP_JUMP.json");
    reset();
    m_monsterStars = JsonConfigUtil::loadConfig("MONSTER_STAR_INFO.json");
    setSxFllag(MyUIHelper::isReductionVer());
}

BattleControl::~BattleControl() = default;

void BattleControl::destroyInstance() {
    BattleData::destroyInstance();
    Singleton::destroyInstance();
}

void BattleControl::reset() {
    // The time scale belongs to the director and outlives a run, so a changed one would carry over
    // into the next.
    engine::director().setTimeScale(1);
    resetHero();
    resetTuning();
    resetProps();
    resetWorld();
    resetCards();
    resetResults();
}

void BattleControl::resetHero() {
    // The starting HP comes from a setting that reset() does not write, so it has to be chosen
    // before the reset.
    setHeroHP(getHeroSettingHP());
    m_heroInvincible = false;
    setHeroHiding(false);
    setHeroADD(0);
    setControlEnble(true);
    setReDirectEnbale(false);
    setTouchControl1(1);
    setTouchControl2(false);
    setIsFlying(false);
    setPedalEnable(true);
    setPedalCombo(0);

    setJumpBlock(false);
    setJumpStartOk(false);
    setJumpStatePauseOk(false);
    setJumpPinballStateChange(false);
    setRewardExit(false);

    setDeadBurn(false);
    setDeadElec(false);
    setDeadPedalIndex("A000");
    setResourrectionTimes(0);
    setResourrectionRunning(false);
    setResourrectionBuy(0);
}

void BattleControl::resetTuning() {
    const BattleData& defaults = *BattleData::getInstance();
    setGravity(defaults.getGravity());
    setHeroJumpUpSpeed(defaults.getJumpUpSpeed());
    setHeroJumpDownSpeed(defaults.getJumpDownSpeed());
    setHeroTouchMoveSpeed(defaults.getTouchMoveSpeed());
    setHeroJumpSpeedRU(defaults.getRightUpSpeedX());

    setHeroJumpSuspendSpeed(0);
    setHeroJumpStartSpeed(1000);
    setHeroJumpAgain1Speed(1090);
    setHeroJumpFlySpeed(1250);
    setWeakBounceSpeed(819);
    setLeaveSpeed(2000);
    setHeroTouchControlSpeed(10);
    setGravityTouched(0.05f);
    setNinjaSpeed(10);
    setNinjaJumpSpeed(750);
    setBulletSpeed(-1200);
    setStoneSpeed(0.1f);
    setReloadMax(10);

    const JsonView gemSpeed = m_jumpTable.root()["JumpCoin"];
    if (!gemSpeed.exists()) engine::log("[BattleControl] JUMP_JUMP.json has no JumpCoin; gems give a plain jump");
    // Without a JumpCoin entry a gem lifts the hero at the ordinary jump-up speed from BattleData.
    setHeroJumpGemSpeed(gemSpeed.exists() ? static_cast<float>(gemSpeed.asInt()) : defaults.getJumpUpSpeed());
}

void BattleControl::resetProps() {
    const Player& player = *Player::getInstance();
    // Both times depend on the player's role and level at this moment; a later change of either
    // has no effect until the next reset.
    setPropMagnetSettingTime(RoleInfo::getInstance()->getMagnetExtra(player.getRoleId(), player.getLevel()));
    setPropShieldSettingTime(RoleInfo::getInstance()->getShieldExtra(player.getRoleId(), player.getLevel()));
    setPropForbidSettingTime(2);
    setPropReDirectSettingTime(2);

    // The setting times above must be written first: these counters are the same times turned into
    // frames.
    setPropMagnetTime(toFrames(getPropMagnetSettingTime()));
    setPropShieldTime(toFrames(getPropShieldSettingTime()));
    setPropForbidTime(toFrames(getPropForbidSettingTime()));
    setPropReDirectTime(toFrames(getPropReDirectSettingTime()));

    setPropMagnet(false);
    setPropShield(false);
    setPropSuperShield(false);
    setPropCardForbid(false);
    setPropDirectReverse(false);
}

void BattleControl::resetWorld() {
    setGameMod(getGuideMod() ? gamemode::kClimb : gamemode::kWaiting);
    setPause(false);
    setGuideModPause(false);
    m_frameCount = 0;
    // The list shares ownership of its nodes, so the last run's blocks would stay alive and stay
    // on offer to the hero layer if it were not emptied.
    m_wallNodes.clear();

    setIsNinjaMove(false);
    setIsNinjaLeftSide(false);
    setIsNinjaChangeSide(false);
    setIsWallTouched(false);
    setJumpUpNinjaOk(false);
    setJumpAgainNinjaOk(false);

    setBulletCombo(true);
    setBulletTimeRunning(false);
    // The lanes are appended, so without this a second reset would leave the old positions in
    // front and ten entries in all.
    m_missileLanes.clear();
    for (const int fifteenths : kLaneFifteenths) {
        // With a window 750 wide, a fifteenth is 50 and the lanes lie at 100, 250, 400, 550 and
        // 700. They are a fifth of the width apart.
        m_missileLanes.push_back(engine::windowSize().width / 15 * static_cast<float>(fifteenths));
        engine::log("%f", m_missileLanes.back());
    }

    setBossLevel(0);
    setBossPedalIndex(0);
    setHpCount(0);
    setCurrentHPPedal(0);
    setNextHPPedal(0);

    setSceneBgMode(1);
    setMidPicNames({});
    setPrePicNames({});
    setBottomPicNames("Scene1_Layer1_4.png");
    setBgSolidName("Scene1_BG.jpg");
}

void BattleControl::resetCards() {
    m_redCardAttack = m_yellowCardAttack = m_blueCardAttack = false;
    // This drops the player's set-aside card without writing its values back to m_cardVar.
    m_ownCard.reset();
    m_pendingBorrowings = 0;
    setFriendAttack(false);
    setRedCardTimes(0);
    setYellowCardTimes(0);
    setBlueCardTimes(10);
    setGreenCardTimes(0);

    setFireBallAttack(false);
    setFireBallIsRunning(false);
    setBigMagnetAttack(false);
    setSliverToGold(false);
    setStarToHP(false);
}

void BattleControl::resetResults() {
    // gameOver() uses these two flags to act only once, so if they stayed set the next run could
    // not end.
    m_runOver = false;
    m_pvpDeathReported = false;
    // A run counts as won until loseRun() marks it as lost, which is why win() can simply call
    // gameOver().
    setLevelWin(true);
    setCurrentHeight(0);
    // Damage grows with the metres, and a hit before the first scroll must not be priced by the last run's height.
    setCurrentH(0);
    setCoinSliver(0);
    // A tutorial stage counts its time before it has loaded its limit, and must not run into the last stage's.
    setLimitTimeCounter(0);
    setPricePercent(0);
    setCurrentPricePer(0);
    // The friend to pass and the checkpoint totals of the last run are not this one's.
    setFriendPassScore(0);
    setFriendPassName({});

    using Score = ScoreProperties;
    // The list holds pointers to setters, which must all have the same type, so a setter with a
    // different parameter type cannot join it.
    for (const auto set :
         {&Score::setResultAttackTimes, &Score::setResultRewardTimes, &Score::setResultPassTimes,
          &Score::setResultSpriteTimes, &Score::setResultSpringTimes, &Score::setResultBossTimes,
          &Score::setResultJumpAgainTimes, &Score::setResultGemTimes, &Score::setResultResourrectionTimes,
          &Score::setResultRedCardTimes, &Score::setResultLevelScore1, &Score::setResultLevelScore2,
          &Score::setResultLevelScore3, &Score::setResultLevelScore4, &Score::setResultLevelHeight1,
          &Score::setResultLevelHeight2, &Score::setResultLevelHeight3, &Score::setResultLevelHeight4}) {
        (this->*set)(0);
    }
    // The start of the run counts these afresh, but the goal panel shows them from the moment the stage opens.
    setLimitMonsters(0);
    setLimitRewardStar(0);
    setLimitPerfect(0);

    setPvpPlayerPos(0);
    setEndType(pvpend::kNone);
    setPvpTime(0);
    setEnemyScore(0);
}

void BattleControl::test() {
    JsonConfigUtil::loadConfig("PHYSIC_INFO.json");
    setResourrectionTimes(0);
    setHeroHP(getHeroSettingHP());
}

int BattleControl::getResultScore() const {
    return m_store->getIntValue(kScoreKey);
}

void BattleControl::setResultScore(int score) {
    m_store->changeIntValue(kScoreKey, score);
}

int BattleControl::getResultTotal() const {
    return m_store->getIntValue(kTotalKey);
}

void BattleControl::setResultTotal(int total) {
    m_store->changeIntValue(kTotalKey, total);
}

int BattleControl::getHeroHP() const {
    return m_store->getIntValue(kHpKey);
}

void BattleControl::setHeroHP(int hp) {
    m_store->changeIntValue(kHpKey, hp);
}

float BattleControl::getCurrentHeight() const {
    return static_cast<float>(m_store->getIntValue(kHeightKey));
}

void BattleControl::setCurrentHeight(float pixels) {
    // The cast drops the fraction on each write, so small steps added one by one can vanish: from
    // 10, adding 0.6 twice stores 10 both times.
    m_store->changeIntValue(kHeightKey, static_cast<int>(pixels));
}

float BattleControl::getCurrentH() const {
    return static_cast<float>(m_store->getIntValue(kMetresKey));
}

void BattleControl::setCurrentH(float metres) {
    // heightPenalty() reads this whole number back, so damage grows from metre to metre and not in
    // between.
    m_store->changeIntValue(kMetresKey, static_cast<int>(metres));
}

void BattleControl::insertCardVar(const std::string& colour, float id, float level, float time, float percent) {
    // The colour's whole map is replaced, so a value that is not named here, such as the damage of
    // a red card, is gone afterwards and getCardValue() answers 0 for it.
    m_cardVar[colour] = {{card::kId, id}, {card::kLevel, level}, {card::kTime, time}, {card::kPercent, percent}};
}

float BattleControl::getCardValue(const std::string& colour, const std::string& name) const {
    // find() leaves the map as it is; the index operator would insert a missing colour and cannot
    // be used in a const method.
    const auto values = m_cardVar.find(colour);
    if (values == m_cardVar.end()) return 0;
    const auto value = values->second.find(name);
    return value == values->second.end() ? 0 : value->second;
}

int BattleControl::getRedCardDamage() const {
    return static_cast<int>(getCardValue(card::kRed, card::kDamage));
}

BattleControl::CardValues BattleControl::getCardInfo(int key) const {
    const auto info = m_cardInfo.find(key);
    // The caller gets a copy, so changing it does not touch m_cardInfo.
    return info == m_cardInfo.end() ? CardValues{} : info->second;
}

int BattleControl::getBossCrazy() const {
    return m_jumpTable.root()["BossCrazy"].asInt();
}

int BattleControl::getMonsterStar(int monsterTag) const {
    return m_monsterStars.root()[monsterTag].asInt();
}
