// The jump states of the plain climb, of the springs and of death.

#include "view/battle/states/JumpStates.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "util/GameSound.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/StateHelpers.h"

namespace {

constexpr int kStartHintTag = 1000221;
constexpr engine::Vec2 kStartHintOffset{0, -160};
constexpr double kFirstJumpBoost = 1.2;
constexpr float kLeaveAfterFallSpeed = 3000;

void launch(BattleScene* scene, float speed) {
    scene->getHeroBody()->setVelocity({0, speed});
}

// The speed is signed, so a falling hero counts as slower than any rising one: -50 is below 0. A
// pause always gives false, which keeps a halted hero from moving on to its next state.
bool risesSlowerThan(BattleScene* scene, float speed) {
    return scene->getHeroBody()->getVelocity().y < speed && !battle().getPause();
}

void standStill(BattleScene* scene, const char* animation) {
    scene->getHeroBody()->setVelocity({0, 0});
    scene->getHeroBody()->setGravityEnabled(false);
    scene->getHero()->playOnce(animation);
    // A request to jump from before the landing is dropped, so the hero waits for a new one.
    battle().setJumpStateUpOk(false);
}

/// What the two standing states do first in a frame. False in the modes that keep the hero standing.
bool stepOnLadder() {
    const int mode = battle().getGameMod();
    if (!gamemode::isClimbing(mode) && mode != gamemode::kReward) return false;
    if (battle().getJumpStatePauseOk()) {
        battle().setJumpStatePauseOk(false);
        fsm::jump().changeState<JumpPauseState>();
    }
    return true;
}

void beginFall(BattleScene* scene) {
    engine::PhysicsBody* body = scene->getHeroBody();
    battle().setPedalEnable(true);
    // A catch left over from before the fall would make landWhenCaught land the hero at once.
    battle().setBounceOk(false);
    scene->getHero()->playLooping(heroanim::kDown);
    // Surfaces join the contact test for the fall, and endFall takes them out again, so a hero
    // that rises afterwards is not caught by them.
    body->setContactTestMask(body->getContactTestMask() | category::kSurface);
    // A blocked jump loses its upward speed but keeps its sideways one, so the hero begins to drop
    // from rest.
    if (battle().getJumpBlock()) body->setVelocity({body->getVelocity().x, 0});
    // Without gravity the hero keeps falling at the speed it has now. Both endFall and the end of
    // the card switch gravity back on.
    if (fsm::blueCard().isIn<BlueCardFalldownState>()) body->setGravityEnabled(false);
}

void landWhenCaught() {
    if (!battle().getBounceOk()) return;
    battle().setBounceOk(false);
    fsm::jump().changeState<JumpLandState>();
}

void endFall(BattleScene* scene) {
    engine::PhysicsBody* body = scene->getHeroBody();
    body->setGravityEnabled(true);
    // Removes the surface bit and keeps the others that belong to kAll. If kAll were binary 111
    // and kSurface 010, a mask of 111 would become 101.
    body->setContactTestMask(body->getContactTestMask() & category::kAll & ~category::kSurface);
}

/// Plays a death animation, or shows the burn or shock that killed the hero in its place. True in that case.
bool showDeath(BattleScene* scene, const char* animation) {
    Hero::Harm harm = Hero::kUnharmed;
    // A burn goes before a shock, and only the flag of the one shown is cleared.
    if (battle().getDeadBurn()) {
        harm = Hero::kBurnt;
        battle().setDeadBurn(false);
    } else if (battle().getDeadElec()) {
        harm = Hero::kElectrocuted;
        battle().setDeadElec(false);
    }
    scene->getHero()->setJumpState(animation, 0, 0, static_cast<float>(harm));
    return harm != Hero::kUnharmed;
}

void dropDead(BattleScene* scene) {
    launch(scene, battle().getHeroJumpDownSpeed());
    scene->getHeroBody()->setGravityEnabled(true);
    // With no contacts reported, nothing catches the dead hero, and it falls until JumpDeath2State
    // sees it below the screen's lower edge.
    scene->getHeroBody()->setContactTestMask(category::kNone);
    states::pullDown(scene);
}

}  // namespace

void JumpStartState::enter(BattleScene* scene) {
    scene->getHero()->playLooping(heroanim::kClimb);
    // With neither gravity nor speed the hero hangs in place until the start is given.
    states::cancelGravity(scene);
    launch(scene, 0);
    if (battle().getGuideMod() || battle().getIsPvpRunning()) return;

    const auto hint = engine::Sprite::create("CLICK_START.png");
    hint->setPosition(engine::windowSize().centre() + kStartHintOffset);
    scene->addChild(hint, battlez::kStartHint, kStartHintTag);
}

void JumpStartState::execute(BattleScene*) {
    if (!battle().getJumpStartOk()) return;
    fsm::jump().changeState<JumpReadyState>();
    battle().startGame();
}

void JumpStartState::exit(BattleScene* scene) {
    states::pullDown(scene);
    battle().changeGameMode(gamemode::kClimb);
    // Holds for the first jump only, because JumpUpState restores the plain speed on leaving. A
    // speed of 1000 would become 1200 for that one jump.
    battle().setHeroJumpUpSpeed(static_cast<float>(battle().getHeroJumpUpSpeed() * kFirstJumpBoost));
    scene->removeChildByTag(kStartHintTag);
}

void JumpReadyState::enter(BattleScene* scene) {
    standStill(scene, heroanim::kReady);
    battle().setControlEnble(true);
}

void JumpReadyState::execute(BattleScene*) {
    // stepOnLadder has to come first, since it also carries out a requested pause, which must work
    // when no jump is wanted.
    if (!stepOnLadder() || !battle().getJumpStateUpOk()) return;
    battle().setJumpStateUpOk(false);
    fsm::jump().changeState<JumpUpState>();
}

void JumpReadyState::exit(BattleScene* scene) {
    // standStill switched gravity off. Without it the coming jump would never slow down, and
    // JumpUpState would wait for ever.
    scene->getHeroBody()->setGravityEnabled(true);
}

void JumpLandState::enter(BattleScene* scene) {
    standStill(scene, heroanim::kLand);
    // Steering is locked while the hero lands, and exit unlocks it whichever state comes next.
    battle().setControlEnble(false);
}

void JumpLandState::execute(BattleScene*) {
    if (!stepOnLadder() || !battle().getJumpLandStateEnter()) return;
    battle().setJumpLandStateEnter(false);
    fsm::jump().changeState<JumpReadyState>();
}

void JumpLandState::exit(BattleScene* scene) {
    // Without this, a gem taken while landing would carry the hero up for ever.
    scene->getHeroBody()->setGravityEnabled(true);
    battle().setControlEnble(true);
    // JumpAgain1State uses this permission up, and a landing gives it back.
    battle().setJumpAgain1Ok(true);
    battle().reload();
}

void JumpUpState::enter(BattleScene* scene) {
    launch(scene, battle().getHeroJumpUpSpeed());
    scene->getHero()->playLooping(heroanim::kUp);
}

void JumpUpState::execute(BattleScene* scene) {
    if (risesSlowerThan(scene, battle().getHeroJumpSuspendSpeed())) fsm::jump().changeState<JumpSuspendState>();
}

void JumpUpState::exit(BattleScene*) {
    // Boosts from cards or from the start of the run are stored in the same speed value, so
    // restoring it here limits them to one jump.
    states::restoreJumpSpeed();
}

void JumpSuspendState::enter(BattleScene* scene) {
    scene->getHero()->playOnce(heroanim::kSuspend);
}

void JumpSuspendState::execute(BattleScene* scene) {
    // The same speed serves as both limits of the hover. With 200, JumpUpState hands over once the
    // hero rises slower than 200, and the fall begins once it drops faster than 200.
    if (risesSlowerThan(scene, -battle().getHeroJumpSuspendSpeed())) fsm::jump().changeState<JumpDownState>();
}

void JumpDownState::enter(BattleScene* scene) {
    beginFall(scene);
    // Cleared after beginFall, which needs the flag to stop the hero's rise.
    battle().setJumpBlock(false);
}

void JumpDownState::execute(BattleScene*) {
    landWhenCaught();
}

void JumpDownState::exit(BattleScene* scene) {
    endFall(scene);
}

void JumpBlockState::enter(BattleScene* scene) {
    beginFall(scene);
}

void JumpBlockState::execute(BattleScene*) {
    landWhenCaught();
}

void JumpBlockState::exit(BattleScene* scene) {
    endFall(scene);
}

void AirJumpState::execute(BattleScene* scene) {
    // Jumps made in the air go straight into the fall and leave out the suspend state.
    if (risesSlowerThan(scene, battle().getHeroJumpSuspendSpeed())) fsm::jump().changeState<JumpDownState>();
}

void AirJumpState::exit(BattleScene*) {
    states::restoreJumpSpeed();
}

void JumpAgain1State::enter(BattleScene* scene) {
    BattleControl& control = battle();
    GameSound::playEffectMusic(sound::kSecondJump);
    // Replaces the shared jump speed, which AirJumpState restores on exit.
    control.setHeroJumpUpSpeed(control.getHeroJumpAgain1Speed());
    control.setJumpStateUpOk(true);
    control.setJumpAgain1Ok(false);
    launch(scene, control.getHeroJumpUpSpeed());
    scene->getHero()->playOnce(heroanim::kAgainSuspend);
    control.setResultJumpAgainTimes(control.getResultJumpAgainTimes() + 1);
}

// Sets no speed, so how long the state lasts depends on the speed the hero brings along.
void JumpAgain2State::enter(BattleScene* scene) {
    scene->getHero()->playOnce(heroanim::kAgainSuspend);
}

void JumpGemState::enter(BattleScene* scene) {
    BattleControl& control = battle();
    control.setHeroJumpUpSpeed(control.getHeroJumpGemSpeed());
    launch(scene, control.getHeroJumpUpSpeed());
    scene->getHero()->playOnce(heroanim::kAgainSuspend);
    control.setResultGemTimes(control.getResultGemTimes() + 1);
}

void JumpLeaveState::enter(BattleScene* scene) {
    // After the reward mode the flag is up and the jump speed is the 2000 set by endRewardFlight;
    // in other cases the fixed 3000 applies. The flag is cleared right after so that it counts for
    // one launch.
    launch(scene, battle().getRewardExit() ? battle().getHeroJumpUpSpeed() : kLeaveAfterFallSpeed);
    battle().setRewardExit(false);
    scene->getHero()->playLooping(heroanim::kUp);
    battle().setHeroInvicibleState(true);
    states::pullDown(scene);
}

void JumpLeaveState::execute(BattleScene* scene) {
    // The limit is 0 here, so the hero stays in this state, and invincible, until its rise is
    // fully spent.
    if (risesSlowerThan(scene, 0)) fsm::jump().changeState<JumpDownState>();
}

void JumpLeaveState::exit(BattleScene* scene) {
    states::restoreJumpSpeed();
    states::pullDown(scene);
    battle().setHeroInvicibleState(false);
}

void JumpPinballState::enter(BattleScene* scene) {
    // As gravity is cancelled as well, the hero keeps this speed until another change is requested
    // through JumpPinballStateChange.
    scene->getHeroBody()->setVelocity(battle().getJumpBounceSpeed());
    states::cancelGravity(scene);
    // An exit request left from an earlier visit would end the state in its first frame.
    battle().setJumpPinballStateExit(false);
    scene->getHero()->playOnce(heroanim::kUp);
}

void JumpPinballState::execute(BattleScene* scene) {
    if (battle().getJumpPinballStateChange()) {
        battle().setJumpPinballStateChange(false);
        scene->getHeroBody()->setVelocity(battle().getJumpBounceSpeed());
    }
    if (battle().getJumpPinballStateExit()) {
        battle().setJumpPinballStateExit(false);
        fsm::jump().changeState<JumpReadyState>();
    }
}

void JumpPinballState::exit(BattleScene* scene) {
    states::pullDown(scene);
    // A hero that leaves some other way than by the exit spring must still get its jump and its steering back.
    if (battle().getGameMod() == gamemode::kPinball) battle().setGameMod(gamemode::kClimb);
    battle().setControlEnble(true);
}

void JumpDeath1State::enter(BattleScene* scene) {
    states::playVoice(states::Cry::kDeath);
    // A burn or shock plays no animation whose end could be waited for.
    battle().setJumpDeath1Ok(showDeath(scene, heroanim::kDeath1));
    dropDead(scene);
    // Outside the boss mode a death returns the run to the climb, which the state of a special
    // mode notices as its own end.
    if (battle().getGameMod() != gamemode::kBoss) battle().changeGameMode(gamemode::kClimb);
}

void JumpDeath1State::execute(BattleScene*) {
    // After a burn or shock the flag is already up, so the second death state follows in the first
    // frame.
    if (battle().getJumpDeath1Ok()) fsm::jump().changeState<JumpDeath2State>();
}

void JumpDeath2State::enter(BattleScene* scene) {
    showDeath(scene, heroanim::kDeath2);
    dropDead(scene);
}

void JumpDeath2State::execute(BattleScene* scene) {
    // The hero stays below zero for more than one frame, and the flag keeps the revival from being
    // asked for again while one is running. The revival flight lowers it in its exit.
    if (scene->getHero()->getPositionY() < 0 && !battle().getResourrectionRunning()) battle().resourrection();
}

void JumpDeath2State::exit(BattleScene* scene) {
    launch(scene, battle().getHeroJumpDownSpeed());
    // dropDead emptied the contact mask, and a revived hero must be able to touch things again.
    scene->getHeroBody()->setContactTestMask(category::kAll);
}
