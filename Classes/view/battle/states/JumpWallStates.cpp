// The jump states of the wall mode.

#include "engine/scene/Director.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"

namespace {

// Speeds away from the wall that pulls, in pixels a second.
constexpr float kJumpSpentSpeed = 100;
constexpr float kFallingBackSpeed = -400;
constexpr float kTurnOverSpeed = -100;

/// The direction along x that leads away from the wall that pulls.
float awayFromWall() {
    return battle().getIsNinjaLeftSide() ? 1 : -1;
}

float speedFromWall(BattleScene* scene) {
    return scene->getHeroBody()->getVelocity().x * awayFromWall();
}

void setSpeedFromWall(BattleScene* scene, float speed) {
    scene->getHeroBody()->setVelocity({speed * awayFromWall(), 0});
}

/// Turns the hero over if a tap has asked for it.
bool turnedOver() {
    if (!battle().getJumpAgainNinjaOk()) return false;
    fsm::jump().changeState<JumpNinjiaAgainState>();
    battle().setJumpAgainNinjaOk(false);
    return true;
}

}  // namespace

void JumpNinjiaState::enter(BattleScene* scene) {
    battle().setJumpUpNinjaOk(false);
    battle().setIsNinjaMove(false);
    scene->getHero()->playLooping(heroanim::kClimb);
}

void JumpNinjiaState::execute(BattleScene* scene) {
    engine::PhysicsBody* body = scene->getHeroBody();
    // The hero layer turns gravity off at the wall. Any speed left then would press the hero into it every step.
    body->setVelocity({body->getGravityEnabled() ? body->getVelocity().x : 0, 0});
    if (battle().getJumpUpNinjaOk()) fsm::jump().changeState<JumpNinjiaJumpState>();
}

void JumpNinjiaJumpState::enter(BattleScene* scene) {
    battle().setJumpAgainNinjaOk(false);
    setSpeedFromWall(scene, static_cast<float>(battle().getNinjaJumpSpeed()));
    states::pullToWall(scene);
    scene->getHero()->playLooping(heroanim::kUp);
}

void JumpNinjiaJumpState::execute(BattleScene* scene) {
    states::pullToWall(scene);
    if (turnedOver()) return;
    scene->getHeroBody()->setGravityEnabled(true);
    if (speedFromWall(scene) < kJumpSpentSpeed) fsm::jump().changeState<JumpNinjiaAgainSuspendState>();
}

void JumpNinjiaAgainSuspendState::enter(BattleScene* scene) {
    scene->getHero()->playLooping(heroanim::kSuspend);
}

void JumpNinjiaAgainSuspendState::execute(BattleScene* scene) {
    if (turnedOver()) return;
    states::pullToWall(scene);
    if (speedFromWall(scene) < kFallingBackSpeed) fsm::jump().changeState<JumpNinjiaDownState>();
}

void JumpNinjiaAgainSuspendState::exit(BattleScene*) {
    battle().setIsWallTouched(false);
}

void JumpNinjiaAgainState::enter(BattleScene* scene) {
    scene->getHero()->playOnce(heroanim::kAgainSuspend);
    if (speedFromWall(scene) > 0) setSpeedFromWall(scene, kTurnOverSpeed);
    battle().setJumpAgain2Ok(false);
}

void JumpNinjiaAgainState::execute(BattleScene*) {
    if (battle().getJumpAgain2Ok()) fsm::jump().changeState<JumpNinjiaDownState>();
}

void JumpNinjiaDownState::enter(BattleScene* scene) {
    scene->getHero()->playLooping(heroanim::kDown);
}

void JumpNinjiaDownState::execute(BattleScene* scene) {
    if (turnedOver()) return;
    scene->getHeroBody()->setGravityEnabled(true);
    states::pullToWall(scene);
    if (!battle().getIsWallTouched()) return;

    battle().setIsWallTouched(false);
    const float fromMiddle = scene->getHero()->getPositionX() - engine::windowSize().width / 2;
    if (fromMiddle * scene->getPhysicsWorld().getGravity().x > 0) fsm::jump().changeState<JumpNinjiaState>();
}
