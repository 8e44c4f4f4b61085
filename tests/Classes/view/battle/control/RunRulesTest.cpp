/*
 * Checks the rules of a run by feeding the battle control the notices that the scene gets while
 * the hero climbs, then reading the results back from that same control. Settings and JSON tables
 * come first, then startRun() or newController() takes them in, and after that scrolled pixels,
 * meter increments or plain frames drive the run. Score, height, friends to pass and the game mode
 * all live in the shared control, so a test that starts a second run also checks what the first
 * one leaves behind.
 */
#include "model/ListItems.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/LadderLayer.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

class RunRulesTest : public BattleFixture {
protected:
    // Scrolls add up within a run: two calls of climb(2) count as 4 pixels on top of what came
    // before.
    static void climb(float pixels) { BattleScene::notify({.type = HeroNtf::kWorld, .scroll = pixels}); }
    static void fillMeter(int percent) { BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = percent}); }
    // Appends in call order and does not sort, so a test can hand over the friends in an order
    // other than that of their scores.
    static void addFriend(const std::string& name, int score) {
        const auto record = engine::make<FriendListItem>();
        record->nickname = name;
        record->weekScore = score;
        battle().getFriendPassList().push_back(record);
    }
};

TEST_F(RunRulesTest, ResetForgetsTheLastRunButKeepsWhatTheEntryChose) {
    BattleControl& control = battle();
    // The values differ from those expected after the reset, except for the score and the race
    // count, which have to survive it.
    control.setResultScore(900);
    control.setLevelScoreWithTag(2);
    control.setFriendPassScore(5);
    control.setFriendPassName("Old");
    control.setHeroHP(-3);
    control.setCurrentH(3000);
    control.setGuideMod(true);
    control.setPvpCount(7);
    control.reset();

    EXPECT_EQ(control.getResultLevelScore2(), 0);
    EXPECT_EQ(control.getFriendPassScore(), 0);
    EXPECT_EQ(control.getFriendPassName(), "");
    EXPECT_EQ(control.getHeroHP(), kFullHP);
    EXPECT_EQ(control.getCurrentH(), 0) << "the height prices the hits";
    EXPECT_EQ(control.getResultScore(), 900);
    EXPECT_EQ(control.getPvpCount(), 7) << "the race counts it afresh";
    EXPECT_EQ(control.getGameMod(), gamemode::kClimb);

    // The lanes lie 128 apart and start at 85.33, so lane 4 is at 85.33 + 4 * 128 = 597.33. The
    // tolerance takes up the cut-off thirds.
    std::vector<float> lanes;
    for (int lane = 0; lane < kMissileLaneCount; ++lane) lanes.push_back(control.getMissilePosition(lane));
    EXPECT_THAT(lanes, Pointwise(FloatNear(0.01f), {85.33f, 213.33f, 341.33f, 469.33f, 597.33f}));
}

TEST_F(RunRulesTest, AGemIsAPlainJumpWhenItsTableIsDamaged) {
    // The sound table goes first, which proves that the file is read. The 1170 further down is
    // then the fallback and not a value that no table could change. Each table needs a new
    // controller to take effect.
    writeResource("JUMP_JUMP.json", R"({"JumpCoin": 1500})");
    newController();
    EXPECT_EQ(battle().getHeroJumpGemSpeed(), 1500);
    writeResource("JUMP_JUMP.json", "{");
    newController();
    EXPECT_EQ(battle().getHeroJumpGemSpeed(), 1170);
    EXPECT_THAT(logged(), HasSubstr("JumpCoin"));
}

TEST_F(RunRulesTest, TheStartAppliesShopPropsAndCountsRevives) {
    BattleControl& control = battle();
    // Everything is set before startRun(), as the start is what turns the prop ids into times and
    // bonuses. It also clears the sprint id, while the 600 of its time stays.
    control.setSpropSprite(6003);
    control.setSpropDieSprite(6006);
    control.setSpropScoreAdd(6012);
    control.setSpropGoldAdd(6014);
    control.setSpropSheild(shopprop::kSuperShield);
    control.setHeroID(role::kSecond);
    control.setBlueCardID(card::kBlueRevive);
    startRun();

    EXPECT_TRUE(fsm::jump().isIn<JumpFlyPropState>());
    EXPECT_EQ(control.getSpropSpriteTime(), 600);
    EXPECT_EQ(control.getSpropDieSpriteTime(), 300);
    EXPECT_EQ(control.getAddScore(), 0.5f);
    EXPECT_EQ(control.getAddGold(), 0.2f);
    EXPECT_TRUE(control.getPropSuperShield());
    EXPECT_EQ(control.getResourrectionTimes(), 2);
    EXPECT_EQ(control.getSpropSprite(), 0);
}

TEST_F(RunRulesTest, OnlyAnEndlessRunGetsTheFreeSprint) {
    battle().setSpropSprite(0);
    startRun();
    // The sprint lasts through frame 120 and ends on the next one, hence the single step that
    // follows.
    step(120);
    EXPECT_TRUE(fsm::jump().isIn<JumpFlyPropState>());
    EXPECT_TRUE(battle().getHeroInvicibleState() && battle().getPropMagnet());
    step();
    EXPECT_TRUE(fsm::jump().isIn<JumpReadyState>());
    EXPECT_FALSE(battle().getHeroInvicibleState());

    setStage();
    startRun();
    EXPECT_TRUE(fsm::jump().isIn<JumpReadyState>());
}

TEST_F(RunRulesTest, HPDrainsEvery61FramesOfClimbingOnly) {
    addToFloor(kPerch);
    openBattle();
    // Three seconds of waiting before the tap cost nothing, since the HP is still full 59 frames
    // into the climb. The first point goes on the 60th step after the tap, the second within 61
    // more.
    wait(3);
    tap(kUpperHalf);
    step(59);
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    step();
    EXPECT_EQ(battle().getHeroHP(), kFullHP - 1);
    step(61);
    EXPECT_EQ(battle().getHeroHP(), kFullHP - 2);

    battle().setGameMod(gamemode::kPinball);
    wait(3);
    EXPECT_EQ(battle().getHeroHP(), kFullHP - 2);
}

TEST_F(RunRulesTest, DistanceBecomesPointsAndMetres) {
    startRun();
    // 960 pixels are worth 500 points, and 96 pixels make a metre.
    climb(960);
    EXPECT_EQ(battle().getResultScore(), 500);
    EXPECT_EQ(battle().getCurrentH(), 10);
    climb(0.9f);
    EXPECT_EQ(battle().getResultScore(), 500);
    // The pixels now total 962.1. The score keeps fractions between scrolls: 962.1 * 500 / 960 =
    // 501.09, shown as 501. The height reads 961, which fits adding the whole pixels of each
    // scroll: 960 + 0 + 1.
    climb(1.2f);
    EXPECT_EQ(battle().getResultScore(), 501);
    EXPECT_EQ(battle().getCurrentHeight(), 961);
}

TEST_F(RunRulesTest, AFullMeterStartsTheRewardFlightAndOnlyEndlessRunsKeepIt) {
    startRun();
    fillMeter(97);
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    // 97 + 5 makes 102, yet the meter reads 100 afterwards, so the surplus is cut off.
    fillMeter(5);
    EXPECT_EQ(battle().getGameMod(), gamemode::kReward);
    EXPECT_EQ(battle().getCurrentPricePer(), 100);

    setStage();
    startRun();
    // In a stage the same two increments leave the hero climbing, while 100 in one piece starts
    // the flight.
    fillMeter(97);
    fillMeter(5);
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    fillMeter(100);
    EXPECT_EQ(battle().getGameMod(), gamemode::kReward);
}

TEST_F(RunRulesTest, MedicineDistancesStayOnTheLastOne) {
    writeResource("HP_DISTANCE.json", R"({"0": 3, "1": 4, "2": 6, "3": 9})");
    startRun();
    // The second start must not append the table again, or the list would hold eight distances.
    startRun();
    EXPECT_THAT(battle().getHpPedals(), ElementsAre(3, 4, 6, 9));
    std::vector<int> distances;
    // The next distance is read from the second entry on, so it begins with 4. Once 9 is reached,
    // further calls of nextHP() stay there instead of running off the list.
    for (int i = 0; i < 5; ++i, battle().nextHP()) distances.push_back(battle().getNextHPPedal());
    EXPECT_THAT(distances, ElementsAre(4, 6, 9, 9, 9));

    writeResource("HP_DISTANCE.json", "{}");
    startRun();
    // The counter is a reference that goes on counting, so it has to be taken before the call it
    // watches.
    const int& announced = countEvents(battleevent::kHpPedal);
    battle().nextHP();
    EXPECT_EQ(announced, 0);
}

TEST_F(RunRulesTest, FriendsAreSurpassedOneAfterAnother) {
    addFriend("Far", 900);
    addFriend("Near", 500);
    startRun();
    // 500 points only equal Near's score, which is not enough to pass. Near is the target although
    // Far was added first, so the lower score counts and not the order.
    climb(960);
    EXPECT_EQ(battle().getFriendPassName(), "Near");
    EXPECT_FALSE(battleScene().getLadderLayer()->getFriendPass());

    // 962 pixels give 501 points, one more than Near has.
    climb(2);
    EXPECT_EQ(battle().getFriendPassedName(), "Near");
    EXPECT_TRUE(battleScene().getLadderLayer()->getFriendPass());
    climb(2);
    EXPECT_EQ(battle().getFriendPassScore(), 900);
    climb(900);
    climb(2);
    EXPECT_EQ(battle().getFriendPassedName(), "Far");
    EXPECT_TRUE(battle().getFriendPassList().empty());
}

TEST_F(RunRulesTest, MissileRowsComeFromTheCurrentLadderSet) {
    // The total of 2 limits the reading to the keys 1 and 2, so the third entry is left out.
    writeResource("MISSILE_MAP.json", R"({"104011": {"total": 2, "1": 5, "2": 24, "3": 1}})");
    battle().setPedalIndex("104011");
    EXPECT_THAT(battle().getMissilePositions(), ElementsAre(5, 24));
    // An index that the table lacks gives an empty list, not the rows of the set before.
    battle().setPedalIndex("unknown");
    EXPECT_TRUE(battle().getMissilePositions().empty());
}

}  // namespace
