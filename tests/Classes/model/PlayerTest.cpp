/*
 * Checks the rules that Player applies on the device: how server notices change it, what it can
 * afford, and how it keeps roles, stages, logins and tasks. Tests set fields on the singleton,
 * call one rule and read back the balances, the toast or tip on screen, or the next scene. Toasts
 * and tips live outside the player, so takeToast() removes a toast once it is read and the
 * fixture's destructor clears the UI scene.
 */
#include "model/Player.h"

#include "engine/core/Clock.h"
#include "model/GuideIds.h"
#include "model/PlayerEvents.h"
#include "tests/support/GameTest.h"
#include "util/DBUtil.h"
#include "util/TaskInfo.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/TipLayer.h"
#include "view/login/LoginScene.h"

using testing::ElementsAre;

namespace {

class PlayerRules : public GameTest {
protected:
    ~PlayerRules() override { MyUIHelper::clearUIScene(); }

    /// Whether a toast is up; it is taken away.
    static bool takeToast() {
        // Read before the instance is destroyed, as the next getInstance() would no longer know
        // about this toast.
        const bool shown = TextFloatLabelLayer::getInstance()->isShow();
        TextFloatLabelLayer::destroyInstance();
        return shown;
    }

    Player& player = *Player::getInstance();
};

TEST_F(PlayerRules, AReplysTypeSaysWhetherItsFieldsApply) {
    struct Case {
        int type;
        bool applies;
        bool toast;
    };
    for (const auto [type, applies, toast] : {Case{0, true, false}, Case{5, false, true}, Case{-4, true, false},
                                              Case{notice::kSilentRefusal, false, false}}) {
        EXPECT_EQ(player.msgInfo(type, "text"), applies) << type;
        EXPECT_EQ(takeToast(), toast) << type;
    }
}

TEST_F(PlayerRules, AListOfNoticesIsAppliedInOrderWhateverItHolds) {
    std::vector<int> heard;
    scene().listen(player_event::kMailCount, [&] { heard.push_back(player.getMail()); });
    scene().listen(player_event::kApplyCount, [&] { heard.push_back(player.getApply()); });
    player.setPower(4);

    // Here -2:3 sets the mail count, -10:1 the applications and -1:7 the rank. The empty entries,
    // the junk and the lone colon in between must not stop the entries after them.
    EXPECT_TRUE(player.msgInfo(notice::kSeveral, "-2:3||-5|junk|:|-51:0|-10:1|-1:7|"));
    EXPECT_TRUE(player.msgInfo(notice::kSeveral, ""));
    EXPECT_THAT(heard, ElementsAre(3, 1));
    EXPECT_EQ(player.getPower(), 0);
    EXPECT_EQ(player.getRank(), 7);
}

TEST_F(PlayerRules, AForcedLogoutLeavesNothingToLogInWith) {
    player.setToken("rejected");
    player.setUsernameLocal("ada");
    player.setPasswordLocal("secret1");
    player.getNearbyFriendList().push_back(FriendListItem::create());

    EXPECT_FALSE(player.msgInfo(notice::kForcedLogout, ""));
    EXPECT_EQ(player.getToken() + player.getUsernameLocal() + player.getPasswordLocal(), "");
    EXPECT_TRUE(player.getNearbyFriendList().empty());
    EXPECT_NE(dynamic_cast<LoginScene*>(engine::director().getNextScene()), nullptr);
}

TEST_F(PlayerRules, AShortageOffersTheShopOnlyAfterTheTutorial) {
    player.setCoin(3);
    player.setGuidID(guide::kEndlessContinue);
    // Owning exactly the price is enough: 3 coins cover 3 but not 4. Asking never takes anything,
    // as the last line of the test confirms.
    EXPECT_TRUE(player.assetIsAfford(asset::kCoin, 3));
    EXPECT_FALSE(takeToast());
    EXPECT_FALSE(player.assetIsAfford(asset::kCoin, 4));
    EXPECT_TRUE(takeToast());

    player.setGuidID(guide::kLastStepShown);
    EXPECT_FALSE(player.assetIsAfford(asset::kCoin, 4, GuideType::kToastOnly));
    EXPECT_TRUE(takeToast());
    // A shortage of power gives just a toast even after the tutorial; the tip that the coins bring
    // up below is not offered for it.
    EXPECT_FALSE(player.assetIsAfford(asset::kPower, 1));
    EXPECT_TRUE(takeToast());
    EXPECT_FALSE(TipLayer::isInstance());

    EXPECT_FALSE(player.assetIsAfford(asset::kCoin, 4));
    EXPECT_FALSE(takeToast());
    EXPECT_TRUE(TipLayer::isInstance());
    EXPECT_EQ(player.getCoin(), 3);
}

TEST_F(PlayerRules, OnlyALocalGrantChangesABalance) {
    player.setPower(4);
    player.setRecoverTime(100);
    player.assetAdd(asset::kPower, 1);
    EXPECT_EQ(player.getPower(), 4);
    // The grant that lifts power from 4 to 5 also ends the running countdown, taking it from 100
    // to 0.
    player.assetAdd(asset::kPower, 1, VerType::kLocal);
    EXPECT_EQ(player.getPower(), 5);
    EXPECT_EQ(player.getRecoverTime(), 0);
}

TEST_F(PlayerRules, EverySixtySecondCountdownTickStampsTheTime) {
    // These 61 calls pass 599 down to 539 and leave the timestamp at 0. The call after the loop is
    // the 62nd, and that one stamps the time.
    for (int tick = 1; tick <= 61; ++tick) player.setRecoverTime(600 - tick);
    EXPECT_EQ(player.getPowerTimestamp(), 0);
    player.setRecoverTime(0);
    EXPECT_EQ(player.getPowerTimestamp(), kStartTime);
    EXPECT_EQ(player.getPowerCount(), 0);
}

TEST_F(PlayerRules, BuyingAShownRoleKeepsItsOneRecord) {
    EXPECT_FALSE(player.roleUp(role::kSecond));
    EXPECT_TRUE(player.addRole(role::kSecond, role::kNotOwned));
    // The role is already listed as not owned, so this turns the existing record into an owned
    // one. Adding it once more is refused, and the list keeps a single entry.
    EXPECT_TRUE(player.addRole(role::kSecond, 1));
    EXPECT_FALSE(player.addRole(role::kSecond, 1));
    EXPECT_TRUE(player.roleUp(role::kSecond));
    ASSERT_EQ(player.getRoleList().size(), 1u);
    EXPECT_EQ(player.getRoleList()[0]->level, 2);
}

TEST_F(PlayerRules, AStageOutsideTheServersListIsIgnored) {
    player.getStageList().push_back(StageListItem::create());
    player.setStageLevel(0, 3);
    // Stages count from 0, so with one entry in the list both 1 and -1 lie outside it. Neither may
    // add an entry or touch the existing one.
    player.setStageLevel(1, stage::kOpen);
    player.setStageLevel(-1, stage::kOpen);
    ASSERT_EQ(player.getStageList().size(), 1u);
    EXPECT_EQ(player.getStageList()[0]->value, 3);
}

TEST_F(PlayerRules, TheDeviceKnowsTheFirstLoginOfADayAndOfAWeek) {
    constexpr int kDay = 24 * 60 * 60;
    // Wednesday, 3 February 2027. At noon, a clock change of an hour cannot push a date some days
    // away into its neighbour.
    std::tm noon{.tm_hour = 12, .tm_mday = 3, .tm_mon = 1, .tm_year = 127};
    const std::time_t wednesday = std::mktime(&noon);
    struct Case {
        int lastDay;
        int today;
        bool newWeek;
    };
    // Days are offsets from that Wednesday and weeks begin on Monday, so 4 is still the same week
    // and 5 a new one. The pair -37 and -29 crosses New Year, and 365 lands in a week with the
    // same number a year later, so comparing week numbers alone would fail.
    for (const auto [lastDay, today, newWeek] :
         {Case{0, 0, false}, Case{0, 4, false}, Case{0, 5, true}, Case{4, 5, true}, Case{4, 4, false}, Case{0, 8, true},
          Case{-37, -29, true}, Case{0, 365, true}}) {
        player.setLoginTimestamp(static_cast<int>(wednesday + lastDay * kDay));
        player.setLotGoldFree(1);
        engine::Clock::simulate(wednesday + today * kDay);
        player.firstLogin();
        EXPECT_EQ(player.getIsWeekLogin(), newWeek) << lastDay << " to " << today;
        // The free draw set to 1 above survives a second login on the same day and drops to 0 on
        // any other.
        EXPECT_EQ(player.getLotGoldFree(), today == lastDay);
    }
}

TEST_F(PlayerRules, LocalTasksCountByTheirOwnRules) {
    struct Case {
        int task;
        std::vector<int> amounts;
        int progress;
    };
    // Task 1 adds its amounts up, 9 keeps the largest, and 11 counts the amounts that reach its
    // mark, as 18 does and 17 does not. The two rows for 104 differ only in their first amount,
    // yet give 0 and 2.
    const Case cases[] = {{1, {2, 3}, 5},    {9, {7, 3}, 7},      {11, {17}, 0},       {11, {18, 17}, 1},
                          {12, {13, 12}, 1}, {104, {1, 1, 2}, 0}, {104, {2, 1, 2}, 2}, {20, {5}, 0}};
    for (const auto& [task, amounts, progress] : cases) {
        player.initTask(task);
        for (const int amount : amounts) player.setTaskProgress(task, amount);
        EXPECT_EQ(player.getTaskCurrent(), progress) << task;
    }
}

TEST_F(PlayerRules, TheBeginnersChainLeadsToFiveTasksADay) {
    writeResource(TaskInfo::kFile, R"({"110": {"demand": 2}})");
    player.initTask(110);
    player.setTaskProgress(110, 1);
    EXPECT_FALSE(player.completeTask());

    std::vector<int> done;
    // An id of 0 means that no task is left. The limit of 20 keeps a chain that never ends from
    // hanging the test.
    while (player.getCurTaskId() != 0 && done.size() < 20) {
        done.push_back(player.getCurTaskId());
        player.setTaskCurrent(2);
        ASSERT_TRUE(player.completeTask());
    }
    const auto daily = testing::AllOf(testing::Ge(1), testing::Le(19));
    EXPECT_THAT(done, ElementsAre(110, 111, daily, daily, daily, daily, daily));
}

TEST_F(PlayerRules, APurchaseOnTheDeviceMovesNothing) {
    player.setDiamond(10);
    // The 10 diamonds would cover the price of 5, so the 0 returned does not come from a shortage.
    EXPECT_EQ(player.assetBuy(asset::kDiamond, 5, asset::kCoin, 500), 0);
    EXPECT_EQ(player.getDiamond(), 10);
    EXPECT_EQ(player.getCoin(), 0);
}

TEST_F(PlayerRules, ClosingTheLocalDatabaseOpensNoneAndEndsTheOpenOne) {
    DBUtil::destroyInstance();
    player.DBClose();
    EXPECT_EQ(DBUtil::existingInstance(), nullptr);

    // The reference is used again after DBClose(), which therefore has to close the database but
    // leave the instance alive.
    DBUtil& database = *DBUtil::getInstance();
    ASSERT_TRUE(database.CheckDB());
    player.DBClose();
    EXPECT_FALSE(database.CheckDB());
}

}  // namespace
