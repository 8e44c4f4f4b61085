// The jump states in which the hero flies.

#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"

namespace {

constexpr int kSpeedLinesTag = 201;
constexpr float kSafeAfterFlightSeconds = 2;
constexpr int kReviveFlightFrames = 180;
constexpr float kRevivedMass = 255;

enum FlightLook : int { kPlainLook = 1, kBoostLook = 2, kLastDashLook = 3 };

// The shared start of the flights. Without gravity the speed given once here carries the hero up
// evenly for as long as the state lasts. A leftover request to end a flight is dropped, as it
// would otherwise stop this one at its first check.
void takeOff(BattleScene* scene, FlightLook look) {
    GameSound::playEffectMusic(sound::kSprite);
    scene->getHeroBody()->setGravityEnabled(false);
    scene->getHeroBody()->setVelocity({0, battle().getHeroJumpFlySpeed()});
    scene->getHero()->playLooping(heroanim::kUp);
    scene->getHero()->showEffect(heroeffect::kFlight, look);
    battle().setJumpFlyStateOk(false);
    battle().setIsFlying(true);
    scene->addChild(effects::centred("speedlinescene", effects::kWait, true), battlez::kFlightEffects, kSpeedLinesTag);
}

/// The flight of a shop prop, which comes with a magnet and a tip.
void takeOffWithProp(BattleScene* scene, FlightLook look, int prop, int frames) {
    takeOff(scene, look);
    battle().setHeroInvicibleState(true);
    battle().setPropMagnet(true);
    // The magnet gets as many frames as the flight may last.
    battle().setPropMagnetTime(frames);
    effects::showTip(prop, frames);
}

/// Takes the request to end the flight, if there is one.
bool flightIsOver() {
    // Reading the request also clears it, so one request ends one flight.
    const bool over = battle().getJumpFlyStateOk();
    battle().setJumpFlyStateOk(false);
    return over;
}

void endFlight(BattleScene* scene) {
    // A flight that a wall block cuts short goes straight into the fall, which would never come down without this.
    scene->getHeroBody()->setGravityEnabled(true);
    scene->getHero()->hideEffect(heroeffect::kFlight);
    battle().setIsFlying(false);
    scene->removeChildByTag(kSpeedLinesTag);
}

void endInvincibilitySoon(BattleScene* scene) {
    // The delayed call lowers invincibility whatever the hero is doing by then. A state that
    // depends on it must therefore keep setting it, as JumpFlyState does in each frame.
    scene->after(kSafeAfterFlightSeconds, [] { battle().setHeroInvicibleState(false); });
}

}  // namespace

void JumpFlyState::enter(BattleScene* scene) {
    takeOff(scene, kPlainLook);
    if (battle().getGameMod() != gamemode::kMissile) battle().setHeroInvicibleState(true);
}

void JumpFlyState::execute(BattleScene*) {
    battle().setHeroInvicibleState(true);
    // This flight has no time limit of its own and lasts until someone raises the request, as
    // flyOut does after two seconds.
    if (flightIsOver()) fsm::jump().changeState<JumpReadyState>();
}

void JumpFlyState::exit(BattleScene* scene) {
    endFlight(scene);
    endInvincibilitySoon(scene);
}

void JumpFlyPropState::enter(BattleScene* scene) {
    takeOffWithProp(scene, kBoostLook, battle().getSpropSprite(), battle().getSpropSpriteTime());
}

void JumpFlyPropState::execute(BattleScene*) {
    battle().setSpropSpriteTime(battle().getSpropSpriteTime() - 1);
    // The request is asked for first, so it is used up even in the frame in which the time runs
    // out. The time must fall below zero: from 2 it goes through 1 and 0, and the flight ends at
    // -1, in the third frame.
    if (flightIsOver() || battle().getSpropSpriteTime() < 0) fsm::jump().changeState<JumpReadyState>();
}

void JumpFlyPropState::exit(BattleScene* scene) {
    endFlight(scene);
    // Protection ends at once here, without the two seconds that follow a plain flight.
    battle().setHeroInvicibleState(false);
}

void JumpFlyResourrectionState::enter(BattleScene* scene) {
    takeOff(scene, kBoostLook);
    scene->getHeroBody()->setMass(kRevivedMass);
    battle().setBlueResourrectCounter(kReviveFlightFrames);
    battle().setHeroInvicibleState(true);
}

void JumpFlyResourrectionState::execute(BattleScene*) {
    battle().setBlueResourrectCounter(battle().getBlueResourrectCounter() - 1);
    battle().setHeroInvicibleState(true);
    // The counter comes first, so for the first 180 frames flightIsOver is not called and a
    // request made early stays in place. It then ends the flight as soon as the counter reaches
    // -1; without one the hero flies on.
    if (battle().getBlueResourrectCounter() < 0 && flightIsOver()) fsm::jump().changeState<JumpReadyState>();
}

void JumpFlyResourrectionState::exit(BattleScene* scene) {
    endFlight(scene);
    // JumpDeath2State asks for a revival only while this flag is down, so a later death can be
    // followed by another one.
    battle().setResourrectionRunning(false);
    endInvincibilitySoon(scene);
}

void JumpFlyDeathState::enter(BattleScene* scene) {
    // dropDead switches all contact tests off, so a hero that comes from its death fall needs them
    // back for this flight.
    scene->getHeroBody()->setContactTestMask(category::kAll);
    takeOffWithProp(scene, kLastDashLook, battle().getSpropDieSprite(), battle().getSpropDieSpriteTime());
}

void JumpFlyDeathState::execute(BattleScene*) {
    battle().setSpropDieSpriteTime(battle().getSpropDieSpriteTime() - 1);
    // The flight goes on while nobody has asked for its end and the time is not below zero. What
    // follows it is death and not a ladder, so the protection has to go first.
    if (!flightIsOver() && battle().getSpropDieSpriteTime() >= 0) return;
    battle().setHeroInvicibleState(false);
    fsm::jump().changeState<JumpDeath1State>();
}

void JumpFlyDeathState::exit(BattleScene* scene) {
    endFlight(scene);
}
