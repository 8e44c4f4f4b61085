/*
 * Checks the life of a battle scene as a whole: pausing, leaving, replacing, failing to be created
 * and repeating exactly. The tests act on the scene and then read the hero, the controller and the
 * state machines, since the controller and the machines are reached through shared instances that
 * can outlast a scene.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/world/LadderLayer.h"

using namespace engine;

namespace {

using BattleSceneTest = BattleFixture;

TEST_F(BattleSceneTest, APausedBattleStandsStill) {
    setStage();
    startRun();
    // Waits until the hero is rising, so that an unchanged position after two seconds can only
    // come from the pause.
    ASSERT_TRUE(reaches<JumpUpState>());
    const Vec2 position = hero().getPosition();
    const int frames = battle().getLimitTimeCounter();

    scene().pause();
    wait(2);
    EXPECT_EQ(hero().getPosition(), position);
    EXPECT_EQ(battle().getLimitTimeCounter(), frames);
    scene().resume();
    EXPECT_TRUE(reaches<JumpDownState>(1));
}

TEST_F(BattleSceneTest, LeavingInBulletTimeRestoresTheSpeedAndDropsTheMachines) {
    startRun();
    // Slows the game as bullet time does and leaves it so; the change of scene has to put the
    // scale back to 1.
    director().setTimeScale(0.08f);
    enter(Scene::create());
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_EQ(StateMachineControlLayer::getInstance()->getJumpFSM(), nullptr);
    // With the machines dropped, an update has nothing to work on and must simply return.
    StateMachineControlLayer::getInstance()->updateStateAtFSM(0);
}

TEST_F(BattleSceneTest, OneBattleCanReplaceAnother) {
    addToFloor(kPerch);
    startRun();
    wait(1);
    // Enters the second battle straight from the first, without an empty scene between them; the
    // landing below shows that contacts work in the new one.
    openBattle();
    EXPECT_TRUE(fsm::jump().isIn<JumpStartState>());
    tap(kUpperHalf);
    EXPECT_TRUE(reaches<JumpLandState>());
}

TEST_F(BattleSceneTest, OnlyAPvpRunShowsTheOpponent) {
    openBattle();
    EXPECT_EQ(battleScene().getPvpLayer(), nullptr);
    // The mode has to be set before the scene is created, which is when the opponent's layer is or
    // is not made.
    battle().setBattleMod(battlemode::kPvp);
    openBattle();
    EXPECT_NE(battleScene().getPvpLayer(), nullptr);
}

TEST_F(BattleSceneTest, ThereIsNoBattleWithoutTheCharacter) {
    writeResource("Character1.json", "damaged");
    EXPECT_EQ(BattleScene::create(), nullptr);
}

TEST_F(BattleSceneTest, TheSameSeedAndInputsGiveTheSameRun) {
    useShippedCourses();
    const auto play = [this] {
        // Leaves the previous battle before its controller is destroyed; then clock and seed are
        // set back, so both runs begin alike.
        enter(Scene::create());
        newController();
        battle().setHeroSettingHP(5000);
        battle().setSpropSprite(shopprop::kFirstSprint + 2);
        Clock::simulate(kStartTime);
        Random::seed(7);
        startRun();

        std::vector<float> trace;
        for (int move = 0; move < 40; ++move) {
            // The target moves over x from 60 to 579 in a scattered order: 60, 233, 406, 579, 232
            // and so on.
            drag({320, 200}, {60 + move * 173 % 520, 200}, 40);
            trace.insert(trace.end(), {hero().getPositionX(), hero().getPositionY(), battle().getCurrentHeight()});
            for (const int count : {battle().getResultScore(), battle().getCoinSliver(), battle().getHeroHP()}) {
                trace.push_back(static_cast<float>(count));
            }
        }
        return trace;
    };
    const std::vector<float> first = play();
    // Shows that the run got far enough to collect something, so the comparison is not between two
    // idle runs.
    EXPECT_GT(battle().getCoinSliver(), 0);
    EXPECT_EQ(play(), first);
}

}  // namespace
