// What the real server does not bring about: short cool-downs, refusals, and replies that outlive their screen.

#include "tests/Classes/view/home/shell/ShellTest.h"
#include "view/home/social/AddFriendLayer.h"
#include "view/home/social/MailLayer.h"
#include "view/home/social/RankLayer.h"

using namespace engine;

namespace {

class SocialScreensTest : public ShellTest {
protected:
    void answer(const std::string& key, const std::string& reply, bool held = false) {
        peer.answer(key, {.body = encode(key + "_Ack", reply), .held = held});
    }
    template <typename Screen>
    Screen* open() {
        Screen* screen = scene().add(Screen::create(), 1);
        settle();
        return screen;
    }
    /// Presses the button, and closes the screen before the reply that is being held can come.
    void pressAndLeave(ScreenLayer* screen, const char* button) {
        tap(screen->find(button));
        screen->close();
        step();
        peer.release();
        settle();
    }
    static void addMail(ItemList<MailListItem>& box, int count, int itemType) {
        for (int i = 0; i < count; ++i) {
            box.push_back(MailListItem::create());
            box.back()->mailId = static_cast<int>(box.size());
            box.back()->itemType = itemType;
        }
    }
    static std::string friendRow(int number, const std::string& more = "") {
        return "friendlist { username: 'p" + std::to_string(number) + "' " + more + " }";
    }
};

TEST_F(SocialScreensTest, CoolDownsLoseOneSecondATickAndEndOnBuiltAndUnbuiltRows) {
    std::string ranking = friendRow(0, "sendpower: 1 nexttime: 65") + friendRow(1, "sendpower: 1 nexttime: 1");
    for (int i = 2; i < 10; ++i) ranking += friendRow(i);
    answer("FriendRanklist", ranking + friendRow(10, "sendpower: 1 nexttime: -4"));
    auto* list = open<RankLayer>()->find<ListView>("m_friendRankListLvp");
    ASSERT_EQ(list->countItems(), 10);
    EXPECT_FALSE(list->getItem(1)->find("presentBtn")->isTouchable());

    wait(4.5f);
    EXPECT_EQ(textOf("delayTimeLab"), "1:01");
    EXPECT_FALSE(list->getItem(1)->find("delayTimeLab")->isVisible());
    tap(list->getItem(1)->find("presentBtn"));
    EXPECT_EQ(requests("SendPower").size(), 1u);

    wait(3);
    list->jumpToEnd();
    drag({250, 300}, {250, 500});
    wait(1);
    ASSERT_EQ(list->countItems(), 11);
    EXPECT_TRUE(list->getItem(10)->find("presentBtn")->isTouchable());
    EXPECT_FALSE(list->getItem(10)->find("delayTimeLab")->isVisible());
}

TEST_F(SocialScreensTest, TheGiftSwitchIsNotStoredWhenNoRankingCame) {
    answer("FriendRanklist", "msgtype: 1");
    open<RankLayer>();
    press("m_backButtonBtn");
    EXPECT_EQ(count<RankLayer>(), 0);
    EXPECT_TRUE(requests("MySend").empty());
}

TEST_F(SocialScreensTest, RefusalsLeaveAGiftAndAFriendAsTheyWere) {
    answer("FriendRanklist", friendRow(0));
    answer("SendPower", "msgtype: 1");
    answer("FriendDel", "msgtype: 1");
    auto* list = open<RankLayer>()->find<ListView>("m_friendRankListLvp");
    for (const char* button : {"presentBtn", "rankListHeadImg", "m_friendDelBtn"}) {
        press(button);
        settle();
        wait(4);
    }
    EXPECT_EQ(requests("FriendDel").size(), 1u);
    EXPECT_TRUE(shown("m_friendDelBtn"));
    ASSERT_EQ(list->countItems(), 1);
    EXPECT_TRUE(shown("presentBtn")->isTouchable());
}

TEST_F(SocialScreensTest, MailWithoutAGiftCannotBeClaimed) {
    addMail(player().getSystemMailList(), 2, 0);
    open<MailLayer>();
    press("m_systemMailBtn");
    EXPECT_EQ(shown<ListView>("m_systemMailListLvp")->countItems(), 2);
    EXPECT_FALSE(shown("mailListItem2Btn"));
    EXPECT_FALSE(shown("m_systemMailNumLab"));
    EXPECT_FALSE(shown("m_getBtn")->isTouchable());
}

TEST_F(SocialScreensTest, ClaimingEveryMailInTurnNeedsNoPull) {
    addMail(player().getFriendMailList(), 12, asset::kPower);
    open<MailLayer>();
    for (int i = 0; i < 12; ++i) {
        press("mailListItem2Btn");
        settle();
    }
    EXPECT_TRUE(shown("noFriendMailPal"));
    EXPECT_TRUE(player().getFriendMailList().empty());
}

TEST_F(SocialScreensTest, AClaimAnsweredAfterTheScreenHasClosedStillTakesTheMail) {
    addMail(player().getFriendMailList(), 2, asset::kCoin);
    answer("MailGet", "coin: 77", true);
    pressAndLeave(open<MailLayer>(), "mailListItem2Btn");
    EXPECT_EQ(player().getCoin(), 77);
    EXPECT_EQ(player().getFriendMailList().size(), 1u);
}

TEST_F(SocialScreensTest, AnAcceptanceAnsweredAfterTheScreenHasClosedStillUpdatesBothLists) {
    answer("NearPlayer", "nearlist { username: 'bob' }");
    answer("ApplyPlayer", "applylist { username: 'bob' }");
    answer("FriendAdd", "", true);
    auto* screen = open<AddFriendLayer>();
    press("m_friendRequestBtn");
    pressAndLeave(screen, "m_friendRequestListLvp/agreeBtn");
    EXPECT_TRUE(player().getApplyFriendList().empty());
    EXPECT_TRUE(player().getNearbyFriendList().empty());
}

}  // namespace
