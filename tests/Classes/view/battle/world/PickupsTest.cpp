/*
 * Places pickups at chosen coordinates and checks what they pay or switch on in the shared
 * battle() state. A test lays out its objects with climbAmong(), which starts a run and leaves the
 * hero hanging still, and then brings about the contact. It moves the hero there with parkHero()
 * and lets steps pass, lets the magnet pull, or calls touch(), which hands the object straight to
 * the ladder layer. Scores, health and card values are set after climbAmong(), so that the checks
 * count from known numbers.
 */
#include "engine/platform/Files.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "util/AttributeInfo.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/YellowCardStates.h"

using namespace engine;

namespace {

class PickupsTest : public WorldFixture {
protected:
    PickupsTest() {
        // Layouts name the first playmate, and get the one of the player's level. Its looks do not matter.
        player().setAttributeScore(7);
        // The level above is 7, so the gold coin's skeleton and atlas are copied to the names
        // PropPlaymates7.json and PropPlaymates7.atlas.
        for (const char* extension : {".json", ".atlas"}) {
            writeResource(std::string("PropPlaymates7") + extension,
                          Files::read(std::string("PropGold") + extension).value());
        }
    }
    // Reports the contact directly, with no movement or physics step, so the hero can stay parked
    // far from the object.
    void touch(int objectTag) { ladders().handleCollide(findObject(objectTag), tag::kHero); }
};

// With the 22.5 px offset the coin entered at y 377 hangs at (322.5, 399.5), 99.5 px from the
// hero, and the one at 378 is 100.5 px away. The limit of 100 px therefore runs between them. The
// coin at x 400 is about 105 px away.
TEST_F(PickupsTest, CoinsAreCollectedWithinReachOnly) {
    // A coin's position is 22.5 px up and right of its entry.
    climbAmong({{"PropGold", 300, 377}, {"PropSilver", 300, 300}, {"PropGold", 300, 378}, {"PropGold", 400, 300}},
               {320, 300});
    wait(0.2f);
    // 10 for the near gold coin and 1 for the silver one.
    EXPECT_EQ(battle().getCoinSliver(), 11);
    EXPECT_EQ(allTagged(&ladders(), tag::waiting(tag::kGold)).size(), 2u);
}

TEST_F(PickupsTest, AMagnetPullsWhatIsOnScreenExceptGemsEvenAfterItEnds) {
    climbAmong({{"PropGold", 600, 900},
                {"PropSilver", 500, 800},
                {"PropPlaymates1", 400, 700},
                {"PropGem", 300, 600},
                {"PropGold", 300, 1000}});
    const Node* gold = findObject(tag::waiting(tag::kGold));
    const Vec2 home = gold->getPosition();
    const int score = battle().getResultScore();
    battle().setPropMagnet(true);
    // One direct update gives exactly one frame of pull. At 1000 px a second, 1/60 s moves the
    // coin 16.67 px.
    ladders().sceneUpdate(1.f / 60);
    EXPECT_NEAR(distance(gold->getPosition(), home), 16.67, 0.01);

    // Switched off after a single frame: what has been caught must still fly all the way to the
    // hero. The gold coin has about 1044 px to go, a little over a second at that speed, so 1.5 s
    // is enough.
    battle().setPropMagnet(false);
    wait(1.5f);
    EXPECT_EQ(battle().getCoinSliver(), 11);
    EXPECT_EQ(battle().getResultScore(), score + 25);
    // The gem's entry is (300, 600) and it rests 25 px up and right of that, so it has not moved
    // at all.
    EXPECT_EQ(findObject(tag::waiting(tag::kGem))->getPosition(), Vec2(325, 625));
    // The second gold coin, entered at y 1000, was above the screen while the magnet was on and
    // still waits.
    EXPECT_TRUE(findObject(tag::waiting(tag::kGold)));
}

// With 50 as the card's last value, a gold coin that the hero touches pays 15 instead of 10, and a
// silver one 2 instead of 1, since coins are whole. A gold coin pulled by the magnet pays 25,
// while silver stays at 2.
TEST_F(PickupsTest, TheGoldCardRaisesWhatCoinsPay) {
    struct Case {
        const char* path;
        bool pulled;
        int coins;
    };
    for (const Case& c :
         {Case{"PropGold", false, 15}, {"PropSilver", false, 2}, {"PropGold", true, 25}, {"PropSilver", true, 2}}) {
        SCOPED_TRACE(c.coins);
        // A new climb each round starts the coin count afresh, so the expected numbers are not
        // running totals.
        climbAmong({{c.path, 400, 300}});
        battle().insertCardVar(card::kBlue, card::kBlueGold, 1, 10, 50);
        fsm::blueCard().changeState<BlueCardGoldState>();
        battle().setPropMagnet(c.pulled);
        // Without the magnet the hero has to go to the coin. With it he stays aside, so the coin
        // can be paid only by flying to him.
        if (!c.pulled) parkHero({400, 300});
        wait(1);
        EXPECT_EQ(battle().getCoinSliver(), c.coins);
    }
}

TEST_F(PickupsTest, CardsTurnSilverToGoldAndPlaymatesToMedicine) {
    climbAmong({{"PropSilver", 200, 300}, {"PropPlaymates1", 500, 300}});
    battle().setSliverToGold(true);
    battle().setStarToHP(true);
    battle().setHeroHP(50);
    step();
    // The silver coin is within reach from here and the playmate, 300 px further right, is not, so
    // the two effects come one after the other.
    parkHero({220, 300});
    step(2);
    parkHero({520, 300});
    step(2);
    // The silver coin pays 10, as gold does, and the playmate heals 2 points, from 50 to 52.
    EXPECT_EQ(battle().getCoinSliver(), 10);
    EXPECT_EQ(battle().getHeroHP(), 52);
}

TEST_F(PickupsTest, PlaymatesScoreByTheAttributeAndTwiceUnderTheScoreSprint) {
    climbAmong({{"PropPlaymates1", 200, 700}, {"PropPlaymates1", 500, 700}});
    // The bonus is read from the attribute table for level 7, the level set in the constructor, so
    // a change in the table does not break the test.
    const int each = 25 + AttributeInfo::getInstance()->getDescribeNum("score", 7);
    battle().setResultScore(0);
    touch(tag::waiting(tag::kPlaymate));
    EXPECT_EQ(battle().getResultScore(), each);
    battle().insertCardVar(card::kYellow, card::kYellowScoreSprint, 1, 5, 100);
    fsm::yellowCard().changeState<YellowCardSpriteScoreState>();
    touch(tag::waiting(tag::kPlaymate));
    // The first playmate paid once and the second double, as the card's 100 adds the whole amount
    // again: 1 + 2 = 3.
    EXPECT_EQ(battle().getResultScore(), 3 * each);
}

TEST_F(PickupsTest, AStarFillsTheMeterInTheEndlessClimbAndIsCountedInAStage) {
    climbAmong({{"PropStar", 300, 700}});
    touch(tag::waiting(tag::kStar));
    // One star is enough to enter the reward mode, and the change is made within the touch, before
    // any time passes.
    EXPECT_EQ(battle().getGameMod(), gamemode::kReward);
    wait(1);
    shot("reward-flight");

    setStage();
    climbAmong({{"PropStar", 300, 700}});
    // Here the magnet brings the star in, so the count is also checked for a star that was not
    // touched directly.
    battle().setPropMagnet(true);
    wait(1);
    EXPECT_EQ(battle().getLimitRewardStar(), 1);
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
}

TEST_F(PickupsTest, PropsActOnceWhenTheHeroMeetsThem) {
    climbAmong({{"PropShield", 100, 300},
                {"PropReverse", 250, 300},
                {"PropMedicine", 420, 300},
                {"PropGem", 580, 300},
                {"PropTrampoline", 300, 100}});
    battle().setAddProp(1);
    battle().setResultScore(0);
    battle().setHeroHP(50);
    // The shield and the medicine are visited twice. A medicine that acted again would leave the
    // health at 100 instead of 50 + 25 = 75.
    for (const float x : {100, 100, 250, 380, 380}) {
        parkHero({x, 340});
        step(2);
        // Leaving between visits ends the contact, so the next visit is a new one and not the old
        // one going on.
        parkHero(kAside);
        step(2);
    }
    EXPECT_TRUE(battle().getPropShield());
    EXPECT_TRUE(battle().getPropDirectReverse());
    EXPECT_EQ(battle().getResultScore(), 1000);
    EXPECT_EQ(battle().getHeroHP(), 75);

    dropHero({300, 170});
    ASSERT_TRUE(reaches<JumpUpState>(1));
    EXPECT_EQ(battle().getResultSpringTimes(), 1);
    parkHero({580, 300});
    // An update of zero length suffices: the ladder layer finds the gem in its own update, without
    // time passing.
    ladders().sceneUpdate(0);
    EXPECT_TRUE(fsm::jump().isIn<JumpGemState>());
}

TEST_F(PickupsTest, SoulstonesArmTheirCardsUnlessCardsAreForbidden) {
    climbAmong({{"PropSoulstone_Red", 100, 700},
                {"PropSoulstone_Red", 250, 700},
                {"PropSoulstone_Yellow", 400, 700},
                {"PropSoulstone_Blue", 550, 700}});
    // Must stay a reference: the counter goes on rising as events are posted, and a copy would
    // remain 0.
    const int& armed = countEvents(battleevent::kRedCardOn);
    battle().setPropCardForbid(true);
    touch(tag::kStoneRed);
    wait(0.2f);
    EXPECT_EQ(armed, 0);

    battle().setPropCardForbid(false);
    battle().setBlueCardID(card::kBlueGold);
    battle().insertCardVar(card::kBlue, card::kBlueGold, 1, 10, 50);
    for (const int stone : {tag::kStoneRed, tag::kStoneYellow, tag::kStoneBlue}) touch(stone);
    wait(0.2f);
    // One and not two: the stone touched while cards were forbidden is not made up for later. That
    // is why the layout has two red stones, one for each half of the test.
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(battle().getRedCardTimes(), 1);
    EXPECT_EQ(battle().getResultSpriteTimes(), 1);
    EXPECT_TRUE(fsm::blueCard().isIn<BlueCardGoldState>());
}

TEST_F(PickupsTest, TheTutorialsRedCardPictureComesOnlyWithARedBuddy) {
    // The picture holds the run until the attack button is pressed, and only a red buddy brings that button.
    for (const int buddy : {0, 5001}) {
        SCOPED_TRACE(buddy);
        // Clears the tutorial mode that the round before left on, so the climb is laid out with it
        // off.
        battle().setGuideMod(false);
        climbAmong({{"PropSoulstone_Red", 100, 700}});
        ASSERT_TRUE(findObject(tag::kStoneRed));
        battle().setGuideMod(true);
        battle().setRedCardName(buddy);
        touch(tag::kStoneRed);
        // Waits until the stone has been counted. Checked earlier, a scene that is not paused
        // would prove nothing for the round without a buddy.
        ASSERT_TRUE(stepUntil([] { return battle().getRedCardTimes() == 1; }));
        EXPECT_EQ(scene().isPaused(), buddy > 0);
    }
}

TEST_F(PickupsTest, TheFlightAfterDeathGathersOnlyCoins) {
    climbAmong({{"PropGold", 100, 700}, {"PropShield", 300, 700}, {"MonsterPiranhaBig", 500, 700}});
    fsm::jump().changeState<JumpFlyDeathState>();
    for (const int object : {tag::waiting(tag::kGold), tag::kShield, tag::kPiranhaBig}) touch(object);
    EXPECT_EQ(battle().getCoinSliver(), 10);
    // Both are still found by their tags, so the touch neither collected the shield nor used up
    // the monster.
    EXPECT_TRUE(findObject(tag::kShield));
    EXPECT_TRUE(findObject(tag::kPiranhaBig));
}

TEST_F(PickupsTest, FireworksScatterCoinsThatSparkleWhereTheyAreTaken) {
    // Replaces the firework pattern with two coins 200 px apart, so that their number and places
    // are known.
    writeResource("yh.json",
                  R"({"yh": [{"x": 0, "y": 0, "path": "PropGold"}, {"x": 200, "y": 0, "path": "PropGold"}]})");
    climbAmong({});
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 100});
    wait(0.2f);
    const auto coins = allTagged(&ladders(), tag::kBombCoin);
    ASSERT_EQ(coins.size(), 2u);
    // Place and parent are read now, because the coin is about to be taken.
    const Vec2 place = coins[1]->toWorld({0, 0});
    const Node* pattern = coins[1]->getParent();
    // 310 px above the hero's height of 100 that the notification carries.
    EXPECT_FLOAT_EQ(place.y, 410);

    parkHero(place);
    step(2);
    EXPECT_EQ(battle().getCoinSliver(), 10);
    // The sparkle belongs to the pattern, not to the coin. One set at the other coin's place would
    // be 200 px off.
    EXPECT_LT(distance(pattern->getChildByTag(tag::kNone)->getWorldPosition(), place), 5);
}

TEST_F(PickupsTest, FireworksCoinsArePaidWithoutASparkleWhoseFilesAreDamaged) {
    writeResource("yh.json", R"({"yh": [{"x": 0, "y": 0, "path": "PropGold"}]})");
    writeResource("coineffect.json", "{");
    writeResource("coineffect.atlas", "");
    // Without this, a sparkle skeleton loaded by an earlier test could come from the cache, and
    // the damaged files would not be read.
    SkeletonData::purgeCache();
    climbAmong({});
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 100});
    wait(0.2f);
    const auto coins = allTagged(&ladders(), tag::kBombCoin);
    ASSERT_EQ(coins.size(), 1u);
    const Node* pattern = coins[0]->getParent();

    parkHero(coins[0]->toWorld({0, 0}));
    step(2);
    EXPECT_EQ(battle().getCoinSliver(), 10);
    EXPECT_FALSE(pattern->getChildByTag(tag::kNone));
}

}  // namespace
