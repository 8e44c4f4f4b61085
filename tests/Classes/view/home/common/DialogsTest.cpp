/*
 * Exercises the dialogs, toasts, wait layers, masks and reward windows that the screens share.
 * Most are single instances fetched with getInstance() and shown again and again, so much of this
 * is about what one showing leaves behind for the next: handlers, texts, counts and overlays.
 * Whether a layer blocks the player is judged by touchesGetThrough(), which taps the scene and
 * looks whether the floor behind it heard. That tap is a real one and can itself dismiss what is
 * on show.
 */
#include "host/DesktopServices.h"
#include "model/GuideIds.h"
#include "model/PlayerEvents.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "util/StringInfo.h"
#include "view/home/common/CountUp.h"
#include "view/home/common/MsgBox.h"
#include "view/home/common/MyMaskLayer.h"
#include "view/home/common/NetworkConnectLayer.h"
#include "view/home/common/NotifyBoxUILayer.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/TipLayer.h"
#include "view/home/common/TouchedEventMaskLayer.h"

using namespace engine;
using testing::HasSubstr;
using DialogsTest = CommonUiTest;

TEST_F(DialogsTest, EachButtonRunsOnlyTheLatestHandlerOnce) {
    std::string ran;
    TipLayer* tip = TipLayer::getInstance();
    tip->show(
        "first", [&] { ran += "old ok "; }, [&] { ran += "old cancel "; });
    // Replaces the first dialog before it is answered. Its two handlers must be dropped, including
    // the one for cancel, for which this call gives no successor.
    tip->show("You are short of coins. Go to the shop?", [&] { ran += "ok "; });
    wait(0.5f);
    shot("confirm");
    EXPECT_FALSE(touchesGetThrough());
    press("m_cancelBtn");
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(touchesGetThrough());

    // The handler shows the dialog again from within. The dialog therefore has to close before it
    // runs the handler, or it would hide the new text.
    tip->show("third", [&] {
        ran += "ok ";
        tip->show("shown by the handler");
    });
    press("m_ensureBtn");
    EXPECT_EQ(textOf("m_tipLab"), "shown by the handler");
    EXPECT_FALSE(shown("m_cancelBtn"));
    // Without a handler there is only the OK button, moved to the middle of the window.
    EXPECT_NEAR(shown("m_ensureBtn")->getWorldPosition().x, 320, 0.01);
    press("m_ensureBtn");
    // The second press answered a dialog that has no handler, so the one before it did not run
    // again.
    EXPECT_EQ(ran, "ok ");
    EXPECT_FALSE(shown("m_tipLab"));
}

TEST_F(DialogsTest, TheDialogShowsOnTheSceneThatRunsWhenItIsShown) {
    // Fetched before the scene changes, so show() has to move the dialog to the scene that runs by
    // then.
    TipLayer* tip = TipLayer::getInstance();
    int answers = 0;
    enter(Scene::create());
    tip->show("made on the scene before", [&] { ++answers; });
    EXPECT_EQ(tip->getParent(), &scene());
    press("m_ensureBtn");
    EXPECT_EQ(answers, 1);
}

TEST_F(DialogsTest, OkMovesTheTutorialOnAtItsStepWithOrWithoutAnOverlay) {
    int refreshes = 0;
    scene().listen(player_event::kGuide, [&] { ++refreshes; });
    TipLayer* tip = TipLayer::getInstance();
    // Counted after getInstance(), so the dialog is already included and a difference below is the
    // overlay.
    const size_t nodes = scene().getChildren().size();
    for (const bool okOnly : {true, false}) {
        player().setGuidID(guide::kModeUnlockedTip);
        // Leaving the handler out gives the dialog with OK alone, which lies on an overlay.
        // Passing a null handler gives the one without.
        okOnly ? tip->show("unlocked") : tip->show("unlocked", nullptr);
        // The flag counts as 1 or 0: one node more for the overlay, or none.
        EXPECT_EQ(scene().getChildren().size(), nodes + okOnly);
        press("m_ensureBtn");
        EXPECT_EQ(player().getGuidID(), guide::kStage6Continue);
        EXPECT_EQ(scene().getChildren().size(), nodes);
    }
    tip->show("any other step");
    press("m_ensureBtn");
    // One refresh for each round at the tutorial step, and none for a dialog at another step.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(DialogsTest, TheNoticeBoxStaysUntilItIsStopped) {
    NotifyBoxUILayer* box = NotifyBoxUILayer::getInstance();
    int declined = 0;
    box->show(3, "one", "two", nullptr, nullptr);
    EXPECT_EQ(textOf("m_callFriendText2"), "two");
    // Only the yes handler calls stop(). The no button is pressed first, and the box has to be
    // still there for the yes button to be pressed after it.
    box->showFourString(
        8, "a", "b", "c", "d", [box] { box->stop(); }, [&] { ++declined; });
    wait(0.5f);
    shot("notice_box");
    EXPECT_FALSE(shown("m_callFriend"));
    EXPECT_EQ(textOf("m_resourrectionText4"), "d");
    press("m_resourrectionNoBtn");
    press("m_resourrectionYesBtn");
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(DialogsTest, TheMessageBoxClosesByItsButton) {
    MsgBox::getInstance()->show("A plain message");
    EXPECT_FALSE(touchesGetThrough());
    // The button takes a touch even here, in the corner of the window.
    tap(Vec2(50, 50));
    EXPECT_FALSE(MsgBox::getInstance()->isShow());
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(DialogsTest, OneToastAtATime) {
    TextFloatLabelLayer* toast = TextFloatLabelLayer::getInstance();
    const std::string longText = "A message that is much too long for one line of the window";
    MyUIHelper::TextTips(longText);
    // Comes while the first toast is on show and is thrown away, not queued.
    MyUIHelper::TextTips("dropped");
    shot("toast");
    EXPECT_EQ(textOf("toastLab"), longText);
    EXPECT_LT(shown("toastLab")->getParent()->getContentSize().width, windowSize().width);
    EXPECT_TRUE(touchesGetThrough());
    // The toast must outlast 2.3 s and be gone 0.3 s later.
    wait(2.3f);
    EXPECT_TRUE(toast->isShow());
    wait(0.3f);
    EXPECT_FALSE(toast->isShow());

    toast->showFrame("Rules\n" + longText, TextShowType::kUntilTouched, TextAlign::kLeft, 30);
    wait(10);
    shot("toast_frame");
    // The frame has stayed for ten seconds. This tap is swallowed by it and also closes it, after
    // which a quarter of a second is enough for it to go.
    EXPECT_FALSE(touchesGetThrough());
    wait(0.25f);
    EXPECT_FALSE(toast->isShow());

    // The item's id is reported as an error in the log, but its count is shown all the same and
    // the toast goes in its usual time.
    toast->showItem(104, 25);
    wait(0.3f);
    shot("toast_item");
    EXPECT_EQ(textOf("m_numLabA"), "25");
    EXPECT_THAT(logged(), HasSubstr("{itemId error}"));
    wait(1.3f);
    EXPECT_FALSE(toast->isShow());

    toast->showCoin();
    shot("toast_coin");
    wait(2.3f);
    EXPECT_TRUE(toast->isShow());
    wait(0.3f);
    EXPECT_FALSE(toast->isShow());
}

TEST_F(DialogsTest, TheWaitLayerGivesOneRequestUpEveryTenSeconds) {
    NetworkConnectLayer* waiting = NetworkConnectLayer::getInstance();
    // Three requests and one reply leave two to wait for. The first is given up after ten seconds,
    // with the toast, and the second ten seconds later. Until then touches stay blocked.
    for (int request = 0; request < 3; ++request) waiting->networkConnect();
    waiting->networkConnectStop();
    shot("waiting");
    wait(9.9f);
    EXPECT_FALSE(shown("toastLab"));
    wait(0.2f);
    EXPECT_EQ(textOf("toastLab"), StringInfo::getInstance()->getString("network_connetFail"));
    EXPECT_FALSE(touchesGetThrough());
    wait(10);
    EXPECT_FALSE(waiting->isMask());
    EXPECT_TRUE(touchesGetThrough());

    // A reply that comes after its give-up must not keep later requests from being waited for.
    waiting->networkConnectStop();
    // Two requests and one reply must leave one waiting. Had the late reply above taken the count
    // to -1, the sum would now be 0 and the mask would be gone.
    waiting->networkConnect();
    waiting->networkConnect();
    waiting->networkConnectStop();
    EXPECT_TRUE(waiting->isMask());
    NetworkConnectLayer::destroyInstance();
    wait(3);
    // Just the floor is left, although the layer was destroyed with a request still open.
    EXPECT_EQ(scene().getChildren().size(), 1u);
}

TEST_F(DialogsTest, MasksSwallowTouchesUntilTheyGo) {
    int heard = 0;
    // A time of 0 keeps the mask until hideLayer(), whereas the 2 below lets it go by itself after
    // two seconds.
    const RefPtr<MyMaskLayer> mask = MyMaskLayer::create(0, MaskLayerType::kDim, [&] { ++heard; });
    wait(5);
    EXPECT_FALSE(touchesGetThrough());
    mask->hideLayer();
    EXPECT_TRUE(touchesGetThrough());
    EXPECT_EQ(heard, 1);

    MyMaskLayer::create(2, MaskLayerType::kInvisible);
    wait(1.8f);
    EXPECT_FALSE(touchesGetThrough());
    wait(0.3f);
    EXPECT_TRUE(touchesGetThrough());

    TouchedEventMaskLayer::getInstance()->networkConnect();
    // This layer does not count its calls, unlike NetworkConnectLayer: one stop ends both.
    TouchedEventMaskLayer::getInstance()->networkConnect();
    EXPECT_FALSE(touchesGetThrough());
    TouchedEventMaskLayer::getInstance()->networkConnectStop();
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(DialogsTest, RewardsShowACountOnlyWhereThereIsOne) {
    MyUIHelper::showGetItem(floor, asset::kCoin, 500);
    wait(0.5f);
    shot("reward");
    EXPECT_EQ(shown<Image>("m_showItemImg")->getPictureName(), "bigGold.png");
    EXPECT_EQ(textOf("m_getItemNumLabA"), "500");
    press("m_continueBtn");
    EXPECT_TRUE(touchesGetThrough());

    ItemList<LotteryListItem> rewards;
    // A count appears for the first reward, 3 pieces, but not for a single piece. A buddy, such as
    // 5003, shows its head and no count, whatever its number. Four rewards leave the fifth place
    // hidden.
    for (const auto& [type, count] : {std::pair{2, 3}, {4, 1}, {5003, 31}, {asset::kDiamond, 1200}}) {
        rewards.push_back(LotteryListItem::create());
        rewards.back()->itemId = type;
        rewards.back()->itemNum = count;
    }
    MyUIHelper::showGetItemFive(floor, rewards);
    wait(0.5f);
    shot("rewards");
    EXPECT_TRUE(shown("m_showItem1Img")->find("getItemImg")->isVisible());
    EXPECT_FALSE(shown("m_showItem2Img")->find("getItemImg")->isVisible());
    EXPECT_FALSE(shown("m_showItem3Img")->find("getItemImg")->isVisible());
    EXPECT_EQ(shown<Image>("m_showItem3Img")->getPictureName(), "BuddyHead_5003.png");
    EXPECT_FALSE(shown("m_showItem5Img"));
}

TEST_F(DialogsTest, ACountUpEndsOnTheExactValuesOnce) {
    const RefPtr<TextWidget> quick = make<TextWidget>();
    const RefPtr<TextWidget> slow = make<TextWidget>();
    int done = 0;
    CountUp* countUp = scene().add(CountUp::create());
    // 16777217 is 2 to the 24th plus 1, the first whole number that a float cannot hold. Counting
    // in floats would end on 16777216.
    countUp->count(quick, 16777217, 2);
    countUp->count(slow, 100, 10);
    countUp->start([&] { ++done; });
    step(4);
    EXPECT_EQ(quick->getText(), "16777217");
    // Four of ten steps towards 100, while the quick label reached its end after two.
    EXPECT_EQ(slow->getText(), "40");
    countUp->finish();
    // The second call, and the steps after it, must not run the handler again.
    countUp->finish();
    step(20);
    EXPECT_EQ(slow->getText(), "100");
    EXPECT_EQ(done, 1);
}

TEST_F(DialogsTest, SharingLeavesTheRewardOpenAndSaysWhereTheLinkWent) {
    // Has to live through the test, since it provides the desktop's way of sharing, the clipboard.
    const DesktopServices desktop;
    draw();
    MyUIHelper::showGetItem(floor, asset::kDiamond, 5);
    wait(0.5f);
    press("m_shareBtn");
    shot("shared");
    EXPECT_EQ(textOf("toastLab"), "Link copied to clipboard");
    EXPECT_TRUE(shown("m_continueBtn"));
}
