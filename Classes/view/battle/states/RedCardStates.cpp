/*
 * Carries out the attack of a fired red card and then goes back to idle. Idle waits for
 * RedCardAttack and picks a state by RedCardID; that state plays effects, posts events or notifies
 * other layers, and leaves through endAttack. The fire balls, the brief attacks and the sun share
 * RedCardCounter: each sets it on entry, lowers it once a frame and ends when it reads below zero.
 * The beams end inside enter, and the sword sweep ends with its animation.
 */
#include "view/battle/states/RedCardStates.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/states/StateHelpers.h"

using engine::Events;
using engine::SkeletonNode;

namespace {

constexpr int kFireBalls = 3;
constexpr int kFireBallFrames = 600;
constexpr float kFireBallDelay = 0.5f;
constexpr float kSweepStrikeSeconds = 1.3f;
constexpr float kSweepLingerSeconds = 0.5f;
constexpr int kBriefAttackFrames = 1;
constexpr int kSunFrames = 180;

BattleState* attackOf(int id) {
    switch (id) {
        case card::kRedScan:
        case card::kRedScanToo: return RedCardScanState::getInstance();
        case card::kRedFireBall: return RedCardFireBallState::getInstance();
        case card::kRedFastBeam: return RedCard02State::getInstance();
        case card::kRedBeam: return RedCard05State::getInstance();
        case card::kRedSlowBeam: return RedCard08State::getInstance();
        case card::kRedKillAll: return RedCardKillAllMonsterState::getInstance();
        case card::kRedSword:
        case card::kRedSwordToo: return RedCardSwordState::getInstance();
        case card::kRedBigGun:
        case card::kRedBigGunToo: return RedCardBigGunState::getInstance();
        default: return RedCardSunState::getInstance();
    }
}

void endAttack() {
    fsm::redCard().changeState<RedCardNormalState>();
}

// The damage is read when the hit lands, so a delayed hit uses the value of that moment.
void hitBoss() {
    battle().beAttackFromHero(battle().getRedCardDamage());
}

void moveFunnel(Hero* hero, Hero::FunnelMove move) {
    hero->setBgState(heroeffect::kFinFunnel, 0, 1, static_cast<float>(move));
}

void shootFireBall(Hero* hero) {
    // Taking the request down first lets it shoot one ball; left set, it would shoot another on
    // the next frame.
    battle().setFireBallAttack(false);
    moveFunnel(hero, Hero::kFunnelShoot);
    hero->after(kFireBallDelay, [hero] {
        Events::post(battleevent::kFireBall);
        moveFunnel(hero, Hero::kFunnelAppear);
        // The attack may have run out while this ball was on its way.
        if (!fsm::redCard().isIn<RedCardFireBallState>()) hero->hideEffect(heroeffect::kFinFunnel);
    });
}

}  // namespace

void RedCardNormalState::enter(BattleScene*) {
    engine::log("Red Card Normal Enter!");
}

void RedCardNormalState::execute(BattleScene*) {
    if (!battle().getRedCardAttack()) return;
    // The flag must be down before the change: the fire ball state takes a set flag for a new card
    // and would end on its first frame.
    battle().setRedCardAttack(false);
    fsm::redCard().changeState(attackOf(battle().getRedCardID()));
}

void ScanAttackState::enter(BattleScene*) {
    engine::log("Red Card Scan Enter!");
    BattleScene::notify({.type = HeroNtf::kMissile, .code = m_code});
    endAttack();
}

void RedCardFireBallState::enter(BattleScene* scene) {
    engine::log("Red Card Fire Ball Enter!");
    moveFunnel(scene->getHero(), Hero::kFunnelAppear);
    battle().setRedCardCounter(kFireBallFrames);
    battle().setFireCount(kFireBalls);
    battle().setFireBallIsRunning(false);
}

void RedCardFireBallState::execute(BattleScene* scene) {
    BattleControl& control = battle();
    // A new card cuts the attack short. Its flag stays set, so the idle state finds it and starts
    // the next attack. Returning here also leaves the counter untouched for exit to read.
    if (control.getRedCardAttack() || control.getFireCount() < 1) return endAttack();

    const int left = control.getRedCardCounter();
    if (left < 0) {
        endAttack();
    } else if (control.getFireBallAttack()) {
        shootFireBall(scene->getHero());
    }
    control.setRedCardCounter(left - 1);
}

void RedCardFireBallState::exit(BattleScene* scene) {
    // When a new card cuts in, balls and time are normally both left, so the funnel stays up and
    // kRedCardOff is not posted. With the balls used up the count is below 1, and after a timeout
    // the counter is negative; both take the funnel away.
    const bool firedAgain = battle().getFireCount() >= 1 && battle().getRedCardCounter() > 0;
    if (firedAgain) return;
    scene->getHero()->hideEffect(heroeffect::kFinFunnel);
    Events::post(battleevent::kRedCardOff);
}

void RedCardKillAllMonsterState::enter(BattleScene* scene) {
    GameSound::playEffectMusic(sound::kBlade);
    engine::log("Red Card Scan Enter!");

    const engine::Vec2 hilt = engine::windowSize().at(0.5f, 0.25f);
    SkeletonNode* sweep = effects::play(scene, "swordattack", effects::kIn, hilt, battlez::kSwordSweep);
    // The attack lasts as long as the animation. The node is hidden at once but removed half a
    // second later, not from within its own listener.
    sweep->setCompleteListener([scene, sweep](int) {
        endAttack();
        sweep->setVisible(false);
        effects::removeAfter(scene, kSweepLingerSeconds, sweep);
    });
    // The strike runs on the scene's own delay, not on the animation's end, so the two times have
    // to be kept in step by hand.
    scene->after(kSweepStrikeSeconds, [] {
        BattleScene::notify({.type = HeroNtf::kLadder, .code = card::kRedKillAll});
        hitBoss();
    });
}

void BriefAttackState::execute(BattleScene*) {
    // From 1 on entry the counter reads 1, 0 and -1, and the third read ends the attack.
    const int left = battle().getRedCardCounter();
    if (left < 0) endAttack();
    battle().setRedCardCounter(left - 1);
}

void RedCardSwordState::enter(BattleScene*) {
    engine::log("Red Card Fire Ball Enter!");
    battle().setRedCardCounter(kBriefAttackFrames);
    Events::post(battleevent::kSword);
}

void RedCardBigGunState::enter(BattleScene* scene) {
    engine::log("Red Card Fire Ball Enter!");
    const char* cannon = battle().getRedCardID() == card::kRedBigGunToo ? "skillcannon2" : "skillcannon";
    effects::dismissWhenDone(effects::play(scene, cannon, effects::kIn, scene->getHero()->getPosition()));
    Events::post(battleevent::kBigGun);
    battle().setRedCardCounter(kBriefAttackFrames);
}

void RedCardSunState::enter(BattleScene* scene) {
    GameSound::playEffectMusic(sound::kBlade);
    engine::log("Red Card Scan Enter!");
    scene->getHero()->showEffect(heroeffect::kSun);
    battle().setRedCardCounter(kSunFrames);
}

void RedCardSunState::execute(BattleScene*) {
    const int left = battle().getRedCardCounter();
    if (left < 0) {
        endAttack();
    } else {
        Events::post(battleevent::kSun);
        // At 60 frames a second the boss is hit at 180, 120 and 60. The test for left > 0 keeps 0,
        // also a multiple, from adding a fourth hit.
        if (left > 0 && left % kFramesPerSecond == 0) hitBoss();
    }
    battle().setRedCardCounter(left - 1);
}

void RedCardSunState::exit(BattleScene* scene) {
    scene->getHero()->hideEffect(heroeffect::kSun);
}
