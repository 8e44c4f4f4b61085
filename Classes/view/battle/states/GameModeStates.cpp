/*
 * Sets up each special mode of the run and clears it away again. The trigger is the game mode
 * number in the battle control: the normal state enters the state that belongs to it, and that
 * state compares the number in every frame and goes back to normal once it differs. The hero's
 * movement belongs to the jump machine, which these states steer by changing its state and by
 * raising JumpFlyStateOk, the request to end a flight. The speed, gravity and mode that an exit
 * leaves behind are what the next jump state starts from.
 */
#include "view/battle/states/GameModeStates.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"
#include "view/battle/world/ObjectTags.h"

namespace {

constexpr float kWallStartX = 120;
constexpr float kFlightOutSeconds = 2;
constexpr float kRewardExitSpeed = 2000;
constexpr float kBlackHoleSeconds = 2.5f;
constexpr float kSceneChangeSeconds = 1.5f;

/// Returns the machine to its normal state when `mode` is over.
bool leftMode(int mode) {
    if (battle().getGameMod() == mode) return false;
    fsm::gameMode().changeState<GameModeNormal>();
    return true;
}

void refreshScenery() {
    BattleScene::notify({.type = HeroNtf::kScenery});
}

void setBoundaryEnabled(BattleScene* scene, bool enabled) {
    engine::PhysicsBody::of(scene->getChildByTag(tag::kBoundary))->setEnabled(enabled);
}

void keepFlying() {
    // The test keeps a running flight from being entered anew in every frame, which would repeat
    // its sound and add another set of speed lines.
    if (!fsm::jump().isIn<JumpFlyState>()) fsm::jump().changeState<JumpFlyState>();
}

/// Carries the hero from the wall or missile mode back to the ladders.
void flyOut(BattleScene* scene) {
    // A hero that is dying must go on falling, so it is not lifted into a flight.
    if (fsm::jump().isIn<JumpDeath1State>()) return;
    fsm::jump().changeState<JumpFlyState>();
    // After two seconds the request makes JumpFlyState move on to JumpReadyState, and gravity
    // points down again in time for the next jump.
    scene->after(kFlightOutSeconds, [scene] {
        battle().setJumpFlyStateOk(true);
        states::pullDown(scene);
    });
}

void showSceneChange() {
    effects::showOverlay({"scenechangeout"}, battlez::kSceneChange, kSceneChangeSeconds);
}

/// A hero that a hit has thrown out of the mode leaves through a black hole.
void showWayOut() {
    if (!battle().getDeadSPMod()) return showSceneChange();
    effects::showOverlay({"BlackHoleChange"}, battlez::kBlackHoleChange, kBlackHoleSeconds);
}

void stepRewardFlight(int mode) {
    keepFlying();
    // The mode has to be left first: its exit sets the jump speed and, for the reward mode,
    // RewardExit, and JumpLeaveState reads both when it is entered.
    if (leftMode(mode)) fsm::jump().changeState<JumpLeaveState>();
}

void endRewardFlight(BattleScene* scene) {
    BattleControl& control = battle();
    scene->getHeroBody()->setGravityEnabled(true);
    control.setHeroJumpUpSpeed(kRewardExitSpeed);
    // This overwrites the mode that ended the flight, so an exit that still needs that mode must
    // read it beforehand.
    control.setGameMod(gamemode::kClimb);
    control.setJumpFlyStateOk(true);
    control.setCurrentPricePer(0);
}

}  // namespace

void GameModeNormal::execute(BattleScene*) {
    switch (battle().getGameMod()) {
        case gamemode::kWall: return fsm::gameMode().changeState<GameModeNinJa>();
        case gamemode::kMissile: return fsm::gameMode().changeState<GameModeBullet>();
        case gamemode::kReward: return fsm::gameMode().changeState<GameModeReward>();
        case gamemode::kMonsterReward: return fsm::gameMode().changeState<GameModeMonsterReward>();
        // The plain climb and other modes without a case leave the machine waiting here.
        default: break;
    }
}

void GameModeNinJa::enter(BattleScene* scene) {
    engine::log("NinJa Mod!!!");
    setBoundaryEnabled(scene, true);
    refreshScenery();

    BattleControl& control = battle();
    // These flags may hold values from an earlier wall run, so they are set afresh for a start on
    // the left side. DeadSPMod has to be down because showWayOut reads it on leaving to choose
    // between the scene change and the black hole.
    control.setJumpUpNinjaOk(false);
    control.setJumpAgainNinjaOk(false);
    control.setIsNinjaChangeSide(false);
    control.setDeadSPMod(false);
    control.setIsNinjaLeftSide(true);
    control.setIsNinjaMove(true);

    states::pullToWall(scene);
    states::turnToWall(scene->getHero());
    scene->getHero()->setPosition(kWallStartX, engine::windowSize().height / 2);
    scene->getHeroBody()->setVelocity({0, 0});
    fsm::jump().changeState<JumpNinjiaState>();
}

void GameModeNinJa::execute(BattleScene* scene) {
    // The result is ignored on purpose of the last line: the rest of the frame still runs when the
    // mode has just ended, and flyOut then starts the flight back to the ladders.
    leftMode(gamemode::kWall);
    BattleScene::notify({.type = HeroNtf::kWorld, .scroll = static_cast<float>(battle().getNinjaSpeed())});
    scene->getHero()->face(!battle().getIsNinjaLeftSide());
    states::pullToWall(scene);
    if (battle().getGameMod() != gamemode::kWall) flyOut(scene);
}

void GameModeNinJa::exit(BattleScene* scene) {
    scene->getHero()->setRotation(0);
    scene->getHeroBody()->setGravityEnabled(true);
    states::pullDown(scene);
    setBoundaryEnabled(scene, false);
    refreshScenery();
    showWayOut();
    engine::Events::post(battleevent::kCardClick);
}

void GameModeBullet::enter(BattleScene*) {
    BattleScene::notify({.type = HeroNtf::kMissile, .code = gamemode::kMissile});
    battle().setBulletModHeroPI(kMiddleLane);
    battle().setDeadSPMod(false);
    keepFlying();
}

void GameModeBullet::execute(BattleScene*) {
    leftMode(gamemode::kMissile);
    keepFlying();
}

void GameModeBullet::exit(BattleScene* scene) {
    flyOut(scene);
    // Whatever time scale the missile mode ran at, the climb goes on at normal speed.
    engine::director().setTimeScale(1);
    showWayOut();
    engine::Events::post(battleevent::kCardArrow);
}

void GameModeReward::enter(BattleScene*) {
    BattleControl& control = battle();
    GameSound::playBackgroundMusic(sound::kMusicReward);
    states::playVoice(states::Cry::kReward);
    control.setControlEnble(true);
    control.setCurrentPricePer(0);
    control.setResultRewardTimes(control.getResultRewardTimes() + 1);
    refreshScenery();
    control.reward();
    // Stays down during the flight and is raised by exit. JumpLeaveState then launches the hero at
    // the 2000 set by endRewardFlight and not at its own fixed 3000.
    control.setRewardExit(false);
}

void GameModeReward::execute(BattleScene*) {
    stepRewardFlight(gamemode::kReward);
}

void GameModeReward::exit(BattleScene* scene) {
    GameSound::playBackgroundMusic(sound::kMusicInGame);
    // Must be read before endRewardFlight, which sets the mode to the climb.
    const int nextMode = battle().getGameMod();
    endRewardFlight(scene);
    refreshScenery();
    showSceneChange();
    battle().setRewardExit(true);
    // A black hole met in flight leads where it always does.
    if (nextMode == gamemode::kWall || nextMode == gamemode::kMissile) battle().setGameMod(nextMode);
}

void GameModeMonsterReward::enter(BattleScene*) {
    battle().setControlEnble(true);
    battle().setHeroInvicibleState(true);
}

void GameModeMonsterReward::execute(BattleScene*) {
    stepRewardFlight(gamemode::kMonsterReward);
}

// The mode is not saved here, so the run goes on as a climb whichever mode ended the flight.
void GameModeMonsterReward::exit(BattleScene* scene) {
    endRewardFlight(scene);
    battle().setHeroInvicibleState(false);
}

void GameModeBoss::enter(BattleScene*) {
    BattleScene::notify({.type = HeroNtf::kBoss, .code = gamemode::kBoss});
}

void GameModeBoss::execute(BattleScene*) {
    leftMode(gamemode::kBoss);
}
