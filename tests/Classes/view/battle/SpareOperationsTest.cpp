// The states and operations of the battle that no run reaches at present.

#include "engine/audio/Audio.h"
#include "model/BattleData.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "util/Sounds.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/GameModeStates.h"
#include "view/battle/states/PropStates.h"
#include "view/battle/states/YellowCardStates.h"
#include "view/home/guide/GuideLayer.h"

using namespace engine;

namespace {

// Puts the machines into their states by hand, then checks how the states behave and where they
// lead.
class SpareOperationsTest : public BattleFixture {
protected:
    HeroLayer& heroLayer() { return *battleScene().getHeroLayer(); }
};

TEST_F(SpareOperationsTest, TheSpareJumpStatesFallLandAndRest) {
    addToFloor(kPerch);
    startRun();
    ASSERT_TRUE(reaches<JumpUpState>());
    fsm::jump().changeState<JumpAgain2State>();
    ASSERT_TRUE(reaches<JumpDownState>(1));

    battle().setJumpBlock(true);
    fsm::jump().changeState<JumpBlockState>();
    // Read without a step in between, so it is entering the state that stops the vertical
    // movement.
    EXPECT_EQ(heroBody().getVelocity().y, 0);
    EXPECT_TRUE(battle().getJumpBlock());

    // With both flags set, ten steps take the hero through the landing into the pause, as the
    // previous state shows.
    battle().setBounceOk(true);
    battle().setJumpStatePauseOk(true);
    step(10);
    EXPECT_TRUE(fsm::jump().isIn<JumpPauseState>());
    EXPECT_EQ(fsm::jump().getPreviousState(), JumpLandState::getInstance());
}

TEST_F(SpareOperationsTest, TheSpareModeStatesLastAsLongAsTheirMode) {
    startRun();
    // Setting the mode is enough here; the mode machine and the jump machine follow it within two
    // steps.
    battle().setGameMod(gamemode::kMonsterReward);
    step(2);
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeMonsterReward>() && fsm::jump().isIn<JumpFlyState>());
    battle().setGameMod(gamemode::kClimb);
    step();
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeNormal>() && fsm::jump().isIn<JumpLeaveState>());

    // The mode is set before the state is entered, because the state lasts only as long as its
    // mode and would otherwise give way to the normal one.
    battle().setGameMod(gamemode::kBoss);
    fsm::gameMode().changeState<GameModeBoss>();
    step();
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeBoss>());
    battle().setGameMod(gamemode::kClimb);
    step();
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeNormal>());
}

TEST_F(SpareOperationsTest, TheSpareCardAndPropStates) {
    openBattle();
    battle().insertCardVar(card::kBlue, 0, 1, 0.5f, 0);
    battle().setPropShield(true);
    battle().setPropShieldTime(5);
    StateMachineControlLayer::getInstance()->getPropFSM()->changeState<PropNormalState>();
    fsm::yellowCard().changeState<YellowCardGemState>();
    fsm::blueCard().changeState<BlueCard09State>();

    step(30);
    // The normal prop state does not count the shield's time down, so it is still 5 after 30
    // steps. Meanwhile the yellow state holds and the blue one has returned to normal.
    EXPECT_EQ(battle().getPropShieldTime(), 5);
    EXPECT_TRUE(fsm::yellowCard().isIn<YellowCardGemState>() && fsm::blueCard().isIn<BlueCardNormalState>());
    EXPECT_EQ(battle().getHeroJumpUpSpeed(), 2 * BattleData::getInstance()->getJumpUpSpeed());
}

TEST_F(SpareOperationsTest, StoppedTimeTakesGravityAwayAndGivesTheVelocityBack) {
    startRun();
    dropHero({60, 450}, 100);
    battle().stopTime(true);
    step(10);
    // With gravity acting, ten steps would have made the fall faster than 100.
    EXPECT_EQ(heroBody().getVelocity().y, -100);
    EXPECT_TRUE(battle().getPause());

    // Wipes the velocity, so that the -100 below can only come from the value kept when time
    // stopped.
    heroBody().setVelocity({0, 0});
    battle().stopTime(false);
    EXPECT_EQ(heroBody().getVelocity().y, -100);
    EXPECT_TRUE(heroBody().getGravityEnabled() && !battle().getPause());
}

TEST_F(SpareOperationsTest, TheBossCutInHoldsTheRunUntilItEndsOrLongerForTheTutorial) {
    startRun();
    // The case without the tutorial comes first, since the other one leaves the scene paused.
    for (const bool tutorialHolds : {false, true}) {
        battle().setGuideModPause(tutorialHolds);
        battle().bossModeAttackWithAnimation();
        EXPECT_TRUE(scene().isPaused() && !hero().isVisible());
        // The hero's return marks the end of the cut-in, which goes on while the scene is paused.
        ASSERT_TRUE(stepUntil([this] { return hero().isVisible(); }));
        EXPECT_EQ(scene().isPaused(), tutorialHolds);
    }
}

TEST_F(SpareOperationsTest, GuideStartPutsItsPanelOverThePausedRun) {
    openBattle();
    battleScene().GuideStart();
    EXPECT_TRUE(scene().isPaused());
    // Looks only at the scene's direct children, and the panel must also have the tutorial's place
    // in the drawing order.
    EXPECT_TRUE(std::ranges::any_of(scene().getChildren(), [](const RefPtr<Node>& child) {
        return dynamic_cast<GuideLayer*>(child.get()) && child->getLocalZ() == battlez::kTutorial;
    }));
}

TEST_F(SpareOperationsTest, TheControllersTrialRestoresTheHero) {
    openBattle();
    // Starts from values that differ from the expected ones, so the trial must really set health
    // to 100 and the count to 0.
    battle().setHeroHP(3);
    battle().setResourrectionTimes(2);
    battle().test();
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    EXPECT_EQ(battle().getResourrectionTimes(), 0);
    EXPECT_THAT(battle().getCardInfo(1), testing::IsEmpty());
}

TEST_F(SpareOperationsTest, AMonsterLeavesAStoneExceptInTheMonsterReward) {
    // Needs only the controller, so no battle is opened. The result is the ID of the stone that is
    // left, or 0 for none.
    EXPECT_EQ(battle().monsterDeath(3011), 2033);
    battle().setGameMod(gamemode::kMonsterReward);
    EXPECT_EQ(battle().monsterDeath(3011), 0);
}

TEST_F(SpareOperationsTest, TheHeroLayerScoresMonstersReportsPropsAndHearsOldEvents) {
    openBattle();
    for (const int monster : {3000, 3001, 3005, 3007, 3008}) heroLayer().addMonsterScore(monster);
    // The five monsters together add 280 to the score.
    EXPECT_EQ(BattleData::getInstance()->getMonsterScore(), 120 + 85 + 75);

    heroLayer().sendPropMessage(2016, false);
    EXPECT_TRUE(scene().findByName("shieldTimer") && !scene().findByName("reverseTimer"));

    // Silences the music first, so the track found below must have been started by the events.
    Audio::stopMusic();
    Events::post(battleevent::kRewardLevelsEnd);
    Events::post(battleevent::kVortexTouched);
    EXPECT_EQ(Audio::currentMusic(), sound::kMusicInGame);
    EXPECT_FALSE(hero().isVisible());
}

}  // namespace
