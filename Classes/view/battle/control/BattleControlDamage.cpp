// What a hit costs, how a death is revived and how a run ends.

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/GuideIds.h"
#include "model/Player.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hud/Revive2Layer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"
#include "view/battle/world/ObjectTags.h"
#include "view/home/guide/GuideLayer.h"
#include "view/home/shell/HomeScene.h"

using engine::runningScene;

namespace {

// The base damage for a range of tags. A row for a single tag names it as both first and last.
struct Damage {
    int firstTag;
    int lastTag;
    int points;
};
constexpr Damage kDamages[] = {
    {tag::kPiranhaBig, tag::kPiranhaSmall, 20},    {tag::kSeaSnakeBig, tag::kSeaSnakeSmall, 30},
    {tag::kFlyerBig, tag::kFlyerSmall, 40},        {tag::kThornBall, tag::kLaser, 35},
    {tag::kThornBallUp, tag::kThornBallRight, 35}, {tag::kProjectile, tag::kProjectile, 50},
    {tag::kBossDeer, tag::kBossDeer, 50},
};
// Scaled by heightPenalty() like the values in the table: 40 at the start, 80 at 3000 metres.
constexpr float kFallDamage = 40;
/// Damage grows by its base value with every so many metres.
constexpr float kMetresPerExtraDamage = 3000;

constexpr float kFallFlashSeconds = 0.3f;
constexpr float kShieldLingerSeconds = 0.5f;
constexpr float kSafeAfterShieldSeconds = 2;
constexpr float kSafeAfterModeSeconds = 3;

constexpr int kRevivedHP = 60;
constexpr int kCertainBossDeath = 99999999;
constexpr float kReviveOfferDelay = 0.5f;
constexpr float kReviveFlightSeconds = 3;

/// The bonuses are worked out in double precision, and only the results are cut to whole numbers.
constexpr double kThirdHeroBonus = 0.3;
// Paid only for a won stage, and before the score multiplier: 40 HP left add 6000 points.
constexpr int kPointsPerHPLeft = 150;
constexpr float kPixelsPerCheckpointHeight = 20;

int baseDamage(int id) {
    for (const Damage& damage : kDamages) {
        if (tag::within(id, damage.firstTag, damage.lastTag)) return damage.points;
    }
    // A monster without a row costs no HP, although takeHit() still changes the mode and plays its
    // sound.
    return 0;
}

// Holds until the guide has moved past the tutorial battle. lowerHP() and leaveBattle() both
// depend on it.
bool isNewPlayer() {
    return player().getGuidID() <= guide::kTutorialBattle;
}

void dropShield() {
    battle().setPropShield(false);
    battle().setPropSuperShield(false);
}

void offerRevive() {
    engine::Scene* scene = runningScene();
    scene->pause();
    // The paused scene runs no actions of its own, so a child keeps the time.
    scene->add(engine::Node::create())->after(kReviveOfferDelay, [scene] {
        // The gap is taken when the offer appears. With a friend at 5000 and the hero at 3200 it
        // is 1800; it is negative once the hero is ahead, or when no friend's score is set.
        const auto offer = Revive2Layer::create(battle().getFriendPassScore() - battle().getResultScore());
        scene->pause();
        scene->addChild(offer, battlez::kReviveOffer);
    });
}

}  // namespace

// Sends the hit to one of three methods by its id and starts the death if that method reports one.
// Invincibility stops hits and the drain, but not a fall, and it stops nothing in missile mode.
// Other ids are ignored. While a revive is running, a deadly hit still lowers the HP but starts no
// new death.
void BattleControl::beAtteck(int id) {
    if (m_heroInvincible && getGameMod() != gamemode::kMissile && id != attacker::kFall) return;

    bool dead = false;
    if (id == attacker::kFall) {
        dead = takeFall();
    } else if (id == attacker::kDrain) {
        dead = takeDrain();
    } else if (id == tag::kProjectile || tag::isMonster(id)) {
        dead = takeHit(id);
    }
    if (dead && !getResourrectionRunning()) startDeath(id);
}

bool BattleControl::takeFall() {
    effects::showFor(kFallFlashSeconds, effects::centred(effects::kRedEdges, effects::kIn, true), 0);
    engine::Events::post(battleevent::kShake2);

    // At 1500 metres the penalty is 1.5 and a fall costs 60: 100 HP become 40 and the hero leaps
    // on, while 50 HP become -10 and he dies.
    const int hp = static_cast<int>(static_cast<float>(getHeroHP()) - heightPenalty() * kFallDamage);
    lowerHP(hp);
    if (hp >= 0) fsm::jump().changeState<JumpLeaveState>();
    // The computed value decides, not the stored one. In the tutorial nothing is stored, so each
    // fall is measured against the unchanged HP.
    return hp < 0;
}

// The first thing that can pay for the hit does so: the shield, then the wall or missile mode, and
// only then the HP.
bool BattleControl::takeHit(int id) {
    if (getPropShield()) {
        absorbHitWithShield();
        return false;
    }
    if (getGameMod() == gamemode::kWall || getGameMod() == gamemode::kMissile) {
        setDeadSPMod(true);
        // Losing the special mode is the whole price of this hit; the HP stays as it was and the
        // hero gets three seconds of protection.
        changeGameMode(gamemode::kClimb);
        protectHeroFor(kSafeAfterModeSeconds);
        return false;
    }

    // A boss fight goes on after a hit, while the other modes that get this far fall back to
    // climbing.
    if (getGameMod() != gamemode::kBoss) changeGameMode(gamemode::kClimb);
    const float damage = static_cast<float>(baseDamage(id)) * heightPenalty();
    // The cast cuts towards zero. At 1000 metres a base of 35 costs about 46.67, so 46 HP give
    // -0.67, which becomes 0, and the hero lives.
    const int hp = static_cast<int>(static_cast<float>(getHeroHP()) - damage);
    lowerHP(hp);
    GameSound::playEffectMusic(sound::kTouched);
    return hp < 0;
}

bool BattleControl::takeDrain() {
    lowerHP(getHeroHP() - 1);
    // Unlike a hit or a fall, the drain kills at exactly 0 HP. It reads the stored value back, so
    // in the tutorial, where lowerHP() stores nothing, it does not wear the hero down.
    return getHeroHP() < 1;
}

// Outside missile mode the shield goes at once. Among the missiles it stays for another half
// second, so more hits in that time come back here and are absorbed as well, each starting its own
// timer.
void BattleControl::absorbHitWithShield() {
    if (getGameMod() == gamemode::kMissile) {
        // Invincibility does not count among the missiles, so the shield has to outlast the row.
        runningScene()->after(kShieldLingerSeconds, [] {
            dropShield();
            BattleScene::notify({.type = HeroNtf::kWorld, .shieldTime = HeroNtf::kEnded});
        });
    } else {
        dropShield();
    }
    GameSound::playEffectMusic(sound::kShield);
    protectHeroFor(kSafeAfterShieldSeconds);
}

void BattleControl::protectHeroFor(float seconds) {
    setHeroInvicibleState(true);
    runningScene()->after(seconds, [] {
        // A hero who is flying when the time is up stays invincible, and this timer does not try
        // again.
        if (!battle().getIsFlying()) battle().setHeroInvicibleState(false);
    });
}

void BattleControl::lowerHP(int hp) {
    if (!isNewPlayer() && !getIsGuideRunning()) setHeroHP(hp);
}

float BattleControl::heightPenalty() const {
    // The factor is 1 at the start, 2 at 3000 metres and 3 at 6000, without an upper limit.
    return getCurrentH() / kMetresPerExtraDamage + 1;
}

void BattleControl::startDeath(int id) {
    // The cause is recorded before the state changes, so it is already known when the death state
    // begins.
    if (id == tag::kLaser) setDeadElec(true);
    if (id == tag::kProjectile) setDeadBurn(true);
    if (!states::isHeroDying()) fsm::jump().changeState<JumpDeath1State>();
}

// Stages and PvP matches accept only the one-time rights of useReviveRight() and are lost without
// one. The other modes use up the revives in stock, and go to handleLastDeath() when there are
// none.
void BattleControl::resourrection() {
    if (getBattleMod() == battlemode::kStage || getBattleMod() == battlemode::kPvp) {
        if (!useReviveRight()) return loseRun();
    } else if (getResourrectionTimes() < 1) {
        return handleLastDeath();
    }
    useRevive();
}

// Each right needs its flag and the matching card or hero, and clearing the flag uses it up. A
// player who has both spends the one tied to the blue card first and keeps the other for a later
// death.
bool BattleControl::useReviveRight() {
    if (getRoleRe() && getBlueCardID() == card::kBlueRevive) {
        setRoleRe(false);
        return true;
    }
    if (getCardRe() && getHeroID() == role::kSecond) {
        setCardRe(false);
        return true;
    }
    return false;
}

void BattleControl::useRevive() {
    // A revive paid for by a right can arrive with nothing in stock, and the count must not go
    // below zero.
    if (getResourrectionTimes() > 0) {
        setResourrectionTimes(getResourrectionTimes() - 1);
        setResourrectionRunning(true);
    }
    beAttackFromHero(kCertainBossDeath);
    fsm::jump().changeState<JumpFlyResourrectionState>();
    runningScene()->after(kReviveFlightSeconds, [] {
        // The hero may have left the flight within these three seconds, so the state is checked
        // again before the flight is told to end.
        if (fsm::jump().isIn<JumpFlyResourrectionState>()) battle().setJumpFlyStateOk(true);
    });
    setResultResourrectionTimes(getResultResourrectionTimes() + 1);
    // Only used-up HP is refilled; a hero who still has some keeps that amount.
    if (getHeroHP() <= 0) setHeroHP(kRevivedHP);
}

void BattleControl::handleLastDeath() {
    if (shopprop::isOfKind(getSpropDieSprite(), shopprop::kFirstDeathSprint)) {
        fsm::jump().changeState<JumpFlyDeathState>();
        // Clearing the prop makes the sprint work once, so the next death goes on to the checks
        // below.
        setSpropDieSprite(0);
        return;
    }
    // A revive already under way must lead neither to a second offer nor to the end of the run.
    if (getResourrectionRunning()) return;
    if (getResourrectionBuy() >= Revive2Layer::kRevivesPerRun) return loseRun();
    offerRevive();
}

void BattleControl::loseRun() {
    // This check comes before the result is changed, so a late death cannot turn a run that has
    // already ended as a win into a loss.
    if (m_runOver) return;
    setLevelWin(false);
    gameOver();
}

void BattleControl::gameOver() {
    if (getIsPvpRunning()) {
        // The server ends the match. Until it does, the dead hero comes here in every frame.
        setEndType(pvpend::kDied);
        if (!std::exchange(m_pvpDeathReported, true)) pvpDie();
        return;
    }
    // std::exchange() returns the old value while setting the flag, so only the first call gets
    // past this line.
    if (std::exchange(m_runOver, true)) return;
    returnFriendCard();
    settleResults();
    if (runningScene()) leaveBattle();
}

double BattleControl::heroBonus() const {
    return getHeroID() == role::kThird ? kThirdHeroBonus : 0;
}

double BattleControl::getScoreMultiplier() const {
    // The bonuses are added together, not multiplied: the third hero with an added score of 0.2
    // gets 1.5.
    return heroBonus() + 1.0 + getAddScore();
}

float BattleControl::pvpRecordScore() const {
    // The multiplier applies to the whole score here and nothing is stored, whereas
    // settleResults() multiplies only what was earned since the last total.
    return static_cast<float>(static_cast<float>(getResultScore()) * (1.0 + heroBonus() + getAddScore()));
}

void BattleControl::settleResults() {
    const bool isStage = getBattleMod() == battlemode::kStage;
    auto earned = static_cast<float>(getResultScore() - getResultTotal());
    if (isStage && getLevelWin()) {
        setResultHeroHP(getHeroHP());
        earned += static_cast<float>(getHeroHP() * kPointsPerHPLeft);
    }
    setResultHeight(static_cast<int>(getCurrentH()));
    // With a score of 10000, a total of 4000 and a multiplier of 1.5, the 6000 earned become 9000
    // and the new total is 13000.
    setResultTotal(getResultTotal() + static_cast<int>(earned * getScoreMultiplier()));

    const int gold = static_cast<int>(static_cast<float>(getCoinSliver()) * (getAddGold() + 1.0 + heroBonus()));
    // The coins are overwritten with the bonus included, as the total is above, so a second pass
    // would add the bonuses again. The flag in gameOver() prevents that.
    setCoinSliver(gold);
    setResultGold(gold);

    if (!isStage) return;
    // rateStage() reads the total, so the rating has to follow the update above.
    setLevelStar(rateStage());
    engine::log("Level Star : %d", getLevelStar());
}

// Gives 1 to 3 stars for a known kind of goal and 0 for any other. The total it compares already
// includes the bonuses.
int BattleControl::rateStage() const {
    const JsonDocument table = loadStageGoals();
    const auto goal = [&](const char* name) { return table.root()[getBattleLevel()][name].asInt(); };
    const int total = getResultTotal();

    switch (getBattleType()) {
        case stagegoal::kScore:
        case stagegoal::kScoreToo:
            // Here the limit must be exceeded: a total equal to limitScore3 does not earn the
            // third star.
            if (total > goal("limitScore3")) return 3;
            return total > goal("limitScore2") ? 2 : 1;
        case stagegoal::kRewardStars:
            // Enough reward stars secure two stars, and the score can add the third. Without them
            // the score brings two at most.
            if (getLimitRewardStar() >= goal("limitReward")) return total >= goal("limitScore3") ? 3 : 2;
            return total >= goal("limitScore2") ? 2 : 1;
        case stagegoal::kPerfects:
            // Each comparison that holds counts as 1, so one star is given anyway and the perfects
            // and the score add one each.
            return 1 + (getLimitPerfect() >= goal("limitPerfect2")) + (total >= goal("limitScore2"));
        case stagegoal::kTime:
            // The limits are in seconds and the counter is in frames, hence the factor. Less time
            // is better, so the strictest limit is tested first.
            if (getLimitTimeCounter() <= goal("limitTime3") * kFramesPerSecond) return 3;
            return getLimitTimeCounter() <= goal("limitTime2") * kFramesPerSecond ? 2 : 1;
        case stagegoal::kMonsters:
            return 1 + (getLimitMonsters() >= goal("limitMonster")) + (total > goal("limitScore3"));
        case stagegoal::kFinish: return 3;
        default: return 0;
    }
}

void BattleControl::leaveBattle() {
    engine::Scene* scene = runningScene();
    const bool isStage = getBattleMod() == battlemode::kStage;
    // In guide mode the closing panel replaces the way home, except for a stage played by someone
    // past the tutorial.
    if (getGuideMod() && (!isStage || isNewPlayer())) {
        showTutorialEnd(scene);
    } else {
        const HomeType stageResult = getLevelWin() ? HomeType::kStageWon : HomeType::kStageLost;
        engine::director().replaceScene(HomeScene::create(isStage ? stageResult : HomeType::kEndlessOver));
    }
    // The pointer was taken before the scene was replaced, so this stops the battle and not the
    // home scene.
    scene->pause();
}

void BattleControl::showTutorialEnd(engine::Node* scene) {
    const auto panel = GuideLayer::create();
    panel->EndGame();
    scene->addChild(panel, battlez::kTutorialEnd);
}

// Works out the total much as settleResults() does, but leaves the running total alone and records
// the result for the checkpoint only.
void BattleControl::setLevelScoreWithTag(int segment) {
    const auto earned = static_cast<float>(getResultScore() - getResultTotal());
    const int total = static_cast<int>(earned * getScoreMultiplier() + getResultTotal());
    // Twenty pixels count as one unit, so 5000 pixels are recorded as 250.
    const int height = static_cast<int>(getCurrentHeight() / kPixelsPerCheckpointHeight);
    setResultHeight(height);

    using Score = ScoreProperties;
    static constexpr std::array kCheckpoints{
        std::pair{&Score::setResultLevelScore1, &Score::setResultLevelHeight1},
        std::pair{&Score::setResultLevelScore2, &Score::setResultLevelHeight2},
        std::pair{&Score::setResultLevelScore3, &Score::setResultLevelHeight3},
        std::pair{&Score::setResultLevelScore4, &Score::setResultLevelHeight4},
    };
    // The numbers start at 1 and the array at 0, so anything outside 1 to 4 must be turned away
    // before the lookup. The result height above has been updated by then.
    if (segment < 1 || segment > std::ssize(kCheckpoints)) return;
    const auto [setTotal, setHeight] = kCheckpoints[segment - 1];
    (this->*setTotal)(total);
    (this->*setHeight)(height);
}
