/*
 * Drives the hero with touches, tilt and direct collisions, steps the scene, and compares the
 * hero's position, jump state and battle values with worked-out numbers. Steering tests park the
 * hero first, so that a change of x comes from the steering alone. Wall tests put their blocks
 * into the ladder sets before the run starts, because the start builds the world from them. Frames
 * last a sixtieth of a second, which the distances below rely on.
 */
#include "view/battle/hero/HeroLayer.h"

#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

class HeroLayerTest : public BattleFixture {
protected:
    HeroLayer& layer() { return *battleScene().getHeroLayer(); }
    float heroX() { return hero().getPositionX(); }
    /// Starts a run whose hero hangs still and can be steered.
    void startHanging() {
        startRun();
        parkHero();
    }
    /// The middle of the top edge of the wall block with that tag.
    Vec2 topOf(int wallTag) { return findObject(wallTag)->getWorldPosition(); }
};

TEST_F(HeroLayerTest, TheHeroSpeedsUpTowardsTheFingerAndStopsUnderIt) {
    startHanging();
    director().touchBegan({100, 200});
    step(10);
    // The speed grows by 2000 pixels per second squared, so frame n moves the hero n * 2000 / 3600
    // pixels. Ten frames add up to 1 + 2 + ... + 10 = 55 such parts, about 30.6 pixels to the left
    // of 320.
    EXPECT_NEAR(heroX(), 320 - 2000.0 / 3600 * 55, 0.1);
    EXPECT_LT(hero().getScaleX(), 0);
    wait(1);
    EXPECT_EQ(heroX(), 100);

    director().touchMoved({640, 200});
    step();
    const float before = heroX();
    step(5);
    // After a moved finger there is no slow start: five frames cover about 80 pixels, where the
    // gentle start above would give little more than 10.
    EXPECT_NEAR(heroX() - before, 5 * 16, 2);
    wait(1);
    // The finger is on the right edge, but the hero halts 35 pixels before it, at 605.
    EXPECT_EQ(heroX(), 640 - 35);
}

TEST_F(HeroLayerTest, ALiftedFingerOrOneInTheUpperHalfDoesNotSteer) {
    startHanging();
    drag({100, 200}, {100, 200});
    // The hero is moved away from both touches, so a finger still remembered would pull it to 100
    // and an obeyed one in the upper half to 600.
    hero().setPositionX(500);
    wait(0.5f);
    director().touchBegan({600, 700});
    wait(0.5f);
    EXPECT_EQ(heroX(), 500);
}

TEST_F(HeroLayerTest, TheReversePropTurnsBothKindsOfSteeringRound) {
    startHanging();
    layer().handleCollide(&hero(), tag::kReverse);
    drag({100, 200}, {100, 200});
    const float x = heroX();
    // The finger is to the left of the hero, so without the prop x would fall below 320. Likewise
    // the positive tilt below, which otherwise leads to the right, now leads to the left.
    EXPECT_GT(x, 330);

    battle().setGravityControl(true);
    director().setTilt({0.1f, 0});
    wait(0.5f);
    EXPECT_LT(heroX(), x - 50);
}

TEST_F(HeroLayerTest, TiltSteersUntilTheControlIsSwitchedToTheFinger) {
    battle().setGravityControl(true);
    battle().setControlSpeedPer(0.5f);
    startHanging();
    director().setTilt({0.1f, 0});
    wait(0.5f);
    EXPECT_NEAR(layer().getHeroVel().x, 240, 0.1);
    const float x = heroX();
    wait(1);
    // The velocity reads 240, yet a second moves the hero by 120, which matches the control speed
    // of 0.5.
    EXPECT_NEAR(heroX() - x, 120, 0.5);

    battle().setGravityControl(false);
    // The tilt is still on. That x gains nothing in this second shows that the switch, and not a
    // level device, stops the hero.
    wait(1);
    EXPECT_NEAR(heroX() - x, 120, 0.5);
}

TEST_F(HeroLayerTest, WhatIsClimbedAboveTheMiddleScrollsTheWorld) {
    startRun();
    // The hero is 96 pixels above the middle at 480. The layer puts it back there, lowers the
    // ladders by the same 96 and pays 96 * 500 / 960 = 50 points.
    parkHero({320, 480 + 96});
    step();
    EXPECT_EQ(hero().getPositionY(), 480);
    EXPECT_EQ(battleScene().getLadderLayer()->getLadderSet1()->getPositionY(), -96);
    EXPECT_EQ(battle().getResultScore(), 50);
}

TEST_F(HeroLayerTest, TwoCharactersJumpAgainOnceOnATap) {
    struct Case {
        int heroId;
        Vec2 from;
        Vec2 to;
        int jumps;
    };
    for (const Case& touch : {Case{role::kSecond, kUpperHalf, kUpperHalf, 1},
                              {role::kFourth, kUpperHalf, kUpperHalf + Vec2{9, 9}, 1},
                              {role::kFourth, kUpperHalf, kUpperHalf + Vec2{10, 0}, 0},
                              {role::kFourth, {330, 100}, {330, 100}, 0},
                              {role::kFirst, kUpperHalf, kUpperHalf, 0},
                              {role::kThird, kUpperHalf, kUpperHalf, 0}}) {
        battle().setHeroID(touch.heroId);
        startRun();
        dropHero({320, 300});
        ASSERT_TRUE(reaches<JumpUpState>());
        // One touch comes while the hero rises and one while it falls. Where a second jump is
        // allowed at all, the two together still give one.
        drag(touch.from, touch.to, 1);
        ASSERT_TRUE(reaches<JumpDownState>());
        drag(touch.from, touch.to, 1);
        EXPECT_EQ(battle().getResultJumpAgainTimes(), touch.jumps) << touch.heroId << " to " << touch.to.x;
    }
}

TEST_F(HeroLayerTest, MedicineHealsUpToTheFullHP) {
    startRun();
    battle().setHeroHP(50);
    layer().handleCollide(&hero(), tag::kMedicine);
    layer().handleCollide(&hero(), tag::kMedicineSmall);
    // The two medicines restore 27 points between them.
    EXPECT_EQ(battle().getHeroHP(), 77);
    layer().handleCollide(&hero(), tag::kMedicine);
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    // Three were taken but two are counted, so the count is not simply the number of pickups.
    EXPECT_EQ(battle().getHpCount(), 2);
}

TEST_F(HeroLayerTest, TheStartSprintIgnoresMagnetsAndReverseProps) {
    battle().setSpropSprite(shopprop::kFreeSprint);
    startRun();
    battle().setPropMagnetSettingTime(30);
    layer().handleCollide(&hero(), tag::kMagnet);
    layer().handleCollide(&hero(), tag::kReverse);
    // A magnet that was taken would leave its own setting of 30 here. The 120 belongs to the
    // sprint.
    EXPECT_EQ(battle().getPropMagnetTime(), 120);
    EXPECT_FALSE(battle().getPropDirectReverse());
}

TEST_F(HeroLayerTest, AWallBlockStopsASidewaysMove) {
    addToFloor({"LadderWall_long1", 500, 330});
    startHanging();
    director().touchBegan({640, 200});
    wait(1);
    const float edge = topOf(tag::kWallUprightLong).x - 60 - 18;
    EXPECT_LT(heroX(), edge);
    // The range is 17 pixels wide, just over the 16 that the hero covers in a frame at full speed,
    // so a stop one step short of the block still passes.
    EXPECT_GT(heroX(), edge - 17);
}

TEST_F(HeroLayerTest, AWallBlockEndsAFlightButNotADeath) {
    addToFloor({"LadderWall_long2", 320, 700});
    startRun();
    fsm::jump().changeState<JumpFlyState>();
    ASSERT_TRUE(reaches<JumpDownState>(1));
    EXPECT_TRUE(stepUntil([&] { return heroBody().getVelocity().y < 0; }, 1));

    startRun();
    battle().setSpropDieSpriteTime(180);
    fsm::jump().changeState<JumpFlyDeathState>();
    // The same block turned the ordinary flight round within a second, so a second is long enough
    // to see that the death flight ignores it.
    EXPECT_FALSE(reaches<JumpDownState>(1));
}

TEST_F(HeroLayerTest, AWallCountsOnlyWhereItIsAndGoesWithItsSet) {
    setLadderSet("walled", {{"LadderWall_long1", 500, 330}});
    setCodes("101", "floor-walled");
    startHanging();
    director().touchBegan({600, 200});
    wait(1);
    // The wall belongs to the set above the floor, so its x of 500 must not stop a hero that
    // passes below it.
    EXPECT_EQ(heroX(), 600);

    ASSERT_EQ(battle().getWallNodes().size(), 1u);
    // 2300 pixels carry the walled set out of the world. The control keeps its own list of wall
    // nodes, which has to let go of them along with the set.
    for (int i = 0; i < 2; ++i) BattleScene::notify({.type = HeroNtf::kWorld, .scroll = 1150});
    step();
    EXPECT_TRUE(battle().getWallNodes().empty());
}

TEST_F(HeroLayerTest, AHitMakesTheHeroBlinkTenTimesWhateverHitsMeanwhile) {
    openBattle();
    const Node& character = *hero().getChildren().front();
    int blinks = 0;
    for (int frame = 0; frame < 150; ++frame) {
        hero().setHeroHide(true);
        // Read after the new hit and before the frame, so that one change from shown to hidden
        // counts as one blink. A hit that restarted the blinking would alter the total of ten.
        const bool wasShown = character.isVisible();
        step();
        blinks += wasShown && !character.isVisible();
    }
    EXPECT_EQ(blinks, 10);
    EXPECT_TRUE(character.isVisible());
}

TEST(HeroLayerHelper, TheSpriteOfANodeIsItsChildTagged10001) {
    const auto holder = Node::create();
    EXPECT_EQ(HeroLayer::getSpriteHelper(holder), nullptr);
    // The untagged child comes first, so a helper that took the first child would fail.
    holder->addChild(Node::create());
    Node* sprite = holder->add(Node::create());
    sprite->setTag(10001);
    EXPECT_EQ(HeroLayer::getSpriteHelper(holder), sprite);
}

}  // namespace
