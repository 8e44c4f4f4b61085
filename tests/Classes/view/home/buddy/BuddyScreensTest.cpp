/*
 * Walks through the buddy screens by pressing widgets by name, with a scripted server behind them,
 * and checks the player's buddies, the tutorial step and what is on view. A test usually fills the
 * player with own(), opens a screen, prepares a reply and presses a button. The reply then comes
 * at once through finishExchanges(), or after the wait layer has given up, through
 * pressAndWaitInVain() and deliverLateReply(). Several tests close the screen in between, since a
 * reply has to change the player's list even when its screen is gone.
 */
#include "SellCard_Req.pb.h"
#include "tests/Classes/view/home/FeatureScreenTest.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/buddy/BuddyCompoundLayer.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddyLayer.h"
#include "view/home/buddy/BuddyListLayer.h"
#include "view/home/buddy/CardEquipLayer.h"
#include "view/home/buddy/HandbookLayer.h"
#include "view/home/buddy/SummonBuddyLayer.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BuddyScreensTest : public FeatureScreenTest {
protected:
    // Room and money enough that neither stands in the way. A test that wants a full bag lowers it
    // before opening the screen.
    BuddyScreensTest() {
        player().setBag(100);
        player().setCoin(9000);
    }

    /// Buddies of level 1, with marks from 1.
    static void own(std::initializer_list<int> ids) {
        for (const int id : ids) {
            const RefPtr<BuddyListItem> buddy = player().getBuddyList().emplace_back(BuddyListItem::create());
            // The buddy is already in the list when the size is read, so the first one gets mark 1
            // and not 0.
            buddy->mark = static_cast<int>(player().getBuddyList().size());
            buddy->buddyid = id;
            buddy->level = 1;
        }
        // Runs after the loop so that it sees the complete list.
        MyUIHelper::collatingBuddyList();
    }
    // Marks tell two buddies of the same kind apart, which ids cannot, and keep the order of the
    // list.
    static std::vector<int> ownedMarks() {
        std::vector<int> marks;
        for (const auto& buddy : player().getBuddyList()) marks.push_back(buddy->mark);
        return marks;
    }
};

TEST_F(BuddyScreensTest, PagesHoldEveryCardThatTheStackingRuleGivesAndAreBuiltOneAhead) {
    // Ten kinds would fit on two pages, but the first four never stack.
    own({5001, 5001, 5001, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5010});
    const auto* pages = open<BuddyListLayer>()->find<PageView>("m_buddyListPvp");
    // Four cards of 5001, eight kinds owned once and the pair of 5010 make 13 cards, too many for
    // two pages.
    EXPECT_EQ(textOf("m_limitPageNumLab"), "3");
    // A card that stands for a single buddy shows no count.
    EXPECT_EQ(textOf("buddyNumLabA"), "(not shown)");
    // While the first page is on view only the second has been built besides. Turning to the
    // second builds the third, which is index 2 below.
    EXPECT_EQ(pages->countItems(), 2);

    press("m_arrowRightBtn");
    EXPECT_EQ(textOf("m_buddyListPal[2]/buddyNumLabA"), "2");
}

TEST_F(BuddyScreensTest, ALateSaleReplyRemovesWhatWasSentAndNotWhatIsSelectedNow) {
    own({5001, 5002, 5003, 5004});
    open<BuddyListLayer>();
    // The first press turns on selling, and the next two choose the third and the first card,
    // marks 3 and 1. The request lists them in the order of choosing.
    for (const char* path : {"m_buddySellBtn", "buddyBgImg[2]", "buddyBgImg[0]"}) press(path);
    pressAndWaitInVain("m_buddySellBtn", "SellCard", "coin: 9500");
    // Changes the selection while the reply is out. Two cards are selected again, but not the pair
    // that was sent, so a reply applied to the current selection would remove the wrong buddies.
    for (const char* path : {"buddyBgImg[0]", "buddyBgImg[1]"}) press(path);
    ASSERT_EQ(textOf("m_buddySellTipsNumLab"), "2");
    deliverLateReply();

    protodoc::SellCard_Req request;
    ASSERT_TRUE(request.ParseFromString(peer.asked().back().body));
    EXPECT_EQ(request.markid(), "3,1");
    EXPECT_THAT(ownedMarks(), ElementsAre(2, 4));
    EXPECT_EQ(textOf("m_buddyNumLab"), "2/100");
}

TEST_F(BuddyScreensTest, ASaleReplyAfterTheListHasClosedStillRemovesTheBuddies) {
    own({5001, 5002});
    open<BuddyListLayer>();
    for (const char* path : {"m_buddySellBtn", "buddyBgImg"}) press(path);
    pressAndWaitInVain("m_buddySellBtn", "SellCard", "coin: 9200");
    press("m_backButtonBtn");
    // Makes sure that the screen and its masks are gone before the reply is let through.
    ASSERT_TRUE(touchesGetThrough());
    deliverLateReply();
    EXPECT_THAT(ownedMarks(), ElementsAre(2));
}

TEST_F(BuddyScreensTest, AFusionReplyAfterTheScreenHasClosedStillReplacesThePair) {
    own({5001, 5001, 5001});
    open<BuddyCompoundLayer>();
    // Opens the picker for the left slot. The count stays at 3/100 because opening it takes
    // nothing from the list.
    press("m_buddyLeftImg");
    EXPECT_EQ(textOf("m_buddyNumLab"), "3/100") << "no slot is filled";
    // One chosen card is enough for the fusion. The test picks no second one, yet marks 1 and 3
    // both go, and the new buddy with mark 9 joins mark 2.
    press("buddyBgImg");
    pressAndWaitInVain("m_compoundBtn", "ComposeCard", "mark: 9 id: 5001 level: 2");
    press("m_backButtonBtn");
    EXPECT_FALSE(scene().findByName("m_buddyListPvp")) << "the picker goes with the screen";
    deliverLateReply();
    EXPECT_THAT(ownedMarks(), ElementsAre(2, 9));
}

TEST_F(BuddyScreensTest, ASummonReplyAfterTheScreenHasClosedAddsTheBuddyWithoutAShow) {
    open<SummonBuddyLayer>();
    pressAndWaitInVain("m_goldSummonBtn", "ExtractionCard", "cards {mark: 4 id: 5008 level: 1}");
    press("m_backButtonBtn");
    deliverLateReply();
    EXPECT_EQ(player().getRedBuddyList().size(), 1u);
    EXPECT_TRUE(touchesGetThrough());
    // Leaves time for a show to run, so that the missing button means that none was started.
    wait(5);
    EXPECT_FALSE(shown("equipBtn"));
}

TEST_F(BuddyScreensTest, AFullBagRefusesASummonWithoutAskingTheServer) {
    own({5001, 5002});
    player().setBag(2);
    open<SummonBuddyLayer>();
    press("m_goldSummonBtn");
    // Lets a request that was sent after all reach the peer, so the empty list below is real
    // evidence.
    finishExchanges();
    EXPECT_TRUE(play::isTextShown("bag is full"));
    EXPECT_TRUE(peer.asked().empty());
}

TEST_F(BuddyScreensTest, OnlyTheDiamondSummonIsReportedAndTheGreetingOutlastsTheShow) {
    std::vector<HostBridge::Arguments> reports;
    HostBridge::registerMethod(host_method::kOnPurchase, [&reports](const auto& arguments) {
        reports.push_back(arguments);
        return 0;
    });
    player().setDiamond(100);
    open<SummonBuddyLayer>();
    // One reply serves both rounds. Its last card, 5001, is the one whose greeting the loop waits
    // for.
    peer.reply("ExtractionCard", "diamond: 100 cards {mark: 4 id: 5008 level: 1} cards {mark: 5 id: 5001 level: 1}");
    for (const char* button : {"m_goldSummonBtn", "m_diamondSummonBtn"}) {
        press(button);
        finishExchanges();
        ASSERT_TRUE(stepUntil([] { return play::isTextShown("Zippit joins you"); })) << "the last card is shown";
        // A tap during the show brings up the big card with its equip button, while the greeting
        // stays on screen.
        tap(Vec2(320, 480));
        EXPECT_TRUE(shown("equipBtn"));
        EXPECT_TRUE(play::isTextShown("Zippit joins you"));
        wait(0.5f);
        press("m_closeBtn");
        ASSERT_TRUE(stepUntil([] { return !play::isTextShown("joins you"); })) << "the greeting fades by itself";
    }
    const double price = SummonBuddyInfo::getInstance()->getSummonCostNum(summon_kind::kDiamond);
    // Two summons, one report: the gold one leaves no entry. The price comes from the same table
    // as the game's, so it is not fixed here.
    EXPECT_THAT(reports, ElementsAre(HostBridge::Arguments{"SummonBuddy_Diamond", 1, price}));
}

TEST_F(BuddyScreensTest, TheEquipButtonIsDoubledAtTheReducedScaleAndStaysInTheCorner) {
    const auto equipButtonBox = [](bool reduced) {
        // Sets the switch and keeps the old value, which is put back before returning so that
        // other tests are not affected.
        const bool before = std::exchange(g_androidReductionSwitch, reduced);
        // The layer is a single shared instance. It has to be built anew under the switch, or the
        // second box would be that of the first layer.
        BigBuddyLayer::destroyInstance();
        const Rect box = BigBuddyLayer::getInstance()->find("equipBtn")->getBoundingBox();
        g_androidReductionSwitch = before;
        return box;
    };
    const Rect plain = equipButtonBox(false);
    const Rect doubled = equipButtonBox(true);
    EXPECT_EQ(doubled.width, 2 * plain.width);
    // The right edge stays 10 px from the window's edge, so the doubled button grows to the left.
    EXPECT_EQ(doubled.x + doubled.width, windowSize().width - 10);
}

TEST_F(BuddyScreensTest, OverlappingShowsLeaveNoBuddyOnThePanel) {
    const Widget* panel = open<SummonBuddyLayer>()->find("m_spine");
    // Counts what the panel holds by itself, so that one child more during the show is the buddy.
    const size_t fixtures = panel->getChildren().size();
    peer.reply("ExtractionCard", "coin: 9000 cards {mark: 4 id: 5008 level: 1}");
    press("m_goldSummonBtn");
    finishExchanges();
    // Long enough for the buddy to be on the panel and short enough for the show to be still
    // running.
    wait(2.2f);
    ASSERT_EQ(panel->getChildren().size(), fixtures + 1);

    // No touch reaches the button during a show, so the second reply is made up.
    Network::getInstance()->parseAckData("ExtractionCard",
                                         encode("ExtractionCard_Ack", "cards {mark: 5 id: 5001 level: 1}"));
    ASSERT_TRUE(stepUntil([this] { return shown("equipBtn"); }));
    EXPECT_EQ(textOf("buddyNameLab"), "Zippit");
    // Both buddies have left the panel. One forgotten when the second show began would make the
    // count one too high.
    EXPECT_EQ(panel->getChildren().size(), fixtures);
}

TEST_F(BuddyScreensTest, TheTutorialLeadsThroughSummonAndEquipBackToTheMenu) {
    // More than a page of red buddies: the hand must stay on the page that is shown.
    own({5002, 5004, 5010, 5013, 5016, 5019, 5022});
    player().setGuidID(guide::kGetBuddy);
    open<BuddyLayer>();
    // The seven buddies owned above have marks 1 to 7, so mark 8 is the drawn one.
    peer.reply("ExtractionCard", "cards {mark: 8 id: 5025 level: 1}");

    // Each row has the button that the hand must point at and the step that the player is on once
    // it has been pressed. The back button comes twice, first to leave the summon screen and then
    // the buddy screen.
    const std::pair<const char*, int> road[] = {
        {"m_getBuddyBtn", guide::kSummonBuddy},    {"m_goldSummonBtn", guide::kEquipBuddy},
        {"equipBtn", guide::kChooseBuddy},         {"m_selectBuddyBtn", guide::kLeaveSummon},
        {"m_backButtonBtn", guide::kLeaveBuddies}, {"m_backButtonBtn", guide::kStage5Start}};
    for (const auto& [target, next] : road) {
        ASSERT_TRUE(stepUntil(GuideNodeLayer::current)) << target;
        // Compares with the widget on view, because screens lying on top of each other have
        // buttons of the same name.
        ASSERT_EQ(GuideNodeLayer::current()->getTarget(), play::findShown(target)) << target;
        press(target);
        finishExchanges();
        ASSERT_EQ(player().getGuidID(), next);
    }
    // The equipped buddy is the one just drawn, not one of the seven owned before.
    EXPECT_EQ(player().getBuddyRedMark(), 8);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(BuddyScreensTest, ASummonAtTheModeStepWaitsForTheSignalToPointAtTheSummonAgain) {
    player().setGuidID(guide::kStage1PickMode);
    const auto screen = open<SummonBuddyLayer>();
    peer.reply("ExtractionCard", "coin: 9000 cards {mark: 4 id: 5008 level: 1}");
    press("m_goldSummonBtn");
    finishExchanges();
    wait(2.2f);
    player().setGuidID(guide::kSummonBuddy);
    // Changing the step alone brings no hand.
    EXPECT_FALSE(GuideNodeLayer::current());
    Events::post(buddy_event::kGuideSummoned);
    // The hand is there right after the post, with no step in between: the event is handled within
    // the call.
    ASSERT_TRUE(GuideNodeLayer::current());
    EXPECT_EQ(GuideNodeLayer::current()->getTarget(), screen->find("m_goldSummonBtn"));
}

TEST_F(BuddyScreensTest, TheBigCardTakesItsOwnHintAlongWhenItCloses) {
    player().setGuidID(guide::kStage1PickMode);
    // Showing the card is what moves the tutorial from choosing a mode to choosing a stage, as the
    // check below finds.
    BigBuddyLayer::getInstance()->showBigBuddy(5001, 4, false);
    wait(0.3f);
    EXPECT_EQ(player().getGuidID(), guide::kStage1PickStage);
    ASSERT_TRUE(GuideNodeLayer::current());
    press("m_closeBtn");
    EXPECT_FALSE(GuideNodeLayer::current());
}

TEST_F(BuddyScreensTest, AnEmptyBookHasNoPages) {
    writeResource("BUDDY_INFO_T.json", "{}");
    open<HandbookLayer>();
    EXPECT_EQ(textOf("m_pageLab"), "0/0");
    EXPECT_EQ(textOf("m_unlockBuddyNumLab"), "0");
    EXPECT_FALSE(shown("m_arrowRightBtn"));
    shot("album-empty");
}

TEST_F(BuddyScreensTest, TheLocalSummonFollowsTheTableAndReportsGapsInIt) {
    // Odds of 10000 leave nothing to chance. The first row always draws group 2, for which the
    // last line has no buddies, and the second draws group 1, which holds 5001. The third row
    // lacks its level odds, and there is no fourth row.
    writeResource("SUMMON_BUDDY_INFO.json", R"({
        "1": {"2": 10000, "level": {"1": 10000}}, "2": {"1": 10000, "level": {"1": 10000}}, "3": {"1": 10000},
        "level": {"1": "5001"}})");
    const auto screen = open<SummonBuddyLayer>();
    EXPECT_EQ(screen->summonBuddy(summon_kind::kGold), 0) << "its group has no buddies";
    EXPECT_EQ(screen->summonBuddy(summon_kind::kRankScore), -1) << "drawn, and left to the server to add";
    // The flag still stands here, so the failing call below runs as the player's first diamond
    // summon.
    EXPECT_TRUE(player().getFirstDiamondSummon());
    EXPECT_EQ(screen->summonBuddy(summon_kind::kDiamond), 0);
    EXPECT_THAT(logged(), HasSubstr("summonBuddy - summonLevelOdds"));
    // 0 says that nothing could be drawn and -1 that a buddy was. This kind has no row at all, so
    // another message is logged than for the missing odds.
    EXPECT_EQ(screen->summonBuddy(summon_kind::kGrandDiamond), 0);
    EXPECT_THAT(logged(), HasSubstr("summonBuddy - summonType"));
    player().setGuidID(guide::kStage1PickMode);
    EXPECT_EQ(screen->summonBuddy(summon_kind::kGold), -1) << "a beginner's buddy does not come from the table";
}

TEST_F(BuddyScreensTest, TheCardEquipScreenMarksOneOfItsCards) {
    const auto* screen = scene().add(make<CardEquipLayer>(), 1);
    wait(0.5f);
    const auto cards = screen->find<ScrollView>("m_cardChooseListSvp")->getItems();
    ASSERT_EQ(cards.size(), 25u);
    // The last card must not hang below the bottom edge of the scrolled area.
    EXPECT_GE(cards.back()->getBoundingBox().y, 0);
    tap(cards[0]);
    // Choosing the fifth card has to take the mark off the first.
    tap(cards[4]);
    shot("card-equip");
    EXPECT_FALSE(cards[0]->find("nowChooseCardLab")->isVisible());
    EXPECT_TRUE(cards[4]->find("nowChooseCardLab")->isVisible());
    EXPECT_EQ(reportedMissing(), "");
    press("m_backButtonBtn");
    EXPECT_TRUE(touchesGetThrough());
}

}  // namespace
