#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "view/battle/hero/HeroLayer.h"

using namespace engine;

namespace {

using LadderLayerTest = WorldFixture;

TEST_F(LadderLayerTest, OneSetIsReplacedOnceTheUpperOneIsBelowMinusFive) {
    climbAmong({kFloor});
    const WeakPtr<Node> floor = ladders().getLadderSet1();
    Node* upper = ladders().getLadderSet2();
    ladders().scrollDown(1141);
    EXPECT_EQ(ladders().getLadderSet2(), upper);

    ladders().scrollDown(1200);
    EXPECT_EQ(ladders().getLadderSet1(), upper);
    EXPECT_EQ(ladders().getLadderSet2()->getPositionY(), -69);
    step();
    EXPECT_FALSE(floor);
}

TEST_F(LadderLayerTest, AStageIsWonAtItsEndAndTheLastSetStaysUsable) {
    setStage();
    setLadderSet("last", {{"PropGold", 300, 300}});
    setCodes("2001", "floor-last-END-END");
    climbAmong({kFloor});
    battle().setLevelWin(false);
    nextSet();

    EXPECT_TRUE(battle().getLevelWin());
    EXPECT_TRUE(director().getNextScene());
    EXPECT_FALSE(ladders().getLadderSet2());
    EXPECT_EQ(ladders().getLadderVector().size(), 1u);
    EXPECT_EQ(ladders().getLadderPoint({10, 20}), Vec2(10, 14));
    const auto cutIn = Node::create();
    ladders().setCutIn(cutIn, 9);
    EXPECT_EQ(cutIn->getWorldPosition(), windowSize().centre());
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 300});
    ladders().scrollDown(2000);
    ladders().sceneUpdate(0);
}

TEST_F(LadderLayerTest, MoversFollowTheirPaths) {
    struct Case {
        const char* path;
        int tag;
        int x;
        Vec2 afterHalfASecond;
        Vec2 least;
        Vec2 most;
    };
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

TEST_F(LadderLayerTest, HidingLaddersKeepTheirRhythm) {
    const char* rhythms[] = {"x.x.x.x.", "xx.xx.xx", "xxx.xxx.", "xx..xx..", "..xx..xx"};
    Objects objects;
    for (int variant = 1; variant <= 5; ++variant) {
        objects.push_back({"LadderHide_Medium__" + std::to_string(variant), 300, 400 + 80 * variant});
    }
    climbAmong(objects);
    wait(0.4f);
    for (int second = 0; second < 8; ++second, wait(1)) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(hasLiveBody(findObject(1011 + i)), rhythms[i][second] == 'x') << i << " at " << second;
        }
    }
}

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
        const float y = ladder->getPositionY();
        dropHero({320, 300});
        EXPECT_EQ(reaches<JumpUpState>(0.5f), c.bounces);
        EXPECT_EQ(ladder->getTag() == tag::kSpent, c.spent);
        EXPECT_EQ(hasLiveBody(ladder), c.keepsBody);
        EXPECT_EQ(ladder->getPositionY() < y, !c.spent) << "it dips";
    }
}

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
    EXPECT_THAT(findObject(1075)->getPositionX(), isBetween(190, 340)) << "it bounces back from x 150";
    EXPECT_EQ(findObject(1073)->getPositionX(), 360);
}

TEST_F(LadderLayerTest, ASurpassedFriendWaitsOnTheNextFriendsPedalAndIsKnockedOff) {
    setLadderSet("friends", {{"LadderNormal_Medium_Friends", 400, 300}, {"LadderNormal_Medium_Friends", 200, 600}});
    setCodes("102", "friends-empty-empty");
    climbAmong({});
    battle().setFriendPassedName("Tansy");
    for (int i = 0; i < 2; ++i) BattleScene::notify({.type = HeroNtf::kLadder, .code = HeroNtf::kFriendPassed});
    nextSet();
    nextSet();
    const auto figures = allTagged(&ladders(), tag::kFriendMarker);
    ASSERT_EQ(figures.size(), 1u);
    step();
    shot("friend");

    const int score = battle().getResultScore();
    holdRising({360, 360});
    wait(0.3f);
    EXPECT_EQ(battle().getResultScore(), score + 5000);
    EXPECT_EQ(battle().getResultPassTimes(), 1);
    EXPECT_LT(figures[0]->getWorldPosition().x, 0);
}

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
        Player::getInstance()->setGuidID(c.guideId);
        openBattle();
        EXPECT_EQ(battleScene().isPaused(), c.pauses);
        EXPECT_EQ(battle().getGuideModPause(), c.pauses);
        EXPECT_EQ(ladders().getLocalZ(), c.pauses ? battlez::kTutorial : battlez::kLadders);
        EXPECT_EQ(battleScene().getHeroLayer()->isVisible(), !c.hidesHero);
    }
}

TEST_F(LadderLayerTest, ABlackHoleLeadsIntoEachSpecialModeAndOutAgain) {
    const auto showsHint = [&] {
        return std::ranges::any_of(scene().getChildren(), [](Node* child) {
            const auto* skeleton = dynamic_cast<SkeletonNode*>(child);
            return skeleton && child->getLocalZ() == 8 && skeleton->getCurrentAnimation().starts_with("EffectWait");
        });
    };
    for (const auto& [goal, mode] : {std::pair{3, gamemode::kMissile}, {4, gamemode::kWall}}) {
        SCOPED_TRACE(mode);
        setStage(R"("type": )" + std::to_string(goal));
        setCodes("2001", "floor-empty-WW104001-empty-empty-empty-empty-empty-empty");
        setCodes("104001", "empty-empty-empty-empty");
        writeResource("MISSILE_MAP.json", R"({"104001": {"total": 2, "1": 17, "2": 0}})");
        climbAmong({{"PropBlackhole1", 320, 560}});
        holdRising({60, 460});
        step(2);
        ASSERT_EQ(battle().getGameMod(), mode);
        EXPECT_EQ(hero().getLocalZ(), 1);
        wait(0.7f);
        shot("black-hole-" + std::to_string(mode));
        ASSERT_TRUE(stepUntil([&] { return hero().getLocalZ() == 8; }, 3));
        wait(1);
        EXPECT_TRUE(showsHint());
        shot("mode-" + std::to_string(mode));
        ASSERT_TRUE(stepUntil([] { return battle().getGameMod() == gamemode::kClimb; }, 15));
        step(2);
        EXPECT_FALSE(showsHint());
        EXPECT_FALSE(battle().getDeadSPMod()) << "it ended by a hit";
    }
}

}  // namespace
