/*
 * Checks what attacks do to the hero and how a run ends: the HP they cost, what shields and
 * revives save, and which home screen, score and stars follow. Most tests start a run, set the
 * controller's values by hand, strike through beAtteck() and then watch the jump state machine or
 * the next scene. The bonus and star tests end the scene first and call the controller directly,
 * resetting it for each case because it keeps its values between them.
 */
#include "model/GuideIds.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/hud/Revive2Layer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/world/ObjectTags.h"
#include "view/home/guide/GuideLayer.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

class DamageTest : public BattleFixture {
protected:
    void kill(int attackerId = tag::kFlyerBig) {
        // One HP is needed for a sure death: a hit that brings a healthier hero down to zero is
        // survived, as a test below shows.
        battle().setHeroHP(1);
        battle().beAtteck(attackerId);
    }
    /// The home scene that game over has asked for, once it has; the scene is not entered.
    std::optional<HomeType> nextHome() {
        // The cast gives null both when no scene is waiting and when the waiting one is not a home
        // scene.
        const auto* home = dynamic_cast<HomeScene*>(director().getNextScene());
        return home ? std::optional(home->getHomeType()) : std::nullopt;
    }
    /// The same for a run that has yet to end by itself.
    std::optional<HomeType> homeAfter(float seconds) {
        if (!stepUntil([] { return !BattleScene::running(); }, seconds)) return std::nullopt;
        // Relies on a battle being followed by a home scene; for any other scene the unchecked
        // cast would be invalid.
        return static_cast<HomeScene&>(scene()).getHomeType();
    }
    template <typename Layer>
    int countLayers() {
        const auto isOne = [](const RefPtr<Node>& child) { return dynamic_cast<Layer*>(child.get()) != nullptr; };
        // Counts direct children of the scene, so a layer nested deeper is not found.
        return static_cast<int>(std::ranges::count_if(scene().getChildren(), isOne));
    }
};

TEST_F(DamageTest, DamageDependsOnTheAttackerAndTheHeight) {
    struct Case {
        int id;
        float metres;
        int cost;
    };
    startRun();
    // The cost grows with height as base × (1 + metres / 3000): 40 becomes 80 at 3000, and a
    // fall's 40 becomes 60 at 1500. The 53 fits 35 × 1.5 = 52.5, rounded up.
    for (const Case& hit : {Case{3018, 0, 20},
                            {3011, 0, 30},
                            {3015, 0, 40},
                            {3015, 3000, 80},
                            {3009, 0, 35},
                            {3213, 1500, 53},
                            {2109, 0, 50},
                            {3101, 0, 50},
                            {3005, 0, 0},
                            {2008, 0, 0},
                            {attacker::kFall, 1500, 60}}) {
        // Refilled for each case, so that costs do not add up and no case kills the hero.
        battle().setHeroHP(kFullHP);
        battle().setCurrentH(hit.metres);
        battle().beAtteck(hit.id);
        EXPECT_EQ(kFullHP - battle().getHeroHP(), hit.cost) << hit.id << " at " << hit.metres;
    }
}

TEST_F(DamageTest, AHitDownToZeroIsSurvivedButADrainIsNot) {
    startRun();
    battle().setHeroHP(40);
    battle().beAtteck(tag::kFlyerBig);
    EXPECT_FALSE(fsm::jump().isIn<JumpDeath1State>());
    // The same hero at 1 HP dies of a drain at once.
    kill(attacker::kDrain);
    EXPECT_TRUE(fsm::jump().isIn<JumpDeath1State>());
}

TEST_F(DamageTest, TheTutorialCostsNoHP) {
    // Set before the run starts, so that the whole battle counts as the tutorial.
    player().setGuidID(guide::kTutorialBattle);
    startRun();
    battle().beAtteck(tag::kFlyerBig);
    battle().beAtteck(attacker::kDrain);
    battle().beAtteck(attacker::kFall);
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
}

TEST_F(DamageTest, AShieldTakesOneHitAndLeavesTwoSafeSeconds) {
    addToFloor(kPerch);
    battle().setSpropSheild(shopprop::kSuperShield);
    startRun();
    battle().beAtteck(tag::kFlyerBig);
    EXPECT_FALSE(battle().getPropShield());
    // The second hit comes 1.9 s after the shield broke and costs nothing; at 2.1 s the protection
    // is over.
    wait(1.9f);
    battle().beAtteck(tag::kFlyerBig);
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    EXPECT_TRUE(hero().isEffectShown(heroeffect::kInvincible));
    wait(0.2f);
    EXPECT_FALSE(battle().getHeroInvicibleState());
}

TEST_F(DamageTest, AFallCostsHPOnceAndThrowsTheHeroBack) {
    startRun();
    // Invincibility does not help against a fall: the 40 HP are lost all the same.
    battle().setHeroInvicibleState(true);
    dropHero({60, 100}, 1500);
    ASSERT_TRUE(reaches<JumpLeaveState>(1));
    ASSERT_TRUE(reaches<JumpDownState>(2));
    // Exactly one charge, although the hero spends more than one frame below the edge.
    EXPECT_EQ(battle().getHeroHP(), kFullHP - 40);
    EXPECT_GT(battle().getCurrentHeight(), 1500);
}

TEST_F(DamageTest, ABurnSkipsTheFirstDeathAnimation) {
    startRun();
    // A projectile is what burns the hero; the default attacker of kill() leads to JumpDeath1State
    // instead.
    kill(tag::kProjectile);
    step();
    EXPECT_TRUE(fsm::jump().isIn<JumpDeath2State>());
}

TEST_F(DamageTest, AMeterFilledDuringADeathWaitsForTheRevive) {
    battle().setHeroID(role::kSecond);
    startRun();
    kill();
    // Fills the meter while the hero is dying. The reward flight must not replace the death state;
    // it begins after the revive, which the 60 HP confirm.
    BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = 100});
    EXPECT_TRUE(fsm::jump().isIn<JumpDeath1State>());
    ASSERT_TRUE(stepUntil([] { return battle().getGameMod() == gamemode::kReward; }));
    EXPECT_EQ(battle().getHeroHP(), 60);
}

TEST_F(DamageTest, ATutorialStageIsNotLostToTheLastStagesTimeLimit) {
    // Loses a timed stage first, so that its limit and its frame count are left in the controller.
    setStage(R"("type": 5, "limitTime1": 1)");
    startRun();
    ASSERT_EQ(homeAfter(2), HomeType::kStageLost);
    setStage();
    battle().setGuideMod(true);
    openBattle();
    // Five frames are far less than the old limit of one second, so a loss here could come only
    // from the stage before.
    step(5);
    EXPECT_TRUE(BattleScene::running() && battle().getLevelWin());
}

TEST_F(DamageTest, AFreeReviveFliesTheHeroBackWithSixtyHP) {
    battle().setHeroID(role::kSecond);
    startRun();
    kill();
    ASSERT_TRUE(reaches<JumpFlyResourrectionState>());
    EXPECT_EQ(battle().getHeroHP(), 60);
    EXPECT_EQ(battle().getResourrectionTimes(), 0);
    EXPECT_EQ(battle().getResultResourrectionTimes(), 1);

    // The flight back takes about 3 s: still flying after 2.9, ready to jump before 3.2.
    wait(2.9f);
    EXPECT_TRUE(battle().getIsFlying());
    ASSERT_TRUE(reaches<JumpReadyState>(0.3f));
    EXPECT_FALSE(battle().getResourrectionRunning());
    // The body has to notice contacts again, or the revived hero would pass through everything.
    EXPECT_NE(heroBody().getContactTestMask(), category::kNone);
}

TEST_F(DamageTest, AReviveKillsTheBoss) {
    battle().setHeroID(role::kSecond);
    useShippedCourses();
    startRun();
    battle().setPedalIndex("108011");
    battle().changeGameMode(gamemode::kBoss);
    ASSERT_TRUE(stepUntil([&] { return battleScene().getBossLayer()->isActive(); }));
    battle().setBossHP(100);
    battle().beAttackFromHero(40);
    // Shows that the boss is still alive with 60 HP, so that its death below is the work of the
    // revive.
    EXPECT_EQ(battle().getBossHP(), 60);

    kill(attacker::kDrain);
    ASSERT_TRUE(reaches<JumpFlyResourrectionState>());
    EXPECT_EQ(battle().getBossHP(), BattleControl::kDeadBossHP);
}

TEST_F(DamageTest, ALastDashComesBeforeTheOfferOfARevive) {
    battle().setSpropDieSprite(shopprop::kFirstDeathSprint);
    startRun();
    kill();
    ASSERT_TRUE(reaches<JumpFlyDeathState>());
    // A meter filled during the last dash must not cut it short either.
    BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = 100});
    ASSERT_TRUE(reaches<JumpDeath1State>(3.1f));
    EXPECT_GT(battle().getCurrentHeight(), 3000);

    ASSERT_TRUE(stepUntil([&] { return scene().isPaused(); }));
    // The scene is paused first and the offer appears within the next second, so waiting for the
    // pause alone is not enough.
    EXPECT_EQ(countLayers<Revive2Layer>(), 0);
    wait(1);
    EXPECT_EQ(countLayers<Revive2Layer>(), 1);

    // Takes the place of a purchase: one revive is granted and used, and then the pause has to be
    // lifted by hand.
    battle().setResourrectionTimes(1);
    battle().resourrection();
    scene().resume();
    EXPECT_TRUE(reaches<JumpReadyState>(4));
}

TEST_F(DamageTest, AfterThreeBoughtRevivesDeathEndsTheRun) {
    startRun();
    battle().setResourrectionBuy(3);
    kill();
    EXPECT_EQ(homeAfter(5), HomeType::kEndlessOver);
}

TEST_F(DamageTest, AStageRevivesOnlyByRight) {
    setStage();
    battle().setHeroID(role::kSecond);
    // Even with this role and the card flag together, the stage grants one revive; the second
    // death loses it.
    battle().setCardRe(true);
    startRun();
    kill();
    ASSERT_TRUE(reaches<JumpFlyResourrectionState>());
    ASSERT_TRUE(reaches<JumpReadyState>());
    // The revive leaves the hero invincible, and the next kill() would do nothing.
    battle().setHeroInvicibleState(false);
    kill();
    EXPECT_EQ(homeAfter(5), HomeType::kStageLost);
}

TEST_F(DamageTest, ATimeStageIsLostOnTheFrameAfterItsLimit) {
    setStage(R"("type": 5, "limitTime1": 2)");
    startRun();
    EXPECT_EQ(homeAfter(3), HomeType::kStageLost);
    // The limit of 2 s is 120 frames at 60 a second; frame 120 is still allowed and the 121st
    // loses.
    EXPECT_EQ(battle().getLimitTimeCounter(), 121);
}

TEST_F(DamageTest, GameOverAppliesTheBonusesOnce) {
    setStage();
    battle().setHeroID(role::kThird);
    battle().setAddScore(0.5f);
    // This role adds 0.3 of its own, as the next test shows. Gold is 100 × (1 + 0.2 + 0.3) = 150.
    // The score's factor is 1.8, so 18000 stands for 10000 points, of which 3500 are the score set
    // below.
    battle().setAddGold(0.2f);
    startRun();
    battle().setResultTotal(1000);
    battle().setResultScore(3500);
    battle().setHeroHP(50);
    battle().setCoinSliver(100);
    battle().gameOver();
    // Ending the battle a second time must not add the bonuses again.
    battle().win();

    EXPECT_EQ(battle().getResultTotal(), 1000 + 18000);
    EXPECT_EQ(battle().getResultGold(), 150);
    EXPECT_EQ(battle().getResultHeroHP(), 50);
    EXPECT_EQ(nextHome(), HomeType::kStageWon);
    EXPECT_TRUE(scene().isPaused());
}

TEST_F(DamageTest, BonusesAreCutToWholeNumbersOnlyAtTheEnd) {
    // In single precision 1.3 falls just short, and so do these counts times 1.3.
    director().endScene();
    for (const int count : {90, 170, 180, 390}) {
        SCOPED_TRACE(count);
        // Whole-number arithmetic gives the exact value to compare with: 90 × 13 / 10 is 117,
        // where a cut after a single-precision product would give 116.
        const int bonused = count * 13 / 10;
        BattleControl& control = battle();
        control.reset();
        control.setHeroID(role::kThird);
        control.setAddScore(0);
        control.setAddGold(0);
        control.setResultTotal(0);
        control.setResultScore(count);
        control.setLevelScoreWithTag(1);
        EXPECT_EQ(control.getResultLevelScore1(), bonused);
        EXPECT_FLOAT_EQ(control.pvpRecordScore(), static_cast<float>(bonused));

        control.setCoinSliver(count);
        control.gameOver();
        EXPECT_EQ(control.getResultTotal(), bonused);
        EXPECT_EQ(control.getResultGold(), bonused);

        control.setResultTotal(0);
        // Both flags are set again in each round, because the settlement for a match is meant to
        // take place once.
        control.setPvpSettled(false);
        control.setIsResult(true);
        control.pvpGameOver();
        EXPECT_EQ(control.getResultTotal(), bonused);
        control.setIsResult(false);
    }
}

TEST_F(DamageTest, StarsFollowTheStagesGoal) {
    struct Case {
        int type;
        int total;
        int count;  // of whatever the goal counts
        int stars;
    };
    setStage(R"("limitScore2": 1000, "limitScore3": 2000, "limitReward": 3, "limitPerfect2": 3, "limitMonster": 3,
                "limitTime2": 2, "limitTime3": 1)");
    director().endScene();
    // Whether a limit itself counts depends on the goal. Types 1 and 4 need more than 1000 or
    // 2000, and type 6 more than 2000, while types 2 and 3 accept exactly 1000. Time is counted in
    // frames, and fewer is better: 120 frames are 2 s and still earn two stars, 121 earn one.
    for (const Case& run :
         {Case{1, 1000, 0, 1}, {1, 1001, 0, 2}, {4, 2000, 0, 2}, {4, 2001, 0, 3}, {2, 999, 2, 1},  {2, 1000, 2, 2},
          {2, 2000, 2, 2},     {2, 0, 3, 2},    {2, 2000, 3, 3}, {3, 999, 2, 1},  {3, 1000, 2, 2}, {3, 999, 3, 2},
          {3, 1000, 3, 3},     {5, 0, 121, 1},  {5, 0, 120, 2},  {5, 0, 60, 3},   {6, 2000, 2, 1}, {6, 2001, 2, 2},
          {6, 0, 3, 2},        {6, 2001, 3, 3}, {7, 0, 0, 3},    {8, 9999, 9, 0}}) {
        BattleControl& control = battle();
        control.reset();
        // With no HP left and an empty total, the score alone makes up the total that the limits
        // are compared with.
        control.setHeroHP(0);
        control.setBattleType(run.type);
        control.setResultTotal(0);
        control.setResultScore(run.total);
        // The count goes to the counter of the goal under test; the others stay at zero, so a
        // mix-up between goals would show.
        control.setLimitRewardStar(run.type == stagegoal::kRewardStars ? run.count : 0);
        control.setLimitPerfect(run.type == stagegoal::kPerfects ? run.count : 0);
        control.setLimitTimeCounter(run.type == stagegoal::kTime ? run.count : 0);
        control.setLimitMonsters(run.type == stagegoal::kMonsters ? run.count : 0);
        control.gameOver();
        EXPECT_EQ(control.getLevelStar(), run.stars) << run.type << ", " << run.total << ", " << run.count;
    }
}

TEST_F(DamageTest, ACheckpointRecordsTheTotalSoFar) {
    battle().setAddScore(0.5f);
    battle().setResultTotal(1000);
    battle().setResultScore(3000);
    battle().setCurrentHeight(4019);
    battle().setLevelScoreWithTag(3);
    battle().setLevelScoreWithTag(5);
    // 1000 + 3000: the bonus of 0.5 is not part of a checkpoint, or this would be 5500.
    EXPECT_EQ(battle().getResultLevelScore3(), 4000);
    // 4019 / 20 is 200.95, cut to 200.
    EXPECT_EQ(battle().getResultLevelHeight3(), 200);
    // Tag 5 has no record here and must not spill into the neighbouring fourth one.
    EXPECT_EQ(battle().getResultLevelScore4(), 0);
}

TEST_F(DamageTest, TheTutorialBattleEndsUnderItsPanel) {
    startRun();
    battle().setGuideMod(true);
    battle().gameOver();
    // No home scene may be waiting: the panel lies over the paused battle.
    EXPECT_EQ(nextHome(), std::nullopt);
    EXPECT_EQ(countLayers<GuideLayer>(), 1);
    EXPECT_TRUE(scene().isPaused());
}

TEST_F(DamageTest, ADeathInAPvpMatchWaitsForTheServer) {
    setStage();
    startRun();
    battle().setIsPvpRunning(true);
    kill();
    // Outside a match this death would have led to the lost-stage screen.
    EXPECT_EQ(homeAfter(4), std::nullopt);
    EXPECT_EQ(battle().getEndType(), pvpend::kDied);
}

}  // namespace
