/*
 * Drives a battle through the fixture's helpers and checks how ladders() scrolls, replaces and
 * animates its sets, and how the objects in them answer the hero. Tests that need their own
 * layouts or code lists describe them with setLadderSet and setCodes before the run is opened,
 * since opening it already fetches sets. After that they pass time with step or wait, move the
 * world with scrollDown or nextSet, or inject a touch with handleCollide. Results are read from
 * the scene tree, the battle() record and the director. Layout coordinates are not node positions:
 * a medium ladder at layout x 300 has its node at x 360.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "tool/Levels.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectMotions.h"

using namespace engine;

namespace {

using LadderLayerTest = WorldFixture;

TEST_F(LadderLayerTest, OneSetIsReplacedOnceTheUpperOneIsBelowMinusFive) {
    climbAmong({kFloor});
    const WeakPtr<Node> floor = ladders().getLadderSet1();
    Node* upper = ladders().getLadderSet2();
    // Sets stand 1136 apart, so this scroll leaves the upper one at 1136 - 1141 = -5, exactly on
    // the limit and not yet below it.
    ladders().scrollDown(1141);
    EXPECT_EQ(ladders().getLadderSet2(), upper);

    ladders().scrollDown(1200);
    EXPECT_EQ(ladders().getLadderSet1(), upper);
    // Scrolling is relative: the old upper set ends at -5 - 1200 = -1205 and the new one is placed
    // 1136 above it, at -69. That is below -5 too, yet a single call replaces a single set.
    EXPECT_EQ(ladders().getLadderSet2()->getPositionY(), -69);
    step();
    // The weak pointer has to be empty by now, so nothing may go on owning a removed set beyond
    // the next frame.
    EXPECT_FALSE(floor);
}

TEST_F(LadderLayerTest, ANoticeRecordsTheHeroAndTheMagnetOnlyWhenItNamesThem) {
    climbAmong({kFloor});
    BattleScene::notify({.type = HeroNtf::kWorld, .magnetState = 2, .heroX = 100, .heroY = 200});
    // This notice carries a heroX but neither heroY nor magnetState. The recorded position must
    // stay (100, 200) as a whole, not become (50, 200), and the magnet must stay 2.
    BattleScene::notify({.type = HeroNtf::kWorld, .heroX = 50});
    EXPECT_EQ(ladders().getMagnetState(), 2);
    EXPECT_EQ(ladders().getHeroPos(), Vec2(100, 200));
}

TEST_F(LadderLayerTest, AStageIsWonAtItsEndAndTheLastSetStaysUsable) {
    setStage();
    setLadderSet("last", {{"PropGold", 300, 300}});
    setCodes("2001", "floor-last-END-END");
    climbAmong({kFloor});
    // Cleared here so that the win seen below can only come from the nextSet that follows.
    battle().setLevelWin(false);
    nextSet();

    EXPECT_TRUE(battle().getLevelWin());
    EXPECT_TRUE(director().getNextScene());
    EXPECT_FALSE(ladders().getLadderSet2());
    EXPECT_EQ(ladders().getLadderVector().size(), 1u);
    // nextSet scrolls just far enough to trigger the replacement, which leaves the remaining set
    // at y -6: 20 - 6 = 14, while x is unchanged.
    EXPECT_EQ(ladders().getLadderPoint({10, 20}), Vec2(10, 14));
    const auto cutIn = Node::create();
    ladders().setCutIn(cutIn, 9);
    EXPECT_EQ(cutIn->getWorldPosition(), windowSize().centre());
    // From here on nothing is compared. The missile, the long scroll and the update only have to
    // cope with an upper set that is null.
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 300});
    ladders().scrollDown(2000);
    ladders().sceneUpdate(0);
}

// Each mover is followed for 600 frames, ten seconds at the 60 frames a second that frame 30
// implies. That is enough to see both turning points: the slowest landscape ladder covers 200 to
// the left and 480 back to the right at 100 a second, in 6.8 seconds.
TEST_F(LadderLayerTest, MoversFollowTheirPaths) {
    struct Case {
        const char* path;
        int tag;
        int x;
        // All three vectors are offsets from the starting position, not places on the screen. They
        // are compared with a tolerance of 6.
        Vec2 afterHalfASecond;
        Vec2 least;
        Vec2 most;
    };
    // The landscape rows share their right turning point: 240 + 280 and 10 + 510 both give layout
    // x 520. The left one is 240 - 200 = 40, so a ladder starting at 10 is already past it and can
    // only set off to the right.
    const Case cases[] = {
        {"LadderMoveLandscape_Medium__1", 1021, 240, {-50, 0}, {-200, 0}, {280, 0}},
        {"LadderMoveLandscape_Medium__6", 1026, 240, {150, 0}, {-200, 0}, {280, 0}},
        {"LadderMoveLandscape_Medium__3", 1022, 10, {100, 0}, {0, 0}, {510, 0}},  // no room on the left
        {"LadderMovePortrait_Medium__3", 1031, 300, {0, 100}, {0, -150}, {0, 150}},
        {"LadderMovePortrait_Medium__2", 1034, 300, {0, -50}, {0, -150}, {0, 150}},
        {"MonsterFlyingBig", 3014, 300, {0, -50}, {0, -200}, {0, 200}},
        {"PropThornball__4", 3212, 300, {-40, 0}, {-95, 0}, {0, 0}},
        {"MonsterPiranhaBig", 3017, 300, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        setLadderSet("floor", {kFloor, {c.path, c.x, 800}});
        openBattle();
        const Node* mover = findObject(c.tag);
        // Copied before the first step, because the later offsets are measured from it.
        const Vec2 home = mover->getPosition();
        Vec2 least(0), most(0);
        for (int frame = 1; frame <= 600; ++frame) {
            step();
            const Vec2 offset = mover->getPosition() - home;
            least = {std::min(least.x, offset.x), std::min(least.y, offset.y)};
            most = {std::max(most.x, offset.x), std::max(most.y, offset.y)};
            if (frame == 30) {
                EXPECT_LT(distance(offset, c.afterHalfASecond), 6);
            }
        }
        EXPECT_LT(distance(least, c.least), 6);
        EXPECT_LT(distance(most, c.most), 6);
    }
}

// The tag alone selects the body, since every case uses the same plain node. Masks are listed as
// category, collision, contact test.
TEST_F(LadderLayerTest, EachKindOfObjectGetsItsOwnBody) {
    struct Case {
        int tag;
        Size size;
        Vec2 offset;
        std::array<unsigned, 3> masks;
    };
    // An offset is usually minus half the node's size, here (-100, -20), even where the body is
    // larger or smaller than the node. Tag 3009 keeps that corner for its 160 x 32 body, whereas
    // 3017 centres a body of the same size with (-80, -16).
    const Case cases[] = {
        {1090, {100, 5}, {-50, -5}, {2, 0, 1}},     {1104, {200, 40}, {-100, -20}, {16, 0, 9}},
        {1203, {200, 40}, {-100, -20}, {16, 1, 1}}, {1500, {200, 40}, {-100, -20}, {2, 0, 1}},
        {2001, {200, 5}, {-100, 0}, {2, 0, 1}},     {2040, {640, 40}, {-100, -20}, {16, 0, 9}},
        {2998, {200, 40}, {-100, -20}, {16, 0, 9}}, {3009, {160, 32}, {-100, -20}, {4, 0, 255}},
        {3017, {160, 32}, {-80, -16}, {4, 0, 255}}, {3999, {200, 40}, {-100, -20}, {4, 0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto object = Node::create();
        object->setTag(c.tag);
        object->setContentSize({200, 40});
        // The scale must not leak into the body: most rows still expect the full 200 x 40.
        object->setScale(0.5f);
        objectbody::attach(object);
        const PhysicsBody* body = PhysicsBody::of(object);
        EXPECT_EQ(body->getSize(), c.size);
        EXPECT_EQ(body->getOffset(), c.offset);
        // The extra parentheses keep the commas of the array inside one macro argument.
        EXPECT_EQ((std::array{body->getCategoryMask(), body->getCollisionMask(), body->getContactTestMask()}), c.masks);
    }
}

TEST_F(LadderLayerTest, KindsThatNoLayoutCanNameWorkAllTheSame) {
    setStage();
    setCodes("2001", "floor-empty-empty");
    climbAmong({});
    // Builds an object by hand in the lower set. The tag has to be set before attach and start,
    // which are given nothing else to tell the kind by, and the position before the motion begins.
    const auto put = [&](int objectTag) {
        Node* object = ladders().getLadderSet1()->add(Node::create());
        object->setTag(objectTag);
        object->setPosition(300, 700);
        objectbody::attach(object);
        objectmotion::start(object, object);
        return object;
    };
    const Node* blinking = put(tag::kLadderBlinking);
    const Node* sideways = put(tag::kLadderSideways);
    const Node* vertical = put(tag::kLadderVertical);
    Node* nudged = put(tag::kLadderRandomNudge);
    objectmotion::shuffle(nudged);
    wait(2);
    EXPECT_TRUE(blinking->isVisible() && hasLiveBody(blinking));
    // Both movers cover 100 a second: after two seconds one has gone from x 300 to 500 and the
    // other from y 700 down to 500.
    EXPECT_NEAR(sideways->getPositionX(), 500, 2);
    EXPECT_NEAR(vertical->getPositionY(), 500, 2);
    EXPECT_NE(nudged->getPositionX(), 300);
    wait(1.5f);
    // At 3.5 seconds the blinking ladder is in its hidden phase, where it must lose its body along
    // with its picture, or the hero could land on something unseen.
    EXPECT_FALSE(blinking->isVisible() || hasLiveBody(blinking));

    for (const int goal : {tag::kStageEnd, tag::kSeaBottom}) {
        climbAmong({});
        // handleCollide is called directly, so reaching the goal does not depend on the physics
        // step or on where the hero is.
        ladders().handleCollide(put(goal), tag::kHero);
        EXPECT_TRUE(director().getNextScene()) << goal;
    }
}

TEST_F(LadderLayerTest, HelpersTellSetsHoldersAndRecordsApart) {
    climbAmong({kFloor});
    // The upper set now stands at 1136 - 236 = 900, which is why its local y 300 becomes 1200
    // below.
    ladders().scrollDown(236);
    EXPECT_EQ(ladders().getWorldY(200), ladders().getLadderSet2());
    EXPECT_EQ(ladders().getWorldY(236), ladders().getLadderSet1());
    EXPECT_EQ(ladders().getLadder2Point({5, 300}), Vec2(5, 1200));
    EXPECT_EQ(ladders().getHeroBody(), &heroBody());

    const auto holder = Node::create();
    holder->addChild(Node::create(), 0, tag::kGem);
    // The holder itself was given no tag; the type comes from its child.
    EXPECT_EQ(LadderLayer::getCollideNodeType(holder), tag::kGem);
    ladders().setCutIn(holder, 9);
    EXPECT_EQ(holder->getParent(), ladders().getLadderSet1());
    ladders().delCutIn(holder);
    EXPECT_FALSE(holder->getParent());

    Levels record;
    // The answer turns on whether the record holds anything: true while it is empty, false after
    // one entry.
    EXPECT_TRUE(ladders().OnTouch(nullptr, &record));
    record.insert("1", 1);
    EXPECT_FALSE(ladders().OnTouch(nullptr, &record));
}

TEST_F(LadderLayerTest, TheLongShakeEndsWhereItBegan) {
    climbAmong({});
    Events::post(battleevent::kShake);
    // The shake has up to 0.6 seconds to displace the scene by more than 10. After another 1.3
    // seconds it must be back at the origin, as leftover displacement would shift everything that
    // follows.
    EXPECT_TRUE(stepUntil([&] { return distance(scene().getPosition(), {0, 0}) > 10; }, 0.6f));
    wait(1.3f);
    EXPECT_LT(distance(scene().getPosition(), {0, 0}), 0.01);
}

TEST_F(LadderLayerTest, HidingLaddersKeepTheirRhythm) {
    // One string per variant and one character per second: x means the ladder has a live body, a
    // dot that it has none. Variants 4 and 5 are exact opposites, so one of the two can be stood
    // on in every sampled second.
    const char* rhythms[] = {"x.x.x.x.", "xx.xx.xx", "xxx.xxx.", "xx..xx..", "..xx..xx"};
    Objects objects;
    for (int variant = 1; variant <= 5; ++variant) {
        objects.push_back({"LadderHide_Medium__" + std::to_string(variant), 300, 400 + 80 * variant});
    }
    climbAmong(objects);
    // Samples are taken 0.4 seconds into each second, away from the moments at which the ladders
    // switch.
    wait(0.4f);
    for (int second = 0; second < 8; ++second, wait(1)) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(hasLiveBody(findObject(1011 + i)), rhythms[i][second] == 'x') << i << " at " << second;
        }
    }
}

// Spent ladders do not dip and the others do, so the last check needs no column of its own. The
// broken kinds are the odd ones: they become spent without bouncing the hero, yet keep their body.
TEST_F(LadderLayerTest, LaddersGiveWayBreakOrVanishUnderTheHero) {
    struct Case {
        const char* path;
        bool bounces;
        bool spent;
        bool keepsBody;
    };
    const Case cases[] = {
        {"LadderNormal_Medium", true, false, true},    {"LadderWeaken_Medium", true, false, true},
        {"LadderOnce_Medium", true, true, false},      {"LadderOnce_short", true, true, false},
        {"LadderBroken_Medium__1", false, true, true}, {"LadderBroken_Medium__2", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        climbAmong({{c.path, 320, 200}});
        const Node* ladder = ladders().getLadderVector().front();
        // Read before the hero drops, as the dip is measured against it.
        const float y = ladder->getPositionY();
        dropHero({320, 300});
        EXPECT_EQ(reaches<JumpUpState>(0.5f), c.bounces);
        EXPECT_EQ(ladder->getTag() == tag::kSpent, c.spent);
        EXPECT_EQ(hasLiveBody(ladder), c.keepsBody);
        EXPECT_EQ(ladder->getPositionY() < y, !c.spent) << "it dips";
    }
}

// A touched ladder sends the others on screen sideways by 50 to 200. Nodes sit 60 right of their
// layout x, so 1071 goes from 460 to between 260 and 410, and 1072 from 260 to between 310 and
// 460.
TEST_F(LadderLayerTest, TouchingARandomLadderMovesAllOfThemOnScreen) {
    climbAmong({{"LadderRandomMove_Medium__1", 400, 300},
                {"LadderRandomMove_Medium__2", 200, 600},
                {"LadderRandomMove_Medium__5", 100, 700},
                {"LadderRandomMove_Medium__3", 300, 1100}});
    ladders().handleCollide(findObject(1071), tag::kHero);
    wait(1);
    const auto isBetween = [](float low, float high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); };
    EXPECT_THAT(findObject(1071)->getPositionX(), isBetween(260, 410));
    EXPECT_THAT(findObject(1072)->getPositionX(), isBetween(310, 460));
    // It starts at 160, moves 10 left to the turning point and spends the rest going right: 50
    // gives 150 + 40 = 190 and 200 gives 150 + 190 = 340.
    EXPECT_THAT(findObject(1075)->getPositionX(), isBetween(190, 340)) << "it bounces back from x 150";
    // Its layout y of 1100 puts it beyond the reach of the shuffle, so it keeps 300 + 60.
    EXPECT_EQ(findObject(1073)->getPositionX(), 360);
}

TEST_F(LadderLayerTest, ASurpassedFriendWaitsOnTheNextFriendsPedalAndIsKnockedOff) {
    setLadderSet("friends", {{"LadderNormal_Medium_Friends", 400, 300}, {"LadderNormal_Medium_Friends", 200, 600}});
    setCodes("102", "friends-empty-empty");
    climbAmong({});
    battle().setFriendPassedName("Tansy");
    // The notice is sent twice on purpose: with two pedals in the set as well, there must still be
    // a single figure.
    for (int i = 0; i < 2; ++i) BattleScene::notify({.type = HeroNtf::kLadder, .code = HeroNtf::kFriendPassed});
    nextSet();
    nextSet();
    const auto figures = allTagged(&ladders(), tag::kFriendMarker);
    ASSERT_EQ(figures.size(), 1u);
    step();
    shot("friend");

    // Taken before the hero is put next to the figure, so that the 5000 points are measured on
    // their own.
    const int score = battle().getResultScore();
    holdRising({360, 360});
    wait(0.3f);
    EXPECT_EQ(battle().getResultScore(), score + 5000);
    EXPECT_EQ(battle().getResultPassTimes(), 1);
    EXPECT_LT(figures[0]->getWorldPosition().x, 0);
}

// The named set is third in the list and nextSet is not called, so opening the battle must be
// enough to trigger the pause. The same name does nothing at another guide step, as G014 shows
// with 15 and 16.
TEST_F(LadderLayerTest, ANamedSetPausesTheRunOneFetchAheadAtItsTutorialStepOnly) {
    struct Case {
        const char* next;
        int guideId;
        bool pauses;
        bool hidesHero;
    };
    for (const Case& c : {Case{"G014", 15, false, false},
                          {"G014", 16, true, false},
                          {"G005", 7, true, true},
                          {"G005", 11, false, false},
                          {"G039", 26, true, false}}) {
        SCOPED_TRACE(c.next + std::to_string(c.guideId));
        newController();
        setStage();
        setCodes("2001", std::string("floor-empty-") + c.next);
        // Has to precede openBattle, because the step is compared while the battle opens.
        player().setGuidID(c.guideId);
        openBattle();
        EXPECT_EQ(battleScene().isPaused(), c.pauses);
        EXPECT_EQ(battle().getGuideModPause(), c.pauses);
        // A paused run also lifts the ladder layer to the tutorial's depth; otherwise it keeps its
        // usual one.
        EXPECT_EQ(ladders().getLocalZ(), c.pauses ? battlez::kTutorial : battlez::kLadders);
        EXPECT_EQ(battleScene().getHeroLayer()->isVisible(), !c.hidesHero);
    }
}

TEST_F(LadderLayerTest, ThePracticeRunPausesAtItsStepsAndAtItsEnd) {
    struct Case {
        const char* code;
        bool pauses;
        bool hidesHero;
    };
    setLadderSet("T001", {kFloor});
    // Only the first row names Case. That fixes the element type of the list, and the bare rows
    // are converted to it.
    for (const Case& c : {Case{"T001", false, false},
                          {"T0011", true, false},
                          {"T0012", true, true},
                          {"T0013", true, true},
                          {"T0019", false, false},
                          {"END", true, true}}) {
        SCOPED_TRACE(c.code);
        newController();
        // The practice list 60001 is consulted only while this flag is set, so it must be on
        // before the run starts.
        battle().setIsGuideRunning(true);
        setCodes("60001", std::string("T001-") + c.code);
        startRun();
        nextSet();
        // One set earlier the run must still be going, which pins the pause to the second nextSet.
        ASSERT_FALSE(battleScene().isPaused());
        nextSet();
        EXPECT_EQ(battleScene().isPaused(), c.pauses);
        EXPECT_EQ(battleScene().getHeroLayer()->isVisible(), !c.hidesHero);
    }
}

TEST_F(LadderLayerTest, ABlackHoleLeadsIntoEachSpecialModeAndOutAgain) {
    // Recognises the hint by its depth of 8 and an animation name starting with EffectWait,
    // looking at direct children of the scene only.
    const auto showsHint = [&] {
        return std::ranges::any_of(scene().getChildren(), [](Node* child) {
            const auto* skeleton = dynamic_cast<SkeletonNode*>(child);
            return skeleton && child->getLocalZ() == 8 && skeleton->getCurrentAnimation().starts_with("EffectWait");
        });
    };
    for (const auto& [goal, mode] : {std::pair{3, gamemode::kMissile}, {4, gamemode::kWall}}) {
        SCOPED_TRACE(mode);
        // The stage's type decides which mode the hole opens: 3 leads to missiles and 4 to the
        // wall.
        setStage(R"("type": )" + std::to_string(goal));
        setCodes("2001", "floor-empty-WW104001-empty-empty-empty-empty-empty-empty");
        setCodes("104001", "empty-empty-empty-empty");
        writeResource("MISSILE_MAP.json", R"({"104001": {"total": 2, "1": 17, "2": 0}})");
        climbAmong({{"PropBlackhole1", 320, 560}});
        holdRising({60, 460});
        step(2);
        ASSERT_EQ(battle().getGameMod(), mode);
        // The hero is lowered to depth 1 while the hole takes effect. Its return to 8 is used
        // below as the sign that the transition is over.
        EXPECT_EQ(hero().getLocalZ(), 1);
        wait(0.7f);
        shot("black-hole-" + std::to_string(mode));
        ASSERT_TRUE(stepUntil([&] { return hero().getLocalZ() == 8; }, 3));
        wait(1);
        EXPECT_TRUE(showsHint());
        shot("mode-" + std::to_string(mode));
        // The mode has to end by itself once its short list runs out, within 15 seconds.
        ASSERT_TRUE(stepUntil([] { return battle().getGameMod() == gamemode::kClimb; }, 15));
        step(2);
        EXPECT_FALSE(showsHint());
        EXPECT_FALSE(battle().getDeadSPMod()) << "it ended by a hit";
    }
}

}  // namespace
