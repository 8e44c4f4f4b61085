/*
 * Checks how a battle is prepared from the player's data for a stage, a race or a chapter climb.
 * The fixture writes small tables, each test sets up the player, calls one of the battlesetup
 * functions and reads the outcome from the shared battle control. That object outlives a single
 * call, so the tests also look at which values a later setup replaces and which it leaves. A climb
 * is the one kind shown here to use up items.
 */
#include "view/home/entry/BattleSetup.h"

#include "tests/Classes/view/home/entry/EntryScreenTest.h"
#include "view/home/entry/BuyItemLayerC.h"

using testing::ElementsAre;
using testing::Pair;

class BattleSetupTest : public EntryScreenTest {
protected:
    BattleSetupTest() {
        std::string items = "{";
        // Item n maps to 100 + n, so a value in a battle slot tells which item filled it.
        for (int id = 2; id <= 21; ++id) items += QelFormat("%s\"%d\": %d", id > 2 ? "," : "", id, 100 + id);
        writeResource("BATTLE_ITEM_INFO.json", items + "}");
        writeResource("BATTLE_BUDDY_INFO.json", R"({"5001": 5102, "5002": 5201})");
        // Both skill types of 5001 are "time", so its two values compete for one key; 5002 has
        // different values at levels 1 and 2, which shows the level that was read.
        writeResource("BUDDY_INFO_T.json", R"({
            "5001": {"skillLevel": {"num": 2, "type1": "time", "type2": "time", "2": {"var1": 4, "var2": 9}}},
            "5002": {"skillLevel": {"num": 1, "type1": "percent", "1": {"var1": 30}, "2": {"var1": 40}}}})");
        const std::string role = R"({"level": {"1": {"HPExtra": 99.7, "goldExtra": 0.1, "scoreExtra": 0.25}}})";
        writeResource("ROLE_INFO.json", "{\"10001\":" + role + ",\"10002\":" + role + ",\"10003\":" + role + "}");
        writeResource("ATTRIBUTE_INFO.json", R"({"HP": {"level": {"1": {"describeNum": 10}}}})");
    }

    static std::vector<int> slots() {
        return {battle().getSpropSprite(), battle().getSpropDieSprite(), battle().getSpropScoreAdd(),
                battle().getSpropGoldAdd(), battle().getSpropSheild()};
    }
    /// The counts of items 2 to 6, then the random item.
    static std::vector<int> stock() {
        std::vector<int> held;
        for (int id = 2; id <= 6; ++id) held.push_back(player().getItemNum(id));
        held.push_back(player().getRandomItemId());
        return held;
    }
    static void setStock(const std::vector<int>& held) {
        // Needs six values: the counts of items 2 to 6 at indexes 0 to 4, then the random item.
        for (int id = 2; id <= 6; ++id) player().setItemNum(id, held[id - 2]);
        player().setRandomItemId(held.back());
    }
};

TEST_F(BattleSetupTest, TheRoleDecidesHeroBonusesAndHP) {
    // Heroes 10002 and 10003 are swapped against the role ids, and role 10002 gets 0.3 more gold
    // on top of the table's 0.1. HP is 10 + 99.7, cut to 109.
    const std::tuple<int, int, float> cases[] = {{10001, 10001, 0.1f}, {10002, 10003, 0.4f}, {10003, 10002, 0.1f}};
    for (const auto& [roleId, hero, gold] : cases) {
        player().setRoleId(roleId);
        battlesetup::forStage();
        EXPECT_EQ(battle().getHeroID(), hero);
        EXPECT_FLOAT_EQ(battle().getAddGold(), gold);
        EXPECT_FLOAT_EQ(battle().getAddScore(), 0.25f);
        EXPECT_EQ(battle().getHeroSettingHP(), 109);
    }
    EXPECT_EQ(player().getGameTimestamp(), kStartTime);
}

TEST_F(BattleSetupTest, UnknownControlSettingsLeaveTheLastOnes) {
    player().setSensitivity(3);
    player().setPlaymode(play_mode::kTilt);
    battlesetup::forStage();
    player().setSensitivity(0);
    player().setPlaymode(0);
    // Neither 0 matches a known setting, so the speed 1.5 and the tilt control from the first call
    // stay.
    battlesetup::forStage();
    EXPECT_EQ(battle().getControlSpeedPer(), 1.5f);
    EXPECT_TRUE(battle().getGravityControl());
}

TEST_F(BattleSetupTest, CardsCarryTheirLevelsValuesAndTheFriendsIsOfLevelOne) {
    const auto buddy = BuddyListItem::create();
    buddy->mark = 7;
    buddy->buddyid = 5001;
    buddy->level = 2;
    player().getBuddyList().push_back(buddy);
    player().setBuddyYellowMark(7);

    battlesetup::forChapter(1, 5002);
    BattleControl::CardVar values = battle().getCardVar();
    EXPECT_THAT(values["Red"], ElementsAre(Pair("id", 0), Pair("level", 0)));
    // For a repeated skill type the first value stands: 4, not 9.
    EXPECT_THAT(values["Yellow"], ElementsAre(Pair("id", 5001), Pair("level", 2), Pair("time", 4)));
    EXPECT_THAT(values["Green"], ElementsAre(Pair("id", 5002), Pair("level", 1), Pair("percent", 30)));
    EXPECT_EQ(battle().getYellowCardID(), 5102);
    EXPECT_EQ(battle().getGreenCardID(), 5201);

    // The screen stores just the name of the friend's card; the "Green" values are absent until a
    // climb is set up.
    BuyItemLayerC::create({.userName = "bob", .card = 5002})->setBattleData();
    EXPECT_EQ(battle().getGreenCardName(), 5002);
    EXPECT_FALSE(battle().getCardVar().contains("Green"));

    // The 5201 from the climb must not carry over into a stage.
    battlesetup::forStage();
    EXPECT_EQ(battle().getGreenCardID(), 0);
}

TEST_F(BattleSetupTest, AClimbTakesTheBestItemOfEachKindButKeepsTheDash) {
    const struct {
        std::vector<int> before, slots, after;
        int used;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {{2, 1, 1, 0, 0, 0}, {102, 103, 0, 0, 104}, {1, 1, 0, 0, 0, 0}, 2},
        {{1, 1, 0, 1, 1, 15}, {105, 106, 115, 0, 0}, {1, 1, 0, 0, 1, 0}, 2},
        {{1, 0, 0, 1, 0, 9}, {109, -1, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, 1},
        {{0, 0, 0, 0, 1, 11}, {0, 111, 0, 0, 0}, {0, 0, 0, 0, 1, 11}, 0},
        {{0, 0, 0, 0, 0, 17}, {0, -1, 0, 117, 0}, {0, 0, 0, 0, 0, 0}, 1},
        {{0, 0, 1, 0, 0, 21}, {0, -1, 0, 0, 121}, {0, 0, 1, 0, 0, 0}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.before));
        setStock(each.before);
        battlesetup::forChapter(1, battlesetup::kNoHelpCard);
        EXPECT_EQ(slots(), each.slots);
        EXPECT_EQ(stock(), each.after);
        EXPECT_EQ(player().getConsumeItemNum(), each.used);
    }
}

TEST_F(BattleSetupTest, StagesAndRacesUseNoItemsAndEndATutorialBattleThatWasLeftRunning) {
    const std::vector<int> held{1, 1, 1, 1, 1, 15};
    setStock(held);
    battle().setIsGuideRunning(true);
    battlesetup::forStage();
    // An empty die slot is -1 in a stage while the others are 0; a race sets all five to -1.
    EXPECT_THAT(slots(), ElementsAre(0, -1, 0, 0, 0));
    EXPECT_FALSE(battle().getIsGuideRunning());

    battle().setIsGuideRunning(true);
    battlesetup::forRace();
    EXPECT_THAT(slots(), testing::Each(-1));
    EXPECT_FALSE(battle().getIsGuideRunning());
    EXPECT_EQ(stock(), held);
}

TEST_F(BattleSetupTest, AClimbBeginsAtItsChaptersScoreWithAFreshListOfFriends) {
    player().setScoreCommon(5);
    player().setScoreDream(30000);
    player().getFriendRankList().push_back(FriendListItem::create());
    player().getFriendRankList()[0]->weekScore = 777;

    battlesetup::forChapter(3, battlesetup::kNoHelpCard);
    EXPECT_EQ(battle().getResultTotal(), 30000);
    EXPECT_EQ(battle().getResultScore(), 30000);
    // The first chapter starts at 0 although a common score of 5 is stored. This second setup also
    // shows that the friend list is rebuilt, since it still has one entry.
    battlesetup::forChapter(1, battlesetup::kNoHelpCard);
    EXPECT_EQ(battle().getResultTotal(), 0);
    ASSERT_EQ(battle().getFriendPassList().size(), 1u);
    EXPECT_EQ(battle().getFriendPassList()[0]->weekScore, 777);
}
