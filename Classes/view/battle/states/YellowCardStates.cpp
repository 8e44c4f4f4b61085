/*
 * Runs the yellow card's sprints. The normal state waits for the attack flag, picks a sprint by
 * card id and changes the machine to it; the sprint sets its frame counter on entry and sends the
 * jump machine into flight. When the counter runs out, the sprint allows the end of the flight
 * through JumpFlyStateOk and goes back to the normal state.
 */
#include "view/battle/states/YellowCardStates.h"

#include "engine/core/Log.h"
#include "util/Function.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"

namespace {

constexpr float kBigScale = 2;

BattleState* sprintOf(int id) {
    switch (id) {
        case card::kYellowSprint:
        case card::kYellowSprintToo: return YellowSprint3State::getInstance();
        case card::kYellowShieldSprint: return YellowSprintState::getInstance();
        case card::kYellowMagnetSprint:
        case card::kYellowMagnetSprintToo: return YellowCardSpriteMagnetState::getInstance();
        case card::kYellowBigSprint: return YellowCardSpriteBigState::getInstance();
        case card::kYellowScoreSprint: return YellowCardSpriteScoreState::getInstance();
        default: return nullptr;
    }
}

// Drops the fraction of a second: a card time of 3.7 gives the frames of 3 seconds.
int sprintFrames() {
    return TimedCardState::wholeSecondFrames(card::kYellow);
}

void logEntry() {
    engine::log("Yellow Card GemState Enter!");
}

}  // namespace

void YellowCardNormalState::enter(BattleScene*) {
    engine::log("Yellow Card NormalState Enter!");
    // The machine starts in this state without entering it, so these events are first posted on
    // the return from a sprint.
    engine::Events::post(battleevent::kYellowCardOff);
    engine::Events::post(battleevent::kFriendCardOff);
}

void YellowCardNormalState::execute(BattleScene*) {
    // A card fired while the hero is dying waits for the revive.
    if (!battle().getYellowCardAttack() || states::isHeroDying()) return;
    BattleState* sprint = sprintOf(battle().getYellowCardID());
    if (sprint && gamemode::isClimbing(battle().getGameMod())) fsm::yellowCard().changeState(sprint);
    // Cleared even when no sprint started, so a card with an unknown id or fired outside a
    // climbing mode is used up instead of being tried again in every frame.
    battle().setYellowCardAttack(false);
}

void SprintCardState::enter(BattleScene*) {
    lastFor(sprintFrames());
    fsm::jump().changeState<JumpFlyState>();
}

void SprintCardState::exit(BattleScene*) {
    battle().setJumpFlyStateOk(true);
}

void SprintCardState::finish() {
    fsm::yellowCard().changeState<YellowCardNormalState>();
}

void YellowCardSpriteMagnetState::enter(BattleScene* scene) {
    logEntry();
    const int chance = static_cast<int>(battle().getCardValue(card::kYellow, card::kPercent));
    const bool lucky = Function::draw(100) <= chance;
    // Both values are written on a failed draw too, which ends a magnet that was already running.
    battle().setPropMagnet(lucky);
    battle().setPropMagnetTime(lucky ? sprintFrames() : 0);
    SprintCardState::enter(scene);
}

void YellowCardSpriteBigState::enter(BattleScene* scene) {
    logEntry();
    // The new body comes first, so that it is the one that takes off.
    scene->getHero()->setHeroScale(kBigScale);
    SprintCardState::enter(scene);
}

void YellowCardSpriteBigState::exit(BattleScene* scene) {
    SprintCardState::exit(scene);
    scene->getHero()->setHeroScale(1);
}

void YellowCardSpriteScoreState::enter(BattleScene* scene) {
    logEntry();
    SprintCardState::enter(scene);
}

void YellowSprintState::enter(BattleScene*) {
    engine::log("YellowSprintState Enter!");
    battle().setYellowCardTime(0);
    battle().setSprintCount(sprintFrames());
    battle().setHeroInvicibleState(true);
    fsm::jump().changeState<JumpFlyState>();
}

void YellowSprintState::execute(BattleScene* scene) {
    BattleControl& control = battle();
    // Counts down to 0 and ends in the update after that: a count of 3 takes four updates, one
    // more than a TimedCardState with the same number.
    if (control.getSprintCount() >= 1) return control.setSprintCount(control.getSprintCount() - 1);

    // The shield goes up before the invincibility is taken away, so the hero is covered throughout
    // the change.
    control.setPropShield(true);
    control.setPropShieldTime(toFrames(control.getPropShieldSettingTime()));
    scene->getHero()->showEffect(heroeffect::kShield);
    // Drops a card fired during the sprint, which the normal state would otherwise start at once.
    control.setYellowCardAttack(false);
    control.setHeroInvicibleState(false);
    control.setJumpFlyStateOk(true);
    fsm::yellowCard().changeState<YellowCardNormalState>();
}

void YellowCardGemState::enter(BattleScene*) {
    logEntry();
}
