/*
 * Covers the task panel, the activity chests and the login gifts, mostly with tables that pair a
 * reply or player state with what must be drawn. A case scripts its reply, opens the screen,
 * compares and closes it again, so that the next one starts from a fresh screen. Other tests
 * refuse a claim, delay its answer or lose the first list, and check that the player data and the
 * menu still end up right.
 */
#include "model/PlayerEvents.h"
#include "tests/Classes/view/home/FeatureScreenTest.h"
#include "tool/QelFormat.h"
#include "view/home/common/ItemShowLayer.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/rewards/LoginGiftLayer.h"
#include "view/home/rewards/RewardEvents.h"
#include "view/home/rewards/RewardLayer.h"
#include "view/home/rewards/TaskLayer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using TaskLayerTest = FeatureScreenTest;
using RewardLayerTest = FeatureScreenTest;
using LoginGiftLayerTest = FeatureScreenTest;

TEST_F(TaskLayerTest, ShowsTheSeriesAndTheProgress) {
    // Progress is capped at the demand: 7 of 5 shows as 5/5 and 100 percent. Fractions are cut, so
    // 4 of 6 gives 66. A demand of 0 gives 0 percent and no claim, although the current count
    // exceeds it. The place in the series is not simply the tasknum, as task 104 has tasknum 1 but
    // stands fourth of eleven.
    const struct {
        const char* reply;
        const char* place;
        const char* progress;
        float percent;
        bool claimable;
    } cases[] = {
        {"id: 5 tasknum: 3 current: 7 demand: 5", "(3/5)", "5/5", 100, true},
        {"id: 104 tasknum: 1 current: 4 demand: 6", "(4/11)", "4/6", 66, false},
        {"id: 1 tasknum: 1 current: 2 demand: 0", "(1/5)", "0/0", 0, false},
        {"tasknum: 0", "(not shown)", "(not shown)", 0, false},
    };
    for (const auto& task : cases) {
        SCOPED_TRACE(task.reply);
        peer.reply("MyTask", task.reply);
        const auto panel = open<TaskLayer>();
        shot(QelFormat("task_%d", player().getCurTaskId()));
        EXPECT_EQ(textOf("m_taskNumLabA"), task.place);
        EXPECT_EQ(textOf("m_progressLab"), task.progress);
        EXPECT_EQ(panel->find<LoadingBar>("m_progressPgb")->getPercent(), task.percent);
        EXPECT_EQ(shown("m_ensureBtn")->isTouchable(), task.claimable);
        // A current task id of 0, as left by the reply without an id, means that no task remains,
        // and the tip takes the place of the figures.
        EXPECT_EQ(shown("m_allCompeleTips") != nullptr, player().getCurTaskId() == 0);
        panel->close();
    }
}

TEST_F(TaskLayerTest, ARefusalChangesNothingAndALateRewardStillReachesTheMenu) {
    // One claimable task is noted beforehand, so the test can tell a refusal, which keeps the 1,
    // from a reward, which clears it.
    player().setTaskState(1);
    watch({player_event::kTaskCount});
    peer.reply("MyTask", "id: 4 tasknum: 1 current: 2 demand: 2");
    peer.reply("GetTask", "msgtype: 1");
    open<TaskLayer>();
    press("m_ensureBtn");
    settle();
    EXPECT_EQ(textOf("m_progressLab"), "2/2");
    EXPECT_EQ(player().getTaskState(), 1);

    // The answer brings the next task at progress 0, so nothing is left to claim. Its event is the
    // only one expected in the whole test, which shows that opening and refusal posted none.
    pressAndWaitInVain("m_ensureBtn", "GetTask", "id: 5 tasknum: 2 current: 0 coin: 800");
    press("m_closeBtn");
    deliverLateReply();
    EXPECT_EQ(player().getTaskState(), 0);
    EXPECT_EQ(coinsOnBar(), "800");
    EXPECT_THAT(posted, ElementsAre(player_event::kTaskCount));
}

TEST_F(TaskLayerTest, OnlyTheTutorialsClaimAsksForALostListOfTasksAgain) {
    // Its hint lets nothing but the claim button be pressed, and that waits for the list.
    for (const int guideId : {guide::kTask1Claim, guide::kFinished}) {
        SCOPED_TRACE(guideId);
        player().setGuidID(guideId);
        peer.answer("MyTask", {.body = "", .status = 500});
        // Requests of the earlier pass stay on record, so the difference is what counts: above one
        // means that the lost list was asked for again.
        const size_t before = requests("MyTask").size();
        const auto panel = open<TaskLayer>();
        wait(kPastAGiveUp);
        peer.reply("MyTask", "id: 4 tasknum: 1 current: 2 demand: 2");
        wait(kPastAGiveUp);
        settle();
        const bool inTutorial = guideId != guide::kFinished;
        EXPECT_EQ(requests("MyTask").size() - before > 1, inTutorial);
        // The second reply holds a finished task, 2 of 2. The button can be pressed only if that
        // reply was fetched, so it tells whether the retry worked.
        EXPECT_EQ(shown("m_ensureBtn")->isTouchable(), inTutorial);
        // The tutorial's overlay is removed before the panel whose button it points at is closed,
        // and the wait keeps late exchanges out of the next pass.
        GuideNodeLayer::dismiss();
        panel->close();
        wait(kPastAGiveUp);
    }
}

TEST_F(TaskLayerTest, TheRefreshEventShowsWhatThePlayerNowHolds) {
    peer.reply("MyTask", "id: 4 tasknum: 1 current: 1 demand: 2");
    open<TaskLayer>();
    EXPECT_EQ(textOf("m_progressLab"), "1/2");
    // No reply is involved here: the progress is changed in the player data alone, and the event
    // makes the open panel read it again.
    player().setTaskCurrent(2);
    engine::Events::post(reward_event::kTaskInfo);
    EXPECT_EQ(textOf("m_progressLab"), "2/2");
    EXPECT_TRUE(shown("m_ensureBtn")->isTouchable());
}

TEST_F(RewardLayerTest, ChoosesTheFirstClosedChestAndShowsWhatCanBeClaimed) {
    // The chests need 20, 40, 60, 80 and 100 points. With 45 points and two taken, the 60 chest is
    // chosen but not yet claimable. With 60 points and the first and third taken, the choice falls
    // on 40, which is ready. With all taken the last one stays on show, and an empty state marks
    // none at all, even at 100 points. The flags may come with or without commas.
    const struct {
        const char* reply;
        const char* panel;
        const char* pictures;  // of the five chests: Claimed, Ready, or as in the layout
        bool claimable;
        bool claimed;
    } cases[] = {
        {"activesum: 45 activeget: '11000'", "m_reward60Pal", "CC---", false, false},
        {"activesum: 60 activeget: '1,0,1,0,0'", "m_reward40Pal", "CRC--", true, false},
        {"activesum: 130 activeget: '11111'", "m_reward100Pal", "CCCCC", false, true},
        {"activesum: 100 activeget: ''", nullptr, "-----", false, false},
    };
    for (const auto& day : cases) {
        SCOPED_TRACE(day.reply);
        peer.reply("MyActive", day.reply);
        const auto screen = open<RewardLayer>();
        shot(QelFormat("chests_%d", player().getActiveSum()));
        std::string pictures;
        for (const char* chest : {"m_chestBtn", "m_chest2Btn", "m_chest3Btn", "m_chest4Btn", "m_chest5Btn"}) {
            // The state is read from the end of the picture's file name, so renaming those
            // pictures changes the result of this test.
            const std::string& name = shown<Button>(chest)->getPictureName();
            pictures += name.ends_with("get_01.png") ? 'C' : name.ends_with("yes_01.png") ? 'R' : '-';
        }
        EXPECT_EQ(pictures, day.pictures);
        // A null panel means that the case expects nothing about the choice.
        EXPECT_TRUE(!day.panel || shown(day.panel));
        // The get button may be hidden, in which case shown gives null; the first operand keeps it
        // from being dereferenced.
        EXPECT_EQ(shown("m_getBtn") && shown("m_getBtn")->isTouchable(), day.claimable);
        EXPECT_EQ(shown("m_getedImg") != nullptr, day.claimed);
        screen->close();
    }
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(RewardLayerTest, ListsFinishedActivitiesLastAndAnUnknownOneOnlyCloses) {
    // Activity 99 is unknown and shows a demand of 0. It still counts as unfinished at 4/0 and
    // stands before the two rows at 1/1. The unfinished rows do not keep the reply's order, as
    // activity 2 comes last here but is listed first.
    peer.reply("MyActive", R"(activelist {id: 6 current: 2} activelist {id: 1 current: 1} activelist {id: 99 current: 4}
                          activelist {id: 0 current: 1} activelist {id: 2 current: 0})");
    open<RewardLayer>();
    std::vector<std::string> progress;
    const auto rows = shown<ListView>("m_shopMailListLvp")->getItems();
    for (Widget* row : rows) progress.push_back(row->find<TextWidget>("compeleTimesLab")->getText());
    // A fatal check, because the tap below picks the third row by index, which is the unknown
    // activity.
    ASSERT_THAT(progress, ElementsAre("0/1", "2/3", "4/0", "1/1", "1/1"));
    tap(rows[2]->find("correlationLayerBtn"));
    EXPECT_EQ(count<ScreenLayer>(), 0);
}

TEST_F(RewardLayerTest, TheMailRowShowsTheMailThatThePlayerHoldsAndAsksForNone) {
    // The player holds one mail while the server would offer two, so the label's "1" proves which
    // source was used.
    player().getSystemMailList().push_back(MailListItem::create());
    player().getSystemMailList().back()->itemType = asset::kCoin;
    peer.reply("Mail", "systemmail {mailid: 1 itemtype: 102} systemmail {mailid: 2 itemtype: 102}");
    peer.reply("MyActive", "activelist {id: 1 current: 0}");
    open<RewardLayer>();
    press("correlationLayerBtn");
    finishExchanges();
    EXPECT_TRUE(requests("Mail").empty());
    EXPECT_EQ(textOf("m_systemMailNumLab"), "1");
}

TEST_F(RewardLayerTest, ALateClaimShowsTheChestThatWasAskedFor) {
    peer.reply("MyActive", "activesum: 40 activeget: '00000'");
    open<RewardLayer>();
    // Chest 1 is asked for and chest 4 is pressed before the answer. The pop-up must show the
    // first chest's prize, and the choice then moves to the 40 chest, the next one open, instead
    // of staying on chest 4.
    pressAndWaitInVain("m_getBtn", "GetActive", "activesum: 40 activeget: '10000' coin: 9");
    press("m_chest4Btn");
    deliverLateReply();
    EXPECT_EQ(textOf("m_getItemNumLabA"), "1500");
    EXPECT_EQ(coinsOnBar(), "9");
    EXPECT_TRUE(shown("m_reward40Pal"));
}

TEST_F(LoginGiftLayerTest, MarksTheDaysTakenAndToday) {
    // Days before the current login are taken, so 4 logins give three taken and the fourth as
    // today. The eighth gift depends on the weekend flag, but not early on: with 1 login it stays
    // unmarked despite the flag, and with 7 both the seventh and eighth are today's. At 8 logins
    // the seventh is neither taken nor today's.
    const struct {
        int logins;
        int weekend;
        const char* marks;  // x is taken, T is today
    } cases[] = {{0, 1, "--------"}, {1, 1, "T-------"}, {4, 0, "xxxT----"},
                 {7, 1, "xxxxxxTT"}, {8, 0, "xxxxxx--"}, {8, 1, "xxxxxx-T"}};
    for (const auto& week : cases) {
        player().setTswkLogin(week.logins);
        player().setWeekendLogin(week.weekend);
        open<LoginGiftLayer>();
        shot(QelFormat("login_gift_%d", week.logins));
        std::string marks;
        for (int day = 1; day <= 8; ++day) {
            Widget* gift = shown(QelFormat("m_day%dImg", day));
            // Today's mark is looked at first, so a gift showing both marks would be read as
            // today's.
            marks += gift->find("todayImg")->isVisible() ? 'T' : gift->find("todayChooseImg")->isVisible() ? 'x' : '-';
        }
        EXPECT_EQ(marks, week.marks);
        press("m_getBtn");
        // The get button has to close the layer. Stopping here keeps later cases from reading the
        // marks of a layer left beneath.
        ASSERT_EQ(count<LoginGiftLayer>(), 0);
    }
    EXPECT_EQ(reportedMissing(), "");
}

}  // namespace
