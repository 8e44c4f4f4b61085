/*
 * Runs the missile mode with rows given as JSON text and checks where missiles fall, when time
 * slows down, what a pause does and how a late swipe scores. rain() sets up a stage and its
 * course, enters the mode and returns once the first missile is there, so the tests start from a
 * known moment. The last test needs no rain and takes a bullet out of a plain node.
 */
#include "view/battle/boss/BulletLayer.h"

#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "view/battle/boss/Bullet.h"
#include "view/battle/control/BattleEvents.h"

using namespace engine;

namespace {

class BulletLayerTest : public WorldFixture {
protected:
    std::vector<Node*> missiles() { return allTagged(battleScene().getBulletLayer(), tag::kProjectile); }

    /// Enters the missile mode and waits for the first row.
    void rain(const std::string& rows) {
        setStage();
        setCodes("2001", "floor-empty-WW104001");
        setCodes("104001", "empty-empty-empty-empty-empty-empty-empty-empty");
        // The rows go into the JSON as they stand, so each caller writes the total and the
        // numbered keys itself.
        writeResource("MISSILE_MAP.json", R"({"104001": {)" + rows + "}}");
        climbAmong({}, {100, 480});
        battle().changeGameMode(gamemode::kMissile);
        ASSERT_TRUE(stepUntil([&] { return !missiles().empty(); }, 1.5f));
    }
};

TEST_F(BulletLayerTest, RowsFallInTheirLanesAndTheFirstOneComesAgain) {
    // Rows are bit masks of the five lanes: 1 is lane 0, and 16 is lane 4. 106 is 64 + 32 + 8 + 2,
    // where bits 1 and 3 give lanes 1 and 3 and bits 5 and 6 give nothing.
    rain(R"("total": 3, "1": 1, "2": 106, "3": 16)");
    EXPECT_NEAR(hero().getPositionX(), battle().getMissilePosition(2), 1);
    wait(0.6f);
    std::vector<int> lanes;
    for (const Node* missile : missiles()) lanes.push_back(static_cast<int>(missile->getPositionX() / 128));
    EXPECT_THAT(lanes, testing::ElementsAre(0, 1, 3, 4, 0));
    // None of the rows has bit 2, the hero's lane, so time keeps its normal speed.
    EXPECT_EQ(director().getTimeScale(), 1);
    shot("missile-rain");
    wait(1.5f);
    EXPECT_THAT(missiles(), testing::IsEmpty());
}

TEST_F(BulletLayerTest, AMissileInTheHerosLaneSlowsTimeAndItsHitEndsTheMode) {
    rain(R"("total": 1, "1": 4)");
    ASSERT_TRUE(stepUntil([] { return director().getTimeScale() < 1; }, 1));
    EXPECT_FLOAT_EQ(director().getTimeScale(), 0.08f);
    // It starts 235 px apart, and they close in by 40 px a frame.
    EXPECT_NEAR(missiles()[0]->getPositionY() - hero().getPositionY(), 195, 40);

    ASSERT_TRUE(stepUntil([] { return battle().getGameMod() == gamemode::kClimb; }, 5));
    step(2);
    EXPECT_THAT(missiles(), testing::IsEmpty());
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(BulletLayerTest, APauseInBulletTimeCountsDownAtFullSpeedAndPilesUpNoRows) {
    rain(R"("total": 6, "1": 4, "2": 4, "3": 4, "4": 4, "5": 4, "6": 4)");
    ASSERT_TRUE(stepUntil([] { return director().getTimeScale() < 1; }, 1));
    tap(scene().findByName("pauseBtn"));
    step(10);
    tap(scene().findByName("m_continueBtn"));
    ASSERT_TRUE(scene().isPaused());
    // At the time scale of 0.08 a countdown would take 12.5 times as long and miss this limit.
    EXPECT_TRUE(stepUntil([this] { return !scene().isPaused(); }, 2.5f));
    EXPECT_THAT(missiles(), testing::IsEmpty());
}

TEST_F(BulletLayerTest, ALateSwipeScoresOnce) {
    struct Case {
        Vec2 gap;
        int score;
        int perfects;
    };
    rain(R"("total": 1, "1": 4)");
    battle().setAddBullet(0.1f);
    hero().setPosition(320, 400);
    // The bonus applies to the whole score: (5000 + 1000) × 1.1 is 6600, (5000 + 800) × 1.1 is
    // 6380, and 5000 × 1.1 is 5500. A gap of 40 px to the side, or none at all, changes nothing.
    for (const Case& c : {Case{{30, 100}, 6600, 1},
                          {{0, 150}, 6380, 0},
                          {{0, 200}, 5500, 0},
                          {{40, 100}, 5000, 0},
                          {{0, 0}, 5000, 0}}) {
        missiles()[0]->setPosition(Vec2(320, 435) + c.gap);
        battle().setResultScore(5000);
        battle().setLimitPerfect(0);
        battle().setBulletCombo(true);
        // The second swipe must add nothing; the combo is armed once for each case.
        for (int swipe = 0; swipe < 2; ++swipe) Events::post(battleevent::kBulletTimeCombo);
        EXPECT_EQ(battle().getResultScore(), c.score);
        EXPECT_EQ(battle().getLimitPerfect(), c.perfects);
    }
}

TEST_F(BulletLayerTest, AShotCanBeTakenOutOfItsHolder) {
    const auto holder = Node::create();
    holder->addChild(Node::create());
    Node* bullet = holder->add(Bullet::create());
    EXPECT_EQ(BulletLayer::getSpriteHelper(holder), bullet);
    // The search covers a node's children, not the node itself.
    EXPECT_FALSE(BulletLayer::getSpriteHelper(bullet));
    BulletLayer::removeCallBack(bullet);
    EXPECT_EQ(holder->getChildren().size(), 1u);
}

}  // namespace
