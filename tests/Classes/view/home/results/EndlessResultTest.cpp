/*
 * Plays the end of an endless run and follows what comes after it: the report, the spent items,
 * the records, an unlocked role, the rank change and the crown. A test fills the battle and player
 * data, finishRun shows the result screen and lets the reply arrive, and the test then reads
 * labels and player data. That data outlives a run, so each table row sets the values it depends
 * on. The friend request popup and the plain stage panel, which is fed through BattleData, are
 * tested on their own.
 */
#include "GameEnd_Req.pb.h"
#include "model/BattleData.h"
#include "tests/Classes/network/HubTest.h"
#include "tools/play/SceneQuery.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/results/EndlessGameOverLayer.h"
#include "view/home/results/LevelGameOver.h"
#include "view/home/results/RankChangeLayer.h"
#include "view/home/results/RecommendFriendLayer.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

class EndlessResultTest : public HubTest {
protected:
    struct Row {
        std::string name;
        int score;
        // An entry with type 1 does not count as passed: a run of 500 beats a score of 200 in the
        // table below, yet no rank screen appears.
        int scoreType = 0;
    };

    EndlessResultTest() {
        player().setUserName("me");
        // The last tutorial step is 90 and ends on 91, so the runs here are not led by the
        // tutorial.
        player().setGuidID(91);
        // Starts without roles, so that finding the second one later proves that a run unlocked
        // it.
        player().getRoleList().clear();
        setRanking({});
        // Message type 1 is also what refuses a friend request below. The records of an endless
        // run are written on the device all the same.
        peer.reply("GameEnd", R"(msgtype: 1 msginfo: "Settled on the device only")");
    }

    // Replaces the whole list and keeps the given order, so a test writes its rows from the
    // highest score down.
    static void setRanking(const std::vector<Row>& rows) {
        player().getFriendRankList().clear();
        for (const Row& row : rows) {
            const auto item = FriendListItem::create();
            item->userName = item->nickname = row.name;
            item->weekScore = row.score;
            item->scoreType = row.scoreType;
            player().getFriendRankList().push_back(item);
        }
    }
    static void setBests(int allTime, int week) {
        player().setHistoryScore(allTime);
        player().setTswScore(week);
    }
    /// Shows the result of a run with that total, on a clean scene, and lets the server answer.
    void finishRun(int total) {
        // Popups of an earlier run are cleared and the scene is replaced, so that lookups by name
        // cannot find an old screen.
        MyUIHelper::clearAll();
        enter(Scene::create());
        // Set before the layer is created, because the layer shows and reports this total.
        battle().setResultTotal(total);
        scene().addChild(EndlessGameOverLayer::create());
        finishExchanges();
        wait(0.5f);
    }
    void pressContinue() { press("m_continueBtn"); }
};

TEST_F(EndlessResultTest, ReportsTheRunAndCountsItUp) {
    battle().setResultScore(48000);
    battle().setResultHeight(812);
    battle().setResultGold(1350);
    battle().setAddScore(0.125f);
    battle().setBossLevel(2);
    battle().setResourrectionBuy(1);
    battle().setSpropDieSprite(0);
    // Just the first chapter has figures, so the report carries zeros for the other three and the
    // dream score keeps its 77.
    battle().setResultLevelScore1(30000);
    battle().setResultLevelHeight1(500);
    player().setScoreDream(77);
    // With no random item and no item 6, item 3 has to pay for the last dash and goes from 2 to 1.
    player().setRandomItemId(0);
    player().setItem6Num(0);
    player().setItem3Num(2);
    setBests(0, 0);
    finishRun(54000);

    protodoc::GameEnd_Req report;
    // Reads the body of the latest request, so nothing else may be sent after the report.
    ASSERT_TRUE(report.ParseFromString(peer.asked().back().body));
    EXPECT_THAT((std::array{report.stagenow(), report.getcoin(), report.score(), report.chapter(), report.high()}),
                testing::ElementsAre(-1, 1350, 54000, 2, 812));
    EXPECT_EQ(report.prescore() + " " + report.preheight(), "30000,0,0,0 500,0,0,0");
    EXPECT_EQ(report.revive(), 1);
    EXPECT_EQ(report.deathitem(), 1);
    EXPECT_EQ(player().getItem3Num(), 1);
    EXPECT_EQ(player().getScoreHard(), 30000);
    EXPECT_EQ(player().getScoreDream(), 77) << "this run did not reach that chapter";

    // The score is still counting up at this moment; the tap ends the count and puts the final
    // figures in place.
    EXPECT_NE(textOf("m_scoreLabA"), "54000");
    tap(Vec2(320, 450));
    EXPECT_EQ(textOf("m_scoreLabA") + " " + textOf("m_nowHighLabA") + " " + textOf("m_scorePlusNumLab"),
              "54000 812 12.5%");
    wait(3);
    shot("endless_result");
}

TEST_F(EndlessResultTest, ALastDashCostsTheBestItemThatGivesOne) {
    using Held = std::array<int, 3>;  // the random item, then the counts of items 6 and 3
    // Random item 12 pays first and is used up. Item 13 gives no dash, so item 6 pays and item 3
    // is kept. With nothing held the counts stay at 0 and do not go below. Slot -1 means that no
    // dash was used, so even item 10 stays.
    const struct {
        int slot;
        Held before, after;
    } cases[] = {{0, {12, 1, 1}, {0, 1, 1}},
                 {0, {13, 1, 1}, {13, 0, 1}},
                 {0, {0, 0, 0}, {0, 0, 0}},
                 {-1, {10, 1, 1}, {10, 1, 1}}};
    for (const auto& run : cases) {
        battle().setSpropDieSprite(run.slot);
        player().setRandomItemId(run.before[0]);
        player().setItem6Num(run.before[1]);
        player().setItem3Num(run.before[2]);
        finishRun(0);
        EXPECT_EQ((Held{player().getRandomItemId(), player().getItem6Num(), player().getItem3Num()}), run.after);
    }
}

TEST_F(EndlessResultTest, ARefusedFriendRequestLeavesThePopupOpen) {
    peer.reply("FriendApply", "msgtype: 1");
    player().setRecommendUsername("bob");
    scene().addChild(RecommendFriendLayer::create());
    wait(0.5f);
    tap(play::findShown("m_ensureBtn"));
    finishExchanges();
    EXPECT_THAT(logged(), testing::HasSubstr("[FriendApply]"));
    ASSERT_TRUE(play::findShown("m_cancleBtn"));
    // The cancel button is still there after the refusal, and pressing it is what closes the
    // popup.
    tap(play::findShown("m_cancleBtn"));
    EXPECT_FALSE(play::findShown("m_cancleBtn"));
}

TEST_F(EndlessResultTest, RecordsAndTheSecondRole) {
    // Equalling both bests earns no seal. Reaching 900 over a week of 100 beats the week alone and
    // gives newrecord2, while a total above the all-time best gives newrecord and raises both.
    const struct {
        int allTime, week, total;
        const char* seal;
        int allTimeAfter, weekAfter;
        bool unlocks;
    } cases[] = {
        {900, 900, 900, "", 900, 900, false},
        {900, 100, 900, "newrecord2", 900, 900, false},
        {900, 100, 399999, "newrecord", 399999, 399999, false},
        {400000, 100, 500000, "newrecord", 500000, 500000, false},
        {399999, 100, 400000, "newrecord", 400000, 400000, true},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.total);
        setBests(run.allTime, run.week);
        finishRun(run.total);
        const auto& seals = play::findShown("m_spine")->getChildren();
        EXPECT_EQ(seals.empty() ? "" : seals.front()->getName(), run.seal);
        EXPECT_EQ(player().getHistoryScore(), run.allTimeAfter);
        EXPECT_EQ(player().getTswScore(), run.weekAfter);
        EXPECT_EQ(player().findRole(role::kSecond) != nullptr, run.unlocks);
    }
}

TEST_F(EndlessResultTest, ContinueLeadsThroughTheRankChangeAndTheCrown) {
    // A run of 500 ties with the friend who has 500 and does not pass them, so the player lands on
    // rank 3, which still earns a crown; rank 4 does not. A player already first sees no rank
    // screen, but gets the crown when the week's best was 0.
    const struct {
        std::vector<Row> ranking;
        int weekBest;
        const char* screens;
    } cases[] = {
        {{}, 0, ""},
        {{{"me", 0}, {"a", 0}}, 0, "crown"},
        {{{"me", 100}, {"a", 0}}, 100, ""},
        {{{"a", 900}, {"b", 500}, {"Tansy", 400}, {"me", 100}}, 100, "3 passes Tansy, crown"},
        {{{"a", 900}, {"b", 800}, {"c", 700}, {"d", 400}, {"e", 300}, {"me", 100}}, 100, "4 passes d, "},
        {{{"a", 200, 1}, {"me", 100}}, 100, ""},
    };
    for (const auto& run : cases) {
        setRanking(run.ranking);
        setBests(1000, run.weekBest);
        finishRun(500);
        pressContinue();
        std::string screens;
        // Each screen is optional, so the text is built from those that appear and records their
        // order as well.
        if (play::findShown("m_selfRankLabA")) {
            screens = textOf("m_selfRankLabA") + " passes " + textOf("m_friendInfoNameLab") + ", ";
            wait(1.1f);
            shot("endless_rank");
            pressContinue();
        }
        if (play::findShown("GetCrown")) {
            screens += "crown";
            wait(1.5f);
            shot("endless_crown");
            pressContinue();
        }
        EXPECT_EQ(screens, run.screens);
        EXPECT_FALSE(play::findShown("m_continueBtn"));
    }
}

TEST_F(EndlessResultTest, TheRankChangeFillsOnlyTheRowsThatExist) {
    setRanking({{"me", 500}});
    // The ranks point past the single row in the list, so the friend's label must stay empty.
    scene().addChild(RankChangeLayer::create(1, 0, 100));
    EXPECT_EQ(textOf("m_myInfoNameLab") + "|" + textOf("m_friendInfoNameLab"), "me|");
}

TEST_F(EndlessResultTest, TheLastTutorialStepEndsAlsoWithoutAnOverlay) {
    // No overlay is put up for step 90, so Continue has to move the id on by itself.
    player().setGuidID(90);
    finishRun(0);
    pressContinue();
    EXPECT_EQ(player().getGuidID(), 91);
}

TEST_F(EndlessResultTest, ThePlainStagePanelGivesStarsForTime) {
    // Ninety seconds still give three stars and 100 still give two, while 101 give one. Outcome 2
    // is a loss: no stars, and 0 coins although the gold is 25.
    const struct {
        int outcome, seconds, stars;
        const char* coins;
    } cases[] = {{1, 90, 3, "25"}, {1, 100, 2, "25"}, {1, 101, 1, "25"}, {2, 10, 0, "0"}};
    for (const auto& run : cases) {
        BattleData::getInstance()->setGameWin(run.outcome);
        BattleData::getInstance()->setPlayTime(run.seconds);
        BattleData::getInstance()->setGold(25);
        LevelGameOver* panel = scene().add(LevelGameOver::create());
        int stars = 0;
        for (const char* star : {"m_winStar1", "m_winStar2", "m_winStar3"}) {
            stars += panel->find<CheckBox>(star)->isChecked();
        }
        EXPECT_EQ(stars, run.stars);
        EXPECT_EQ(textOf("m_coinLabel"), run.coins);
        // Closed so that the next round's label lookup finds the new panel.
        panel->close();
    }
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(EndlessResultTest, ThePlainStagePanelTakesItsGiftAwayAndGoesHome) {
    BattleData::getInstance()->setGameWin(1);
    LevelGameOver* panel = scene().add(LevelGameOver::create());
    EXPECT_FALSE(isShown("m_rewardPal"));
    // The gift panel starts hidden, so it is shown by hand to give the button something to take
    // away.
    panel->find("m_rewardPal")->setVisible(true);
    press("m_rewardBtn");
    EXPECT_FALSE(isShown("m_rewardPal"));
    press("m_shareBtn");
    EXPECT_EQ(director().getNextScene(), nullptr) << "sharing does nothing";
    EXPECT_TRUE(panel->isRunning());
    // Unlike sharing, this schedules a scene change, which one step carries out.
    press("m_continueBtn");
    step();
    const auto* home = dynamic_cast<HomeScene*>(&scene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getHomeType(), HomeType::kPlain);
}

}  // namespace
