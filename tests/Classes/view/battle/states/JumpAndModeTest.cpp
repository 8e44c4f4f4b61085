/*
 * Drives the hero through the jump cycle and through the special modes of a run. The jump tests
 * wait for one state after another, so a state that is skipped or stuck fails at its own line. The
 * mode tests switch the running battle, then steer by taps and swipes and read position, mode and
 * gravity. Leaving a mode is checked as well: the climb, the usual gravity and the normal pace
 * have to be back.
 */
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/GameModeStates.h"
#include "view/battle/world/BgLayer.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

using JumpTest = BattleFixture;

class GameModeTest : public BattleFixture {
protected:
    /// Starts a run and switches it to a mode whose course is long and empty.
    void startIn(int mode) {
        // Thirty more empty pieces after the first make a course of 31, long enough not to run out
        // during a test and with nothing in it to hit the hero.
        std::string sets = "empty";
        for (int i = 0; i < 30; ++i) sets += "-empty";
        setCodes("special", sets);
        startRun();
        // The course is chosen before the mode changes, and after startRun, so that the new run
        // cannot replace the choice.
        LevelBook::getInstance()->setRandLaddyer(mode, "WWspecial");
        battle().changeGameMode(mode);
        step();
    }
    Vec2 gravity() { return battleScene().getPhysicsWorld().getGravity(); }
    void swipe(float by) {
        // Only the horizontal distance varies; its sign gives the direction. The short wait lets
        // the change of lane finish before the position is read.
        drag({320, 200}, {320 + by, 200}, 2);
        wait(0.2f);
    }
};

TEST_F(JumpTest, TheHeroWaitsForATapAndThenGoesRoundTheJumpCycle) {
    addToFloor(kPerch);
    openBattle();
    wait(1);
    EXPECT_EQ(hero().getPosition(), Vec2(320, 300));

    tap(kUpperHalf);
    ASSERT_TRUE(reaches<JumpUpState>(1));
    // Only the first jump, started by the tap, gets the extra fifth: 1404 instead of the 1170 of
    // each later round.
    EXPECT_FLOAT_EQ(battle().getHeroJumpUpSpeed(), 1170 * 1.2f);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(reaches<JumpSuspendState>(1));
        // The hover at the top may last hardly more than one frame.
        ASSERT_TRUE(reaches<JumpDownState>(0.02f));
        ASSERT_TRUE(reaches<JumpLandState>(1));
        ASSERT_TRUE(reaches<JumpReadyState>(1));
        ASSERT_TRUE(reaches<JumpUpState>(1));
        EXPECT_EQ(battle().getHeroJumpUpSpeed(), 1170);
    }
    EXPECT_FALSE(isArtMissing()) << reportedMissing();
}

TEST_F(JumpTest, AGemTakenWhileLandingStillComesDown) {
    startRun();
    dropHero({320, 300});
    ASSERT_TRUE(reaches<JumpLandState>());
    // The state is forced in the middle of landing, where the gem's upward speed could be lost or
    // the cycle could get stuck.
    fsm::jump().changeState<JumpGemState>();
    EXPECT_EQ(heroBody().getVelocity().y, battle().getHeroJumpGemSpeed());
    EXPECT_TRUE(reaches<JumpDownState>(2));
}

TEST_F(JumpTest, TimedPropsRunOneFramePastZeroAndTheSuperShieldNever) {
    startRun();
    for (const int prop : {tag::kMagnet, tag::kShield, tag::kReverse, tag::kCardForbid}) {
        // Both times are set before the collisions that use them. Two seconds are 120 frames, so
        // the props still hold after step 120 and are gone after step 121.
        battle().setPropMagnetSettingTime(2);
        battle().setPropShieldSettingTime(2);
        battleScene().getHeroLayer()->handleCollide(&hero(), prop);
    }
    const auto shown = [&] {
        // The booleans add up as numbers, so 5 means that all three effects and both flags are on,
        // and 0 that none is left.
        return hero().isEffectShown(heroeffect::kMagnet) + hero().isEffectShown(heroeffect::kShield) +
               hero().isEffectShown(heroeffect::kReverse) + battle().getReDirectEnbale() + battle().getPropCardForbid();
    };
    step(120);
    EXPECT_EQ(shown(), 5);
    step();
    EXPECT_EQ(shown(), 0);

    // An ordinary shield time is already running when the super shield is taken, and it must not
    // switch the shield off when it ends.
    battle().setPropShieldTime(10);
    battle().startShopProp(shopprop::kSuperShield);
    step(30);
    EXPECT_TRUE(hero().isEffectShown(heroeffect::kShield));
}

TEST_F(GameModeTest, InWallModeTheHeroReachesEachWallAndClings) {
    startIn(gamemode::kWall);
    const float height = battle().getCurrentHeight();
    step(30);
    // 30 steps at 10 units each, climbed without any input.
    EXPECT_EQ(battle().getCurrentHeight(), height + 300);

    // Tries the second tap at 14 moments, from directly after the first up to 39 frames later,
    // since the way across must work from any point of the jump.
    for (int frames = 0; frames < 42; frames += 3) {
        const bool fromLeft = hero().getPositionX() < 320;
        tap(kUpperHalf);
        ASSERT_TRUE(fsm::jump().isIn<JumpNinjiaJumpState>());
        step(frames);
        tap(kUpperHalf);
        ASSERT_TRUE(reaches<JumpNinjiaState>(2)) << "second tap after " << frames;
        step(20);
        // The walls lie at 110 and 530, both 210 from the middle at 320. Each round starts where
        // the last one ended, so the sides alternate.
        EXPECT_NEAR(hero().getPositionX(), fromLeft ? 530 : 110, 0.01) << frames;
        EXPECT_EQ(hero().getRotation(), fromLeft ? -90 : 90);
    }
}

TEST_F(GameModeTest, ASingleTapInWallModeFallsBackToTheSameWall) {
    startIn(gamemode::kWall);
    wait(0.5f);
    tap(kUpperHalf);
    ASSERT_TRUE(reaches<JumpNinjiaDownState>(1));
    ASSERT_TRUE(reaches<JumpNinjiaState>(1));
    step(3);
    // Without the second tap the hero returns to the wall at 110 and to his usual height, not
    // across to 530.
    EXPECT_LT(distance(hero().getPosition(), {110, 480}), 0.01);
    shot("on-the-wall");
}

TEST_F(GameModeTest, AHitEndsTheWallModeWithAFlightAndCostsNothing) {
    startIn(gamemode::kWall);
    battle().beAtteck(tag::kThornBall);
    step();
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeNormal>());
    EXPECT_TRUE(fsm::jump().isIn<JumpFlyState>());
    EXPECT_EQ(hero().getRotation(), 0);
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    // The flight that follows the hit lasts about two seconds, and the usual gravity is checked
    // only after it.
    ASSERT_TRUE(reaches<JumpReadyState>(2.1f));
    EXPECT_EQ(gravity(), Vec2(0, -2000));
}

TEST_F(GameModeTest, SwipesChangeLaneAmongTheMissiles) {
    startIn(gamemode::kMissile);
    wait(1.1f);
    // The hero starts in lane 2. Two swipes to the right take him to 3 and 4, the third finds no
    // further lane and stays at 4, and one to the left leads back to 3.
    for (const auto& [by, lane] : {std::pair{50.f, 3}, {50.f, 4}, {50.f, 4}, {-50.f, 3}}) {
        // The pace is put back to normal for each swipe, so that its wait covers the same stretch
        // of movement every time.
        director().setTimeScale(1);
        swipe(by);
        EXPECT_EQ(battle().getBulletModHeroPI(), lane);
        EXPECT_NEAR(hero().getPositionX(), battle().getMissilePosition(lane), 0.1);
    }
}

TEST_F(GameModeTest, AmongTheMissilesOnlyAShieldSavesAndItLingers) {
    battle().setSpropSheild(shopprop::kSuperShield);
    startIn(gamemode::kMissile);
    battle().beAtteck(tag::kProjectile);
    wait(0.4f);
    // The first hit uses up the shield, but 0.4 seconds later its protection still holds. Another
    // 0.2 seconds on, it has run out.
    battle().beAtteck(tag::kProjectile);
    EXPECT_EQ(battle().getGameMod(), gamemode::kMissile);

    wait(0.2f);
    // A strongly slowed pace is set on purpose, to show that leaving the mode puts it back to 1.
    director().setTimeScale(0.08f);
    battle().beAtteck(tag::kProjectile);
    step();
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_TRUE(reaches<JumpReadyState>(2.1f));
}

TEST_F(GameModeTest, TheRewardFlightEndsWithALaunchWhenItsCourseRunsOut) {
    // Any of the eight courses may be drawn, so each is made just two empty pieces long and ends
    // soon.
    for (int variant = 1; variant <= 8; ++variant) setCodes("10500" + std::to_string(variant), "empty-empty");
    startRun();
    // The price starts at a full 100, so the 0 read later shows that the reward flight has spent
    // it.
    battle().setCurrentPricePer(100);
    battle().changeGameMode(gamemode::kMonsterReward);
    wait(0.5f);
    EXPECT_TRUE(fsm::gameMode().isIn<GameModeReward>());
    EXPECT_EQ(battle().getCurrentPricePer(), 0);
    EXPECT_EQ(battle().getResultRewardTimes(), 1);

    ASSERT_TRUE(reaches<JumpLeaveState>(5));
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    // The launch speed is 2000, and the 40 allow for a frame of gravity having worked on it.
    EXPECT_NEAR(heroBody().getVelocity().y, 2000, 40);
    EXPECT_TRUE(reaches<JumpDownState>(1.1f));
}

TEST_F(GameModeTest, ABlackHoleMetInTheRewardFlightLeadsIntoItsModeUnderTheUsualSky) {
    for (const int mode : {gamemode::kWall, gamemode::kMissile}) {
        startRun();
        const std::string sky = battleScene().getBgLayer()->getBgSolidName();
        battle().changeGameMode(gamemode::kReward);
        step(3);
        // The reward flight must really have changed the sky; otherwise finding the old one at the
        // end would prove nothing.
        ASSERT_NE(battleScene().getBgLayer()->getBgSolidName(), sky);

        battle().changeGameMode(mode);
        step(5);
        EXPECT_EQ(battle().getGameMod(), mode);
        EXPECT_TRUE(mode == gamemode::kWall ? fsm::jump().isIn<JumpNinjiaState>() : fsm::jump().isIn<JumpFlyState>());
        EXPECT_EQ(battleScene().getBgLayer()->getBgSolidName(), sky);
    }
}

}  // namespace
