/*
 * Carries out the blue cards as states of one machine. The normal state waits until a card is
 * fired, looks up the effect for its id and switches to it; a timed effect sets its length with
 * lastFor on entering, and finish leads back to the normal state. Several effects are flags in the
 * battle control that enter raises and exit lowers, so a new effect of that kind needs both
 * halves. The fireworks are not timed and end when their bombs are used up.
 */
#include "view/battle/states/BlueCardStates.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/BattleData.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"

namespace {

constexpr int kFalldownFrames = 180;
constexpr int kBigMagnetFrames = 300;
// The length of the picture, while kBigMagnetFrames is the length of the effect. The two agree at
// 60 frames a second, 300 / 60 = 5, so they have to be changed together.
constexpr float kBigMagnetSeconds = 5;
constexpr int kStarToHPFrames = 600;
constexpr int kBlue27Frames = 600;
constexpr int kFewestBombs = 10;
constexpr int kExtraBombChoices = 5;
constexpr int kShortTipSeconds = 5;
constexpr int kLongTipSeconds = 10;

BattleState* effectOf(int id) {
    switch (id) {
        case card::kBlueFalldown: return BlueCardFalldownState::getInstance();
        case card::kBlueGold: return BlueCardGoldState::getInstance();
        case card::kBlueShieldUp: return BlueCardShieldUpState::getInstance();
        case card::kBlueRevive: return BlueCardResourrection::getInstance();
        case card::kBlueGiant: return BlueCardGiantState::getInstance();
        case card::kBlueBigMagnet: return BlueCardBigMagnetState::getInstance();
        case card::kBlueSilverToGold: return BlueCardSliverToGold::getInstance();
        case card::kBlueStarToHP: return BlueCardStarToHP::getInstance();
        case card::kBlueFireworks: return BlueCardFireworksState::getInstance();
        case card::kBlue27: return BlueCard27State::getInstance();
        case card::kBlue28: return BlueCard28State::getInstance();
        case card::kBlue33: return BlueCard33State::getInstance();
        // An id without an effect is allowed: the normal state then uses the card up without
        // leaving idle.
        default: return nullptr;
    }
}

void showCardTip(int seconds) {
    effects::showTip(battle().getBlueCardID(), seconds);
}

/// Holds for the next jump only, since every jump restores the plain speed.
void multiplyJump(float factor) {
    // Starts from the plain speed in BattleData, not from the control's current one, so repeated
    // calls do not multiply the factor again and again.
    battle().setHeroJumpUpSpeed(BattleData::getInstance()->getJumpUpSpeed() * factor);
}

void raiseJumpByCard() {
    // A card value of 30 gives 1 + 30 / 100 = 1.3 times the plain speed.
    multiplyJump(1 + battle().getCardValue(card::kBlue, card::kPercent) / 100);
}

}  // namespace

// Effects that end come back through here, so their own exits need not post the events or hide the
// skill effect.
void BlueCardNormalState::enter(BattleScene* scene) {
    engine::log("Blue Card NormalState Enter!");
    engine::Events::post(battleevent::kBlueCardOff);
    engine::Events::post(battleevent::kFriendCardOff);
    scene->getHero()->hideEffect(heroeffect::kBlueSkill);
}

void BlueCardNormalState::execute(BattleScene* scene) {
    // A card fired while the hero is dying waits for the revive.
    if (!battle().getBlueCardAttack() || states::isHeroDying()) return;
    BattleState* effect = effectOf(battle().getBlueCardID());
    // Outside the climbing modes, or without a known effect, nothing starts, yet the flag is
    // cleared below all the same and the card is spent. After a start the clearing matters too, or
    // the same card would begin again on the return to idle.
    if (effect && gamemode::isClimbing(battle().getGameMod())) {
        scene->getHero()->showEffect(heroeffect::kBlueSkill);
        fsm::blueCard().changeState(effect);
    }
    battle().setBlueCardAttack(false);
}

void SupportCardState::finish() {
    fsm::blueCard().changeState<BlueCardNormalState>();
}

// Invincibility is set again and again because other states switch it off in between, for instance
// the delayed call that follows a flight. The jump speed needs the same renewal.
void MightyCardState::sustain() {
    raiseJumpByCard();
    battle().setHeroInvicibleState(true);
}

void MightyCardState::exit(BattleScene*) {
    battle().setHeroInvicibleState(false);
}

// The effect itself lies in the jump states: beginFall asks whether this state is active and, if
// so, switches the hero's gravity off.
void BlueCardFalldownState::enter(BattleScene*) {
    lastFor(kFalldownFrames);
}

void BlueCardFalldownState::exit(BattleScene* scene) {
    // A fall that began at next to no speed would otherwise hang in the air for the rest of the run.
    if (fsm::jump().isIn<JumpDownState>()) scene->getHeroBody()->setGravityEnabled(true);
}

void BlueCardGoldState::enter(BattleScene*) {
    lastFor(exactFrames(card::kBlue));
    // The cast drops the fraction, so a card time of 7.5 is passed to the tip as 7.
    showCardTip(static_cast<int>(battle().getCardValue(card::kBlue, card::kTime)));
}

void BlueCardShieldUpState::enter(BattleScene*) {
    GameSound::playEffectMusic(sound::kUp);
    lastFor(exactFrames(card::kBlue));
    // No exit of this state lowers the shield. It gets a time of its own, equal to the length of
    // the state.
    battle().setPropShieldTime(exactFrames(card::kBlue));
    battle().setPropShield(true);
}

void BlueCardShieldUpState::sustain() {
    raiseJumpByCard();
}

void BlueCardResourrection::enter(BattleScene*) {
    engine::log("Yellow Card GemState Enter!");
    lastFor(exactFrames(card::kBlue));
    showCardTip(kShortTipSeconds);
}

void BlueCardGiantState::enter(BattleScene*) {
    GameSound::playEffectMusic(sound::kUp);
    engine::log("Yellow Card GemState Enter!");
    lastFor(wholeSecondFrames(card::kBlue));
    battle().setHeroInvicibleState(true);
}

void BlueCard33State::enter(BattleScene*) {
    GameSound::playEffectMusic(sound::kUp);
    lastFor(exactFrames(card::kBlue));
    showCardTip(kShortTipSeconds);
}

void BlueCardBigMagnetState::enter(BattleScene*) {
    lastFor(kBigMagnetFrames);
    engine::Events::post(battleevent::kBigMagnet);
    battle().setBigMagnetAttack(true);
    effects::showFor(kBigMagnetSeconds, effects::centred("skillmagnet", effects::kWait, true), battlez::kHud);
}

void BlueCardBigMagnetState::exit(BattleScene*) {
    battle().setBigMagnetAttack(false);
}

void BlueCardSliverToGold::enter(BattleScene*) {
    lastFor(wholeSecondFrames(card::kBlue));
    battle().setSliverToGold(true);
}

void BlueCardSliverToGold::exit(BattleScene*) {
    battle().setSliverToGold(false);
}

void BlueCardStarToHP::enter(BattleScene*) {
    lastFor(kStarToHPFrames);
    battle().setStarToHP(true);
}

void BlueCardStarToHP::exit(BattleScene*) {
    battle().setStarToHP(false);
}

void BlueCardFireworksState::enter(BattleScene*) {
    engine::log("Blue Card NormalState Enter!");
    // The remainder is 0 to 4 and is added to the minimum of 10. A random 13, for example, leaves
    // 3 and makes 13 bombs.
    battle().setGoldBombCount(kFewestBombs + static_cast<int>(engine::Random::next() % kExtraBombChoices));
    showCardTip(kLongTipSeconds);
}

void BlueCardFireworksState::execute(BattleScene* scene) {
    BattleControl& control = battle();
    // The count is tested before a bomb is set off, so the state ends in the frame after the last
    // bomb.
    if (control.getGoldBombCount() <= 0) {
        // A card fired during the fireworks is dropped here; otherwise the normal state would
        // start it right away.
        control.setBlueCardAttack(false);
        return fsm::blueCard().changeState<BlueCardNormalState>();
    }

    // One bomb for each second of the clock.
    const std::int64_t now = Function::getCurrTime();
    // The stored time is that of the last bomb. With 100 stored, frames in second 100 return here,
    // and the first frame of second 101 sets off a single bomb and stores 101.
    if (now <= control.getGoldBombTime()) return;
    control.setGoldBombTime(now);
    control.setGoldBombCount(control.getGoldBombCount() - 1);
    engine::log("goldbombcount [%d]", control.getGoldBombCount());
    const engine::Vec2 hero = scene->getHeroLayer()->getHeroPos();
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroX = hero.x, .heroY = hero.y});
}

void BlueCard27State::enter(BattleScene*) {
    lastFor(kBlue27Frames);
    showCardTip(kLongTipSeconds);
}

void BlueCard27State::exit(BattleScene*) {
    battle().setHeroInvicibleState(false);
}

void BlueCard09State::enter(BattleScene*) {
    lastFor(exactFrames(card::kBlue));
}

void BlueCard09State::sustain() {
    multiplyJump(2);
}
