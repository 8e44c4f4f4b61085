/*
 * Runs the home menu inside its real scene: the data asked for on entry, the badges, the choice of
 * mode, the tutorial's resume point and the settings. A test prepares the player first and then
 * enters the scene, because the entry reads that state and may rewrite it. Later changes are made
 * in the player data and announced by an event, since the events carry a name and no values.
 */
#include "model/PlayerEvents.h"
#include "tests/Classes/view/home/shell/ShellTest.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/entry/HelpBattleLayer.h"
#include "view/home/entry/LevelModeLayer.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/shell/HomeScene.h"
#include "view/login/LoginScene.h"

using namespace engine;

namespace {

class MainLayerTest : public ShellTest {
protected:
    // The tutorial is set as finished so that its overlay does not block the buttons, and full
    // power leaves no recovery running. Tests about either one overwrite these values before they
    // enter.
    MainLayerTest() {
        player().setRoleId(role::kFirst);
        player().setLevel(1);
        player().setPower(asset::kFullPower);
        player().setGuidID(guide::kFinished);
    }

    // Builds a new scene on each call while the player data stays, so calling it again stands for
    // coming back to the menu.
    void goHome() {
        enter(HomeScene::create(HomeType::kPlain));
        settle();
    }
    void openModeChoice() {
        press("m_endlessModeBtn");
        step();
    }
    // The button itself must be on show, as the result of the lookup is used unchecked.
    bool hasBadge(const char* button) { return shown(button)->find("m_numBgImg")->isVisible(); }
};

TEST_F(MainLayerTest, OnlyTheFirstEntryAsksForFriendsAndRolesAndOnlyTheSecondGreets) {
    player().setFirstLoginRewardSwitch(true);
    // All three entries share one player and one record of requests. The totals of 1 after the
    // loop therefore mean that the second and third entry asked for nothing more.
    for (int entry = 1; entry <= 3; ++entry) {
        goHome();
        EXPECT_EQ(shown("m_tipLab") != nullptr, entry == 2);
    }
    EXPECT_EQ(requests("FriendRanklist").size(), 1u);
    EXPECT_EQ(requests("MyRoles").size(), 1u);
}

TEST_F(MainLayerTest, ThePowerCountdownRunsFromTheEntry) {
    // Power below the full amount is what makes the countdown run.
    player().setPower(2);
    player().setPowerTimestamp(kStartTime);
    player().setRecoverTime(100);
    goHome();
    // Read after the entry, because entering may already adjust the remaining time to the clock.
    // The wait of 3.5 seconds then covers three full ticks with half a second to spare.
    const int before = player().getRecoverTime();
    wait(3.5f);
    EXPECT_EQ(player().getRecoverTime(), before - 3);
}

TEST_F(MainLayerTest, BadgesFollowTheirEvents) {
    goHome();
    EXPECT_FALSE(hasBadge("m_mailBtn"));
    EXPECT_FALSE(hasBadge("m_taskBtn"));

    player().setMail(12);
    player().setTaskState(3);
    // The gold page's free draw is used up but the diamond one is not, so the store keeps its
    // badge. Once both counters are 1, it goes out.
    player().setLotGoldFree(1);
    for (const char* event : {player_event::kMailCount, player_event::kTaskCount, "Refresh_lotteryMark"})
        Events::post(event);
    EXPECT_TRUE(hasBadge("m_mailBtn"));
    EXPECT_EQ(shown("m_mailBtn")->find<TextWidget>("m_numLab")->getText(), "12");
    EXPECT_TRUE(hasBadge("m_taskBtn"));
    EXPECT_TRUE(hasBadge("m_storeBtn"));

    player().setLotDiamondFree(1);
    Events::post("Refresh_lotteryMark");
    EXPECT_FALSE(hasBadge("m_storeBtn"));
}

TEST_F(MainLayerTest, AnUnknownRoleShowsNoFigure) {
    goHome();
    // No role has the id 7. The menu must drop the earlier figure and show a bonus of zero instead
    // of keeping the first role's values.
    player().setRoleId(7);
    Events::post("Refresh_wholeRole");
    EXPECT_TRUE(shown("m_roleImg")->getChildren().empty());
    EXPECT_EQ(textOf("m_rolePropertyGoldNumLab"), "+0.0%");
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(MainLayerTest, AStageListWithoutASixthRowLocksTheEndlessClimb) {
    goHome();
    openModeChoice();
    press("chooseMode2Spine");
    // A pick takes effect after a short delay, so the absence of the next screen means something
    // only once that time has passed.
    wait(1);
    EXPECT_EQ(count<HelpBattleLayer>(), 0);
    EXPECT_TRUE(shown("endlessLockTip"));
    Events::post(player_event::kUnlockNormalMode);
    EXPECT_FALSE(shown("endlessLockTip"));
}

TEST_F(MainLayerTest, ReopeningTheChoiceDropsThePickUnderWayAndTakesANewOneOnce) {
    goHome();
    openModeChoice();
    press("chooseMode1Spine");
    // This tap beside the choice closes it while the first pick is still pending. Reopening must
    // not let that pick go through.
    tap(Vec2(10, 400));
    openModeChoice();
    wait(1);
    EXPECT_EQ(count<LevelModeLayer>(), 0);

    press("chooseMode1Spine");
    // The second pick comes while the first is pending and must be ignored. The children are
    // counted before the delay ends, so exactly one may be added.
    press("chooseMode3Spine");
    const size_t screens = scene().getChildren().size();
    wait(1);
    EXPECT_EQ(count<LevelModeLayer>(), 1);
    EXPECT_EQ(scene().getChildren().size(), screens + 1);
    EXPECT_FALSE(shown("chooseModePal"));
}

TEST_F(MainLayerTest, TheTutorialResumesAtTheMenusStep) {
    struct Case {
        int stored, old, resumed;
        const char* target;
    };
    // A step that cannot be resumed from the menu goes back to an earlier one, and the stored step
    // is kept as the old id: 59 resumes at 56 and the old id turns from 25 into 59. If the old id
    // already equals the stored step, as with 25 and 25, there is no second way back. Moving
    // forward, from 1 to 2, leaves the old id alone.
    const Case cases[] = {{1, 0, 2, "m_okBtn"},
                          {25, 0, 19, "m_endlessModeBtn"},
                          {25, 25, 25, ""},
                          {34, 25, 34, "m_changeRoleBtn"},
                          {53, 0, 53, "m_taskBtn"},
                          {59, 25, 56, "m_buddyYellowHeadImg"},
                          {79, 0, 75, "m_endlessModeBtn"},
                          {90, 0, 90, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        player().setGuidID(c.stored);
        player().setOldGuideID(c.old);
        goHome();
        EXPECT_EQ(player().getGuidID(), c.resumed);
        EXPECT_EQ(player().getOldGuideID(), c.resumed < c.stored ? c.stored : c.old);
        const GuideNodeLayer* overlay = GuideNodeLayer::current();
        // No overlay is expected where the target is empty, so its absence is compared as an empty
        // name.
        EXPECT_EQ(overlay ? overlay->getTarget()->getName() : "", c.target);
    }

    // The way back would end at the colour picker, which has no button for the buddy that is equipped already.
    player().setGuidID(guide::kEquipBuddy);
    // With an old id of 0 a way back would normally be taken, as for step 25 in the table; here
    // the tutorial has to go forward instead.
    player().setOldGuideID(0);
    player().setBuddyRedMark(1);
    goHome();
    EXPECT_EQ(player().getGuidID(), guide::kStage5Start);
    EXPECT_EQ(GuideNodeLayer::current()->getTarget()->getName(), "m_endlessModeBtn");
}

TEST_F(MainLayerTest, TheHelpPageStartsThePracticeRun) {
    goHome();
    press("m_helpBtn");
    wait(0.5f);
    press("m_guideBtn");
    step();
    // The scene is checked first, since the two flags below belong to the battle that it runs.
    EXPECT_TRUE(BattleScene::running());
    EXPECT_TRUE(battle().getIsGuideRunning());
    EXPECT_TRUE(battle().getGuideMod());
}

TEST_F(MainLayerTest, TheSettingsWorkOnACopyAndReturnToTheTitleWhenTold) {
    player().setToken("t");
    player().setBgVolum(false);
    player().setEffVolum(true);
    goHome();
    press("m_settingBtn");
    wait(0.5f);
    EXPECT_FALSE(shown("m_downbutton1Btn"));
    // Pressing the picture for "off" switches the music on. The player data must still say off
    // until the screen is left, and both changes then travel in one request.
    press("m_musicOffImg");
    press("m_soundOnImg");
    EXPECT_FALSE(player().getBgVolum());
    press("m_backButtonBtn");
    settle();
    EXPECT_TRUE(player().getBgVolum());
    EXPECT_FALSE(player().getEffVolum());
    EXPECT_EQ(requests("SetSystem").size(), 1u);

    press("m_settingBtn");
    // The event takes the game to the title with the settings still open, and the token has to
    // survive that.
    Events::post("State_gameLogout");
    step();
    EXPECT_TRUE(dynamic_cast<LoginScene*>(&scene()));
    EXPECT_EQ(player().getToken(), "t");
}

TEST_F(MainLayerTest, ALogoutForgetsTheTutorialsResumePoint) {
    // The old id decides whether the tutorial goes back a step on entry, so one left behind would
    // alter where the next login resumes.
    player().setOldGuideID(guide::kEquipBuddy);
    goHome();
    press("m_settingBtn");
    wait(0.5f);
    press("m_logOutBtn");
    settle();
    wait(0.5f);
    // The logout takes effect after this confirmation, not with the first button.
    press("m_ensureBtn");
    EXPECT_EQ(player().getOldGuideID(), 0);
}

}  // namespace
