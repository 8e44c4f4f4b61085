// What the real server does not bring about: short cool-downs, refusals, and replies that outlive their screen.

#include "tests/Classes/view/home/FeatureScreenTest.h"
#include "view/home/social/AddFriendLayer.h"
#include "view/home/social/MailLayer.h"
#include "view/home/social/RankLayer.h"

using namespace engine;

namespace {

// Mails are put straight into the player's lists, whereas rankings and friend requests come from
// scripted replies, so both ways of filling a screen are covered.
class SocialScreensTest : public FeatureScreenTest {
protected:
    // Ids are taken from the size after the insertion, so they run from 1 and continue if the same
    // box is filled again.
    static void addMail(ItemList<MailListItem>& box, int count, int itemType) {
        for (int i = 0; i < count; ++i) {
            box.push_back(MailListItem::create());
            box.back()->mailId = static_cast<int>(box.size());
            box.back()->itemType = itemType;
        }
    }
    // Builds one row in the text form of the replies; more adds fields to it, and the number keeps
    // the user names distinct.
    static std::string friendRow(int number, const std::string& more = "") {
        return "friendlist { username: 'p" + std::to_string(number) + "' " + more + " }";
    }
};

TEST_F(SocialScreensTest, CoolDownsLoseOneSecondATickAndEndOnBuiltAndUnbuiltRows) {
    // Eleven rows are sent but ten are built at first. Row 0 has a long cool-down, row 1 ends
    // within the first wait, and row 10 is not yet built and comes with a negative time.
    std::string ranking = friendRow(0, "sendpower: 1 nexttime: 65") + friendRow(1, "sendpower: 1 nexttime: 1");
    for (int i = 2; i < 10; ++i) ranking += friendRow(i);
    peer.reply("FriendRanklist", ranking + friendRow(10, "sendpower: 1 nexttime: -4"));
    auto* list = open<RankLayer>()->find<ListView>("m_friendRankListLvp");
    ASSERT_EQ(list->countItems(), 10);
    EXPECT_FALSE(list->getItem(1)->find("presentBtn")->isTouchable());

    wait(4);
    // Four ticks take 65 seconds down to 61, shown as 1:01. Row 1 had a single second and must be
    // free again, which the gift sent from it proves.
    EXPECT_EQ(textOf("delayTimeLab"), "1:01");
    EXPECT_FALSE(list->getItem(1)->find("delayTimeLab")->isVisible());
    tap(list->getItem(1)->find("presentBtn"));
    EXPECT_EQ(requests("SendPower").size(), 1u);

    wait(3);
    list->jumpToEnd();
    // Pulling past the end builds the remaining row. Its cool-down is over, so it has to appear
    // ready instead of counting on below zero.
    drag({250, 300}, {250, 500});
    wait(1);
    ASSERT_EQ(list->countItems(), 11);
    EXPECT_TRUE(list->getItem(10)->find("presentBtn")->isTouchable());
    EXPECT_FALSE(list->getItem(10)->find("delayTimeLab")->isVisible());
}

TEST_F(SocialScreensTest, TheSpinnerTurnsDuringAPullOnlyWhileRowsRemain) {
    // One mail more than the first page holds: the first pull has a row to add, the second has
    // none.
    addMail(player().getFriendMailList(), 11, asset::kPower);
    auto* list = open<MailLayer>()->find<ListView>("m_friendMailListLvp");
    for (const bool rowsRemain : {true, false}) {
        list->jumpToEnd();
        // The touch is played by hand because the spinner has to be checked while the finger is
        // still down.
        director().touchBegan({250, 300});
        for (const float y : {340.f, 400.f, 460.f}) {
            director().touchMoved({250, y});
            step();
        }
        EXPECT_EQ(scene().findByName("pageSpinner")->isShown(), rowsRemain);
        if (rowsRemain) shot("mail-pulled");
        director().touchEnded({250, 460});
        wait(1);
        EXPECT_FALSE(scene().findByName("pageSpinner")->isShown());
        EXPECT_EQ(list->countItems(), 11);
    }
}

TEST_F(SocialScreensTest, ATextScoreTakesThePlaceOfTheDigitsAndEmptyListsSaySo) {
    // This score type uses the text label, and the digit label must be hidden or two scores would
    // overlap.
    peer.reply("FriendRanklist", friendRow(0, "nickname: 'Pia' scoretype: 1 tswkscore: 123456"));
    open<RankLayer>();
    shot("rank-text-score");
    EXPECT_EQ(textOf("rankListScore2Lab"), "123456");
    EXPECT_FALSE(shown("rankListScoreLabA"));
    // No world ranking is scripted, so the default empty reply yields the panel for an empty list.
    press("m_worldRankBtn");
    EXPECT_TRUE(shown("noWorldRankPal"));
    shot("rank-world-empty");
    press("m_backButtonBtn");
    settle();

    open<AddFriendLayer>();
    EXPECT_TRUE(shown("nobodyNearPal"));
    shot("nearby-empty");
}

TEST_F(SocialScreensTest, TheGiftSwitchIsNotStoredWhenNoRankingCame) {
    // The refusal means that the screen has no ranking to work from, so closing it must not send a
    // setting.
    peer.reply("FriendRanklist", "msgtype: 1");
    open<RankLayer>();
    press("m_backButtonBtn");
    EXPECT_EQ(count<RankLayer>(), 0);
    EXPECT_TRUE(requests("MySend").empty());
}

TEST_F(SocialScreensTest, RefusalsLeaveAGiftAndAFriendAsTheyWere) {
    peer.reply("FriendRanklist", friendRow(0));
    peer.reply("SendPower", "msgtype: 1");
    peer.reply("FriendDel", "msgtype: 1");
    auto* list = open<RankLayer>()->find<ListView>("m_friendRankListLvp");
    // The gift is refused first; the head then opens the friend's details, where the deletion is
    // refused as well. Afterwards the details are still open, the row remains and the gift button
    // has no cool-down.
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
    // An item type of 0 means that nothing is attached. Both mails are listed, but they neither
    // count in the number label nor enable the button that claims.
    addMail(player().getSystemMailList(), 2, 0);
    open<MailLayer>();
    press("m_systemMailBtn");
    EXPECT_EQ(shown<ListView>("m_systemMailListLvp")->countItems(), 2);
    EXPECT_FALSE(shown("mailListItem2Btn"));
    EXPECT_FALSE(shown("m_systemMailNumLab"));
    EXPECT_FALSE(shown("m_getBtn")->isTouchable());
}

TEST_F(SocialScreensTest, ClaimingEveryMailInTurnNeedsNoPull) {
    // Two mails lie beyond the first page of ten. As claimed rows disappear, those two must be
    // built without a pull, or the eleventh press would find no button.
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
    open<MailLayer>();
    pressAndWaitInVain("mailListItem2Btn", "MailGet", "coin: 77");
    press("m_backButtonBtn");
    deliverLateReply();
    EXPECT_EQ(player().getCoin(), 77);
    // The reply names no mail, so the one to remove has to be known from the request, even with
    // the screen gone.
    EXPECT_EQ(player().getFriendMailList().size(), 1u);
}

TEST_F(SocialScreensTest, AnAcceptanceAnsweredAfterTheScreenHasClosedStillUpdatesBothLists) {
    // The same player stands in both lists, and the empty reply names nobody. Accepting him must
    // still remove him from the nearby list as well as from the requests.
    peer.reply("NearPlayer", "nearlist { username: 'bob' }");
    peer.reply("ApplyPlayer", "applylist { username: 'bob' }");
    open<AddFriendLayer>();
    press("m_friendRequestBtn");
    pressAndWaitInVain("agreeBtn", "FriendAdd", "");
    press("m_backButtonBtn");
    deliverLateReply();
    EXPECT_TRUE(player().getApplyFriendList().empty());
    EXPECT_TRUE(player().getNearbyFriendList().empty());
}

TEST_F(SocialScreensTest, EnterInTheNameFieldSearchesAsTheButtonDoesButNotForNoName) {
    // Counts what has reached the server, so finishExchanges has to run before it is called.
    const auto searches = [this] {
        return std::ranges::count_if(peer.asked(), [](const auto& asked) { return asked.path == "/FriendSearch"; });
    };
    open<AddFriendLayer>();
    press("m_enterNameTf");
    director().pressEditKey(EditKey::kEnter);
    finishExchanges();
    EXPECT_EQ(searches(), 0);
    // Enter on the empty field sent nothing. The field is pressed again so that the typed name
    // goes into it.
    press("m_enterNameTf");
    director().typeText("bob");
    director().pressEditKey(EditKey::kEnter);
    finishExchanges();
    EXPECT_EQ(searches(), 1);
}

}  // namespace
