/*
 * Checks how the level book turns dash-separated code lists into set names, and how sets are built
 * from layout entries. Each getLadder call moves through the list of the current mode and may
 * change the battle() record on the way, so the order of calls matters throughout. The main climb
 * draws on list 102, while special modes, bosses, races and the tutorial have lists of their own.
 * An exhausted list gives one empty name and then starts again. The later tests go through
 * LevelHelper and ladders() to cover hints, damaged files and preloading.
 */
#include "view/battle/world/LevelBook.h"

#include <set>

#include "engine/platform/Files.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/LevelHelper.h"
#include "view/battle/world/SpineLadder.h"
#include "view/home/common/TextFloatLabelLayer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LevelBookTest : public WorldFixture {
protected:
    // There is one shared book, so a position moved by one call is seen by the next, whichever
    // helper makes it.
    static LevelBook& book() { return *LevelBook::getInstance(); }

    /// Opens a battle, then winds the book back to the start of the run.
    void openIn(int mode) {
        openBattle();
        // Opening a battle has already fetched sets. Without this rewind the first getLadder would
        // return a code from further down the list.
        LevelHelper::getInstance()->initLevelBook();
        battle().setGameMod(mode);
        battle().setBossLevel(0);
    }

    // Names come back in fetch order, including the empty one at the end of a list. Taking them
    // also carries out the command codes passed on the way.
    static std::vector<std::string> take(int count) {
        std::vector<std::string> names;
        while (count-- > 0) names.push_back(book().getLadder());
        return names;
    }

    // Fills the eight lists a random choice can fall on, such as 103071 to 103078 for key 10307,
    // so the result is the same whichever is drawn.
    void setAllVariants(const std::string& key, const std::string& codes) {
        for (int variant = 1; variant <= 8; ++variant) setCodes(key + std::to_string(variant), codes);
    }
};

TEST_F(LevelBookTest, CommandCodesActAndGiveWayToTheNextSet) {
    setCodes("102", "ZZ108011-A01-Q2-M01-B01-Q7-x1");
    openIn(gamemode::kClimb);
    // A reference to a running counter, so it must be obtained before the first event but can be
    // read at the end.
    const int& refreshes = countEvents(battleevent::kBgRefresh);
    battle().setResultScore(700);

    EXPECT_EQ(book().getLadder(), "A01");
    EXPECT_EQ(battle().getPedalIndex(), "108011");
    // getLadderName shows the raw next code without moving on or acting on it, hence Q2 and not
    // B01.
    EXPECT_EQ(book().getLadderName(), "Q2");
    // Two commands are passed in this one call: Q2 and M01 take effect and the first real set
    // after them is returned.
    EXPECT_EQ(book().getLadder(), "B01");
    EXPECT_EQ(battle().getSceneBgMode(), 2);
    EXPECT_EQ(battle().getBossLevel(), 2);
    EXPECT_EQ(battle().getResultLevelScore1(), 700);
    EXPECT_EQ(book().getLadder(), "x1");
    EXPECT_EQ(battle().getSceneBgMode(), 1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(book().getLadderName(), "none");
    // After the empty name the list begins anew, and ZZ108011 is skipped over again on the way to
    // A01.
    EXPECT_THAT(take(2), ElementsAre("", "A01"));
}

// The code r0105 leads to one of the lists 102051 to 102058. Its codes are returned as they are,
// so Q2 arrives as a name here, although in the main list it is a command.
TEST_F(LevelBookTest, ARandomRunComesFromOneOfEightListsAndIsNotInterpreted) {
    setCodes("102", "r0105-after");
    for (int variant = 1; variant <= 8; ++variant) {
        setCodes("10205" + std::to_string(variant), "v" + std::to_string(variant) + "-Q2");
    }
    openIn(gamemode::kClimb);
    std::set<std::string> firsts;
    // With eight equally likely lists, a hundred rounds miss one of them about once in 80,000
    // runs. Each round ends on the empty name, so the next starts at the first code again.
    for (int round = 0; round < 100; ++round) {
        firsts.insert(book().getLadder());
        ASSERT_THAT(take(3), ElementsAre("Q2", "after", ""));
    }
    EXPECT_EQ(firsts.size(), 8u);
}

TEST_F(LevelBookTest, ASpecialModeLastsAsLongAsItsList) {
    setCodes("102", "x07-yan-z09");
    setAllVariants("10307", "wall1-wall2");
    setAllVariants("10401", "rain");
    setAllVariants("10500", "gold");
    openIn(gamemode::kClimb);

    // The result is not needed. The call moves past x07, whose 07 reappears in key 10307, the list
    // the wall mode reads next.
    book().getLadder();
    battle().setGameMod(gamemode::kWall);
    EXPECT_THAT(take(3), ElementsAre("wall1", "wall2", ""));
    battle().setGameMod(gamemode::kMissile);
    book().setBulleLadder();
    EXPECT_THAT(battle().getPedalIndex(), testing::StartsWith("10401"));
    EXPECT_THAT(take(2), ElementsAre("rain", ""));
    battle().setGameMod(gamemode::kReward);
    EXPECT_THAT(take(2), ElementsAre("gold", ""));
    battle().setGameMod(gamemode::kClimb);
    // The special modes must not have moved the main list, which resumes right after x07.
    EXPECT_EQ(book().getLadder(), "yan");
}

// S011 switches to boss mode and to list 108011. When that list is used up, the main one goes on
// with M01.
TEST_F(LevelBookTest, AnEndlessBossDrawsOnItsOwnListAndCountsItsSets) {
    setCodes("102", "S011-M01-QQ-M02-after");
    setCodes("108011", "b1-b2");
    openIn(gamemode::kClimb);
    EXPECT_THAT(take(3), ElementsAre("b1", "b2", "M01"));
    EXPECT_EQ(battle().getGameMod(), gamemode::kBoss);
    EXPECT_EQ(battle().getPedalIndex(), "108011");
    // Two, although three names were taken: b1 and b2 count, M01 does not.
    EXPECT_EQ(battle().getBossPedalIndex(), 2);
    // QQ and M02 are passed over in this call, which also brings the mode back to climbing.
    EXPECT_EQ(book().getLadder(), "after");
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
}

TEST_F(LevelBookTest, AStageKeepsItsBossSetsAndNamesItsOwnSpecialList) {
    setStage();
    setCodes("2001", "floor-empty-WW104001-S01-M01");
    setCodes("104001", "rain");
    // The book is deliberately not rewound: opening has consumed floor, empty and WW104001, and
    // the last of these selects the missile list. Unlike in the endless climb, S01 and M01 then
    // come out as ordinary set names.
    openBattle();
    battle().setGameMod(gamemode::kMissile);
    EXPECT_THAT(take(2), ElementsAre("rain", ""));
    battle().setGameMod(gamemode::kClimb);
    EXPECT_THAT(take(2), ElementsAre("S01", "M01"));
}

TEST_F(LevelBookTest, ChaptersRacesAndTheTutorialStartWhereTheyShould) {
    setCodes("102", "A1-B1-x-C1-C2");
    setCodes("60001", "G001-G002Y3-END");
    for (int level = 109001; level <= 109009; ++level) setCodes(std::to_string(level), "p" + std::to_string(level));
    // Set before openIn, whose rewind picks the starting point: level 3 skips A1, B1 and x.
    battle().setLadderLevel(3);
    openIn(gamemode::kClimb);
    EXPECT_EQ(book().getLadder(), "C1");

    battle().setBattleMod(battlemode::kPvp);
    battle().setEnemyLevel(109004);
    book().setInifityLaddy();
    EXPECT_EQ(book().getLadder(), "p109004");
    // Without an enemy level the race takes any one of the nine lists.
    battle().setEnemyLevel(0);
    book().setInifityLaddy();
    EXPECT_THAT(book().getLadder(), testing::MatchesRegex("p10900[1-9]"));
    battle().setGameMod(gamemode::kWall);
    EXPECT_EQ(book().getLadder(), "");

    battle().setGameMod(gamemode::kClimb);
    // The battle mode is still the race, so this also shows that the tutorial takes precedence
    // over it.
    battle().setIsGuideRunning(true);
    EXPECT_EQ(book().getLadder(), "G001");
    EXPECT_EQ(book().getGuideLedder(), "G002Y3");
    // The Y3 flag is stripped from the returned name, END gives the empty name, and the list then
    // restarts.
    EXPECT_THAT(take(3), ElementsAre("G002", "", "G001"));
}

TEST_F(LevelBookTest, ShortCodesAndMissingListsGiveNoSet) {
    setCodes("102", "r-S-Q-");
    openIn(gamemode::kClimb);
    for (int mode = gamemode::kClimb; mode <= gamemode::kBoss; ++mode) {
        for (int index = 0; index < 5; ++index) {
            // The position is set anew for every mode and also runs beyond the four parts of the
            // list, so neither a code without its number nor an index past the end may yield a
            // name.
            book().setModInifity(index);
            battle().setGameMod(mode);
            book().setBulleLadder();
            EXPECT_EQ(book().getLadder(), "") << mode << " at " << index;
        }
    }
}

TEST_F(LevelBookTest, AFlaggedSetShowsItsHintsUntilThePlayerIsPastThem) {
    setCodes("102", "A012Y5-A012Y5-A012Y5");
    setLadderSet("A012", {kFloor});
    setLadderSet("A012Y5", {kFloor, {"guideLab_magnet", 300, 300}});
    openIn(gamemode::kClimb);
    const int& announced = countEvents(battleevent::kHpPedal);
    // The columns are the guide step before, the step after, and the number of children. Y5 stands
    // for step 105: at 100 or 105 the flagged layout with its hint is built, at 106 the plain one
    // with the floor alone.
    for (const auto& [before, after, children] : {std::array{100, 105, 2}, {105, 105, 2}, {106, 106, 1}}) {
        player().setGuidID(before);
        EXPECT_EQ(std::ssize(LevelHelper::getInstance()->getLadderSet(0)->getChildren()), children);
        EXPECT_EQ(player().getGuidID(), after);
    }
    // The list is used up, so there is no set, and the event count stays at three.
    EXPECT_FALSE(LevelHelper::getInstance()->getLadderSet(0));
    EXPECT_EQ(announced, 3);
}

TEST_F(LevelBookTest, EntriesBecomeSizedTaggedAndPlacedObjects) {
    struct Case {
        const char* set;
        const char* path;
        int tag;
        Vec2 position;
        bool visible = true;
    };
    // Positions are the layout corner plus half the object's size: the gold is 45 wide and high,
    // so (100, 200) becomes (122.5, 222.5). The last two rows differ only in the set's name, and
    // SS alone hides its object.
    const Case cases[] = {
        {"a1", "LadderHide_Medium1__4", 1014, {160, 212}},
        {"a2", "LadderMoveLandscape_Medium__2", 1024, {160, 212}},
        {"a3", "LadderNormal_Medium_Friends", 1003, {160, 212}},
        {"a4", "PropGold", 102008, {122.5f, 222.5f}},
        {"a5", "PropTiltspring24", 1106, {150, 250}},
        {"a6", "MonsterPiranhaNormal", 3018, {132, 228}},
        {"a7", "PropThornball__1", 3009, {125, 225}},
        {"SS", "PropThornball__1", 3009, {125, 225}, false},
    };
    for (const Case& c : cases) setLadderSet(c.set, {{"NoSuchThing", 1, 1}, {c.path, 100, 200}});
    openBattle();
    battle().setSceneBgMode(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto set = book().getCCBILadder(c.set);
        // One child, not two: the unknown entry is dropped without spoiling the rest of the set.
        ASSERT_EQ(set->getChildren().size(), 1u);
        const Node* object = set->getChildren().front();
        EXPECT_EQ(object->getTag(), c.tag);
        EXPECT_EQ(object->getPosition(), c.position);
        EXPECT_EQ(object->isVisible(), c.visible);
    }
    // The digit before the double underscore follows the background mode, which is 2 here; the
    // variant after it is kept.
    EXPECT_EQ(book().refreshPathName("LadderBroken_Medium1__2"), "LadderBroken_Medium2__2");
    EXPECT_FALSE(book().getCCBILadder("unknown"));
    EXPECT_FALSE(SpineLadder::getInstance()->getData("LadderNormal_long4"));
}

TEST_F(LevelBookTest, BuildingASetReadsNoFile) {
    setLadderSet("empty", {{"LadderNormal_Medium_Friends", 300, 100}, {"guideLab_LadderBroken", 300, 300}});
    startRun();
    // Emptied so that a skeleton needed while building cannot quietly come from the cache.
    SkeletonData::purgeCache();
    const std::string root = Files::root();
    Files::setRoot(folder().path());
    const std::string missingBefore = reportedMissing();
    ladders().friendPassed();
    const auto set = ladders().getLadderSetHelper();
    // Restored before any expectation, so that everything after the build finds its files again.
    Files::setRoot(root);

    EXPECT_EQ(set->getChildren().size(), 3u);
    EXPECT_EQ(allTagged(set, tag::kFriendMarker).size(), 1u);
    EXPECT_EQ(reportedMissing(), missingBefore);
}

TEST_F(LevelBookTest, DamagedFilesLeaveAnEmptyWorldThatStillRuns) {
    // Called once, outside the loop, and nothing in the loop restores a file it has damaged.
    useShippedCourses();
    for (const char* file : {"yh.json", "ladder.json", "LEVEL_BOOK.json"}) {
        SCOPED_TRACE(file);
        writeResource(file, "{\"102\": [");
        // A label left over from the previous pass would satisfy the check below, so each pass
        // starts without one.
        TextFloatLabelLayer::destroyInstance();
        book().readLadderJson();
        EXPECT_TRUE(TextFloatLabelLayer::getInstance()->isShow());
        startRun();
        scroll(2000);
        BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 300});
        wait(1);
        EXPECT_THAT(allTagged(&ladders(), tag::kBombCoin), testing::IsEmpty());
    }
    EXPECT_FALSE(ladders().getLadderSet1());
}

TEST_F(LevelBookTest, ListsAndSetsCanBeHadOutOfTurn) {
    setCodes("102", "0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-boss");
    setCodes("777", "a-b");
    openIn(gamemode::kClimb);
    EXPECT_EQ(book().getLevelConfig(777), "a-b-");
    EXPECT_EQ(SpineLadder::getInstance()->getSpineTag("PropTiltspring24"), tag::kSpringLeftDown);
    // Moves the main list to its seventeenth code. The preloading calls below must leave it there,
    // which the final getLadder proves.
    book().setBoss();

    LevelHelper& helper = *LevelHelper::getInstance();
    helper.loadCCBI();
    helper.loadLadderSet("floor");
    helper.loadLadderSet("nowhere");
    helper.immediateReload();
    helper.chooseInfiniteLevel();
    helper.chooseRewardLevel(3);
    helper.freeResource();
    helper.reset();
    EXPECT_THAT(logged(), testing::HasSubstr("there is no nowhere"));
    EXPECT_THAT(logged(), testing::HasSubstr("void LevelHelper::chooseRewardLevel(int level)"));
    EXPECT_THAT(logged(), testing::Not(testing::HasSubstr("there is no floor")));
    EXPECT_EQ(book().getLadder(), "boss") << "preloading leaves the main list where it is";
}

}  // namespace
