/*
 * Checks the tables that are read from JSON config files, with files written by the tests
 * themselves. given() writes a table's file and drops its instance, so that the next getInstance()
 * has to load the new contents. Between those steps a loaded table does not notice changes to its
 * file. Missing, mistyped or refused entries come back as 0, -1 or an empty value, and some of
 * them also leave a line in the log, which the tests compare too.
 */
#include "tests/support/GameTest.h"
#include "util/ActiveInfo.h"
#include "util/AttributeInfo.h"
#include "util/BattleItemInfo.h"
#include "util/BuddyInfo.h"
#include "util/Function.h"
#include "util/ItemInfo.h"
#include "util/LotteryInfo.h"
#include "util/RoleInfo.h"
#include "util/RoleLevelInfo.h"
#include "util/ShopInfo.h"
#include "util/StageInfo.h"
#include "util/StringInfo.h"
#include "util/SummonBuddyInfo.h"
#include "util/TaskInfo.h"
#include "util/TipsInfo.h"
#include "util/VIPBook.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ConfigTables : public GameTest {
protected:
    // The file has to be written before the new instance is made, because that is when it is read.
    // A reference from an earlier call for the same Table must not be used after the next one,
    // which destroys that instance.
    template <typename Table>
    const Table& given(std::string_view json) {
        writeResource(Table::kFile, json);
        Table::destroyInstance();
        return *Table::getInstance();
    }
};

TEST_F(ConfigTables, EachSceneReadsItsTablesAfresh) {
    given<StringInfo>(R"({"hello": "old"})");
    // Only the file changes here. The loaded instance goes on answering "old" until the end of the
    // scene drops it.
    writeResource(StringInfo::kFile, R"({"hello": "new"})");
    EXPECT_EQ(StringInfo::getInstance()->getString("hello"), "old");
    Function::getInstance()->sceneEnd();
    EXPECT_EQ(StringInfo::getInstance()->getString("hello"), "new");
}

TEST_F(ConfigTables, ABrokenFileGivesAnEmptyTable) {
    // An empty file, a list in place of an object, a text that breaks off, and 200,000 nested
    // lists, which must not exhaust the stack of a parser that calls itself for each level.
    for (const std::string& json :
         {std::string(), std::string("[1]"), std::string(R"({"hello": "cut)"), std::string(200'000, '[')}) {
        EXPECT_EQ(given<StringInfo>(json).getString("hello"), "");
    }
    EXPECT_THAT(logged(), HasSubstr("Assert failed: JsonUtil load config file err"));
}

TEST_F(ConfigTables, AMemberOfTheWrongTypeReadsAsMissing) {
    // A fraction is cut to 3. A number written as a string counts as missing, and so does a number
    // where a text belongs. 1e30 does not fit an int, and the test only asks that it stays
    // positive. Entry 2 is no object and entry 3 does not exist; both read as 0.
    const auto& tasks = given<TaskInfo>(R"({"1": {"demand": 3.9, "item": "102", "num": 1e30, "disc": 5}, "2": 7})");
    EXPECT_EQ(tasks.getDemand(1), 3);
    EXPECT_EQ(tasks.getRewardType(1), 0);
    EXPECT_GT(tasks.getRewardNum(1), 0);
    EXPECT_EQ(tasks.getTaskDisc(1), "");
    EXPECT_EQ(tasks.getDemand(2), 0);
    EXPECT_EQ(tasks.getDemand(3), 0);
}

TEST_F(ConfigTables, IdsOutsideTheRangeAreRefusedEvenWhenTheFileHasThem) {
    const auto& lottery = given<LotteryInfo>(R"({"13": {"itemId": 1}, "100": {"itemId": 1}, "112": {"itemId": 4}})");
    // Either entry would add 1 if it were read, so the sum is 0 only when both ids are refused.
    EXPECT_EQ(lottery.getItemId(13) + lottery.getItemId(100), 0);
    EXPECT_EQ(lottery.getItemId(112), 4);
    EXPECT_EQ(given<BattleItemInfo>(R"({"-3": 1})").getBattleItemId(-3), -1);
    // The refusals up to here are silent. Those that follow must each leave their line in the log.
    EXPECT_EQ(logged(), "");

    const auto& stages = given<StageInfo>(R"({"30": {"openCondition": 9}, "31": {"openCondition": 9}})");
    // 30 is still accepted and 31 is not, although the file holds the same value for both.
    EXPECT_EQ(stages.getOpenCondition(30), 9);
    EXPECT_EQ(stages.getOpenCondition(31), 0);
    EXPECT_EQ(given<ItemInfo>(R"({"6": "six"})").getRandomName(6), "");
    EXPECT_EQ(given<ActiveInfo>(R"({"-1": {"reward": 1}})").getReward(-1), 0);
    EXPECT_EQ(given<ShopInfo>(R"({"gold": {"6": {"costNum": 1}}})").getCostNum("gold", 6), 0);
    for (const char* error : {"{stageId is error}", "item id is error", "active Id is null", "[ERROR]: ShopInfo"}) {
        EXPECT_THAT(logged(), HasSubstr(error));
    }
}

TEST_F(ConfigTables, GoldAndScoreBonusesAreShownInPercent) {
    // getExtra() finds "goldExtra" from the name "gold" and turns 0.25 into 25, while "HP" gives
    // its 30 unchanged. getGoldExtra() returns the bare fraction, so the two results must not be
    // mixed up.
    const auto& roles = given<RoleInfo>(R"({"10001": {"level": {"2": {"goldExtra": 0.25, "HPExtra": 30}}}})");
    EXPECT_EQ(roles.getExtra(10001, 2, "gold"), 25);
    EXPECT_EQ(roles.getGoldExtra(10001, 2), 0.25f);
    EXPECT_EQ(roles.getExtra(10001, 2, "HP"), 30);
    // Level 2 has an entry in the file, level 3 has none.
    EXPECT_TRUE(roles.islevelUp(10001, 2));
    EXPECT_FALSE(roles.islevelUp(10001, 3));
}

TEST_F(ConfigTables, DescriptionsAreFilledWithTheLevelsNumbers) {
    // Level 0 takes its numbers from the entry "1": 12.9 and 3 turn "%d%% for %d s %s" into "12%
    // for 3 s %s", where the %s stays because only numbers are filled in. Buddy 5002 claims three
    // levels but has no entry for them, so its text is empty. The handbook keeps the order of the
    // file.
    const auto& buddies = given<BuddyInfo>(R"({"handbook": "5002,5001",
        "5001": {"skillName": "%d%% for %d s %s", "skillLevel": {"num": 2, "1": {"var1": 12.9, "var2": 3}}},
        "5002": {"skillName": "x", "skillLevel": {"num": 3}}})");
    EXPECT_EQ(buddies.getSkillName(5001, 0), "12% for 3 s %s");
    EXPECT_EQ(buddies.getSkillName(5002, 1), "");
    EXPECT_THAT(buddies.getHandbook(), ElementsAre(5002, 5001));

    const auto& attributes =
        given<AttributeInfo>(R"({"HP": {"describeStr": "+%d", "level": {"2": {"describeNum": 8}}}})");
    EXPECT_EQ(attributes.getDescribe("HP", 2), "+8");
    // A level without an entry gives an empty text and not the bare pattern "+%d".
    EXPECT_EQ(attributes.getDescribe("HP", 0), "");
}

TEST_F(ConfigTables, SummonAndFusionRulesShareTheirNumbersButNotTheirPlace) {
    // The same member names occur in several places: "costNum" directly under the id and under
    // "compound", "level" inside an id and at the top. Each place has a number of its own, so a
    // getter that looks in the wrong one gives a visibly different result.
    const auto& rules = given<SummonBuddyInfo>(R"({"1": {"costNum": 10, "2": 20, "level": {"2": 30}},
        "compound": {"1": {"costNum": 40, "constant": 70, "advance": 5}}, "level": {"1": "5001,5003"}})");
    EXPECT_EQ(rules.getSummonCostNum(1), 10);
    EXPECT_EQ(rules.getSummonOdds(1, 2), 20);
    EXPECT_EQ(rules.getSummonLevelOdds(1, 2), 30);
    EXPECT_EQ(rules.getCompoundCostNum(1), 40);
    EXPECT_EQ(rules.getCompoundConstantOdds(1), 70);
    EXPECT_EQ(rules.getCompoundAdvanceOdds(1), 5);
    EXPECT_THAT(rules.getBuddyCache(1), ElementsAre(5001, 5003));
    // An id without a list gives an empty one.
    EXPECT_THAT(rules.getBuddyCache(6), ElementsAre());
}

TEST_F(ConfigTables, EachBonusOfARoleHasItsOwnAccessors) {
    // All values differ, so two accessors that read each other's member would change the order in
    // the results below. The upgrade texts differ from the plain ones by their capitals.
    const auto& roles = given<RoleInfo>(R"({
        "10001": {"level": {"1": {"goldPgb": 1, "scorePgb": 2, "magnetPgb": 3, "shieldPgb": 4}}},
        "string": {"goldStr": "a", "scoreStr": "b", "magnetStr": "c", "shieldStr": "d",
                   "goldUpgradeStr": "A", "scoreUpgradeStr": "B", "magnetUpgradeStr": "C", "shieldUpgradeStr": "D"}})");
    EXPECT_THAT((std::array{roles.getGoldPgb(10001, 1), roles.getScorePgb(10001, 1), roles.getMagnetPgb(10001, 1),
                            roles.getShieldPgb(10001, 1)}),
                ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(roles.getGoldStr() + roles.getScoreStr() + roles.getMagnetStr() + roles.getShieldStr(), "abcd");
    EXPECT_EQ(roles.getGoldUpgradeStr() + roles.getScoreUpgradeStr() + roles.getMagnetUpgradeStr() +
                  roles.getShieldUpgradeStr(),
              "ABCD");
}

TEST_F(ConfigTables, TheTablesThatNoScreenReadsWorkToo) {
    // The introductions share the top level with the level entries, so "roleIntroduce" sits beside
    // "2". Levels are asked for by text here, introductions by number.
    const auto& levels = given<RoleLevelInfo>(R"({"roleIntroduce": {"1": "Pip"}, "2": {"effect": "bouncy",
        "uplevel_cost_coin": 10, "upgrade_cost_coin": 20, "coin_add_extra": 1, "score_add_extra": 2,
        "magnet_time": 3, "ship_time": 4, "helicopter_time": 5, "shield_time": 6}})");
    EXPECT_EQ(levels.getEffect("2") + levels.getRoleIntroduce(1), "bouncyPip");
    EXPECT_THAT((std::array{levels.getLvUpCost("2"), levels.getUpgradeCost("2")}), ElementsAre(10, 20));
    EXPECT_THAT((std::array{levels.getCoinExtra("2"), levels.getScoreExtra("2"), levels.getMagnetTime("2"),
                            levels.getShipTime("2"), levels.getHelicopterTime("2"), levels.getShieldTime("2")}),
                ElementsAre(1, 2, 3, 4, 5, 6));

    // The key "1" occurs twice: at the top for tips and inside "message" for messages.
    const auto& tips = given<TipsInfo>(R"({"1": "Jump", "message": {"1": "Hello"}})");
    EXPECT_EQ(tips.getTips(1) + tips.getMessage("1"), "JumpHello");

    // No getter is called: loading the table is enough to log its entries, one per line.
    given<VIPBook>(R"({"1": "one", "2": "two"})");
    EXPECT_EQ(logged(), "1:one\n2:two\n");
    // Dropped by hand, so that this instance does not stay loaded for whatever runs next.
    VIPBook::destroyInstance();
}

}  // namespace
