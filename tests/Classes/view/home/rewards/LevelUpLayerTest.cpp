/*
 * Drives the level-up screen by pressing named controls while a scripted server answers, then
 * checks three results: the requests sent, the player data changed and the events posted. Roles
 * are added to the player and replies are scripted before the step that needs them, because the
 * screen reads both as it runs. Late answers are made in two steps: a press waits in vain, the
 * screen is changed or closed, and the held reply is then delivered.
 */
#include "view/home/rewards/LevelUpLayer.h"

#include "tests/Classes/view/home/FeatureScreenTest.h"
#include "util/RoleInfo.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/rewards/RewardEvents.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LevelUpLayerTest : public FeatureScreenTest {
protected:
    // The balances let the upgrade and purchase presses below reach the server. Events named in
    // watch are collected in posted, so a test can also prove that one was not sent.
    LevelUpLayerTest() {
        player().setRoleId(role::kFirst);
        player().setLevel(3);
        player().setCoin(100'000);
        player().setDiamond(1000);
        watch({reward_event::kWholeRole, reward_event::kPropertyExtra});
    }
};

// The head pictures do not follow the role numbers: the fourth head picks role::kThird, as the
// role stored at the end shows.
TEST_F(LevelUpLayerTest, OnlyAnOwnedRoleIsPutInUseAndOnlyAChangeIsSent) {
    player().addRole(role::kFirst, 3);
    player().addRole(role::kSecond, role::kNotOwned);
    player().addRole(role::kThird, 7);
    open<LevelUpLayer>();
    // One of these heads stands for a role listed as kNotOwned, the other for a role missing from
    // the list. Both must count as not owned and hide the use button.
    for (const char* head : {"m_roleHead2Img", "m_roleHead3Img"}) {
        press(head);
        EXPECT_FALSE(shown("m_useBtn")) << head;
    }
    // The third role is put in use and then the first again, so on leaving the choice equals the
    // one at opening and nothing may be sent.
    for (const char* button : {"m_roleHead4Img", "m_useBtn", "m_roleHead1Img", "m_useBtn", "m_backButtonBtn"})
        press(button);
    EXPECT_THAT(requests("RoleChange"), IsEmpty());
    EXPECT_THAT(posted, IsEmpty());

    // This time the choice differs on leaving: one request goes out, and the player takes the
    // level 7 that the list holds for the third role.
    open<LevelUpLayer>();
    for (const char* button : {"m_roleHead4Img", "m_useBtn", "m_backButtonBtn"}) press(button);
    EXPECT_EQ(requests("RoleChange").size(), 1u);
    EXPECT_EQ(player().getRoleId(), role::kThird);
    EXPECT_EQ(player().getLevel(), 7);
    EXPECT_THAT(posted, ElementsAre(reward_event::kWholeRole));
}

TEST_F(LevelUpLayerTest, KeepsThePlayersLevelWhenTheRoleListNeverCame) {
    // The refusal leaves the role list empty, so closing finds no level for the role in use and
    // must keep the 3 set by the constructor.
    peer.reply("MyRoles", "msgtype: 1");
    open<LevelUpLayer>();
    press("m_backButtonBtn");
    EXPECT_EQ(count<LevelUpLayer>(), 0);
    EXPECT_EQ(player().getLevel(), 3);
}

TEST_F(LevelUpLayerTest, OnlyTheTutorialsFirstVisitAsksForALostListOfRolesAgain) {
    // Its hint lets nothing but the first head be pressed, and the upgrade after it needs the list.
    for (const int guideId : {guide::kPickRole, guide::kFinished}) {
        SCOPED_TRACE(guideId);
        // The tutorial pass fills the list, so it is emptied here; otherwise the second pass could
        // not show that its list stayed empty.
        player().getRoleList().clear();
        player().setGuidID(guideId);
        peer.answer("MyRoles", {.body = "", .status = 500});
        // The server's record of requests spans both passes, so each pass counts from here. One
        // request is the opening's own; more than one means that the list was asked for again.
        const size_t before = requests("MyRoles").size();
        const auto screen = open<LevelUpLayer>();
        wait(kPastAGiveUp);
        peer.reply("MyRoles", "myroles {id: 10001 level: 3}");
        wait(kPastAGiveUp);
        settle();
        EXPECT_EQ(requests("MyRoles").size() - before > 1, guideId == guide::kPickRole);
        EXPECT_EQ(player().getRoleList().empty(), guideId != guide::kPickRole);
        GuideNodeLayer::dismiss();
        screen->close();
        wait(kPastAGiveUp);
    }
}

TEST_F(LevelUpLayerTest, TheLastUpgradeOfTheFirstTwoRolesUnlocksTheFourthAtItsLowerPrice) {
    const RoleInfo& roles = *RoleInfo::getInstance();
    // Both roles start one level below their top, so a single upgrade finishes each. The player's
    // own level is set to match, since the first role is in use.
    player().addRole(role::kFirst, roles.getLevelMax(role::kFirst) - 1);
    player().addRole(role::kSecond, roles.getLevelMax(role::kSecond) - 1);
    player().setLevel(roles.getLevelMax(role::kFirst) - 1);
    peer.reply("RoleUp", "coin: 50000 diamond: 500");
    const auto screen = open<LevelUpLayer>();

    press("m_levelUpBtn");
    settle();
    wait(1.5f);
    shot("role_at_top");
    EXPECT_TRUE(shown("m_maxLevelBgImg"));
    EXPECT_FALSE(shown("m_levelUpBtn")->isTouchable());
    EXPECT_FALSE(shown("m_spine"));
    // One role at its top is not enough: the fourth stays unowned at level 0. The arrow then moves
    // on to the second role for the other upgrade.
    EXPECT_EQ(LevelUpLayer::getLevelByRoleId(role::kFourth), 0);

    press("m_arrowRightBtn");
    press("m_levelUpBtn");
    settle();
    screen->chooseRole(role::kFourth);
    EXPECT_EQ(textOf("m_buyCostNumLabA"), std::to_string(roles.getUnlockBuyCost(role::kFourth)));
    EXPECT_EQ(textOf("m_descriptionLab"), "Ready to join your team!");
}

TEST_F(LevelUpLayerTest, ALatePurchaseIsOfTheRoleThatWasAskedFor) {
    player().addRole(role::kFirst, 3);
    open<LevelUpLayer>();
    press("m_roleHead2Img");
    pressAndWaitInVain("m_buyBtn", "RoleBuy", "diamond: 850");
    press("m_roleHead3Img");
    deliverLateReply();
    // The reply carries diamonds but no role, so the role asked for has to be remembered from the
    // press. Taking the one on show would give level 1 to the fourth role.
    EXPECT_EQ(LevelUpLayer::getLevelByRoleId(role::kSecond), 1);
    EXPECT_EQ(LevelUpLayer::getLevelByRoleId(role::kFourth), 0);
    EXPECT_TRUE(shown("m_buyBtn"));
}

TEST_F(LevelUpLayerTest, AnUpgradeAnsweredAfterTheScreenHasClosedStillCounts) {
    player().addRole(role::kFirst, 3);
    open<LevelUpLayer>();
    pressAndWaitInVain("m_levelUpBtn", "RoleUp", "coin: 77");
    press("m_backButtonBtn");
    deliverLateReply();
    // The reply holds coins and no level, so the new level is the old one plus one, 3 to 4. The
    // player's level follows because the upgraded role is the one in use.
    EXPECT_EQ(LevelUpLayer::getLevelByRoleId(role::kFirst), 4);
    EXPECT_EQ(player().getLevel(), 4);
    EXPECT_EQ(coinsOnBar(), "77");
    EXPECT_THAT(posted, ElementsAre(reward_event::kPropertyExtra));
}

}  // namespace
