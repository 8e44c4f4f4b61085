#include "SellCard_Req.pb.h"
#include "model/GuideIds.h"
#include "tests/Classes/network/HubTest.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "tools/play/SceneQuery.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/buddy/BuddyCompoundLayer.h"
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

/// The buddy screens over a scripted server, whose replies arrive only when the test says.
class BuddyScreensTest : public CommonUiTest {
protected:
    static constexpr float kPastWaitLayer = 10.5f;

    BuddyScreensTest() {
        HttpHelper::setServerAddress(peer.address());
        player().setBag(100);
        player().setCoin(9000);
        player().setGuidID(guide::kFinished);
    }

    /// Buddies of level 1, with marks from 1.
    static void own(std::initializer_list<int> ids) {
        for (const int id : ids) {
            const RefPtr<BuddyListItem> buddy = player().getBuddyList().emplace_back(BuddyListItem::create());
            buddy->mark = static_cast<int>(player().getBuddyList().size());
            buddy->buddyid = id;
            buddy->level = 1;
        }
        MyUIHelper::collatingBuddyList();
    }
    static std::vector<int> ownedMarks() {
        std::vector<int> marks;
        for (const auto& buddy : player().getBuddyList()) marks.push_back(buddy->mark);
        return marks;
    }

    template <typename Screen>
    Screen* open(const RefPtr<Screen>& screen) {
        scene().addChild(screen, 1);
        finishExchanges();
        wait(0.3f);
        return screen;
    }
    void touch(const std::string& path) {
        Node* node = play::findShown(path);
        ASSERT_TRUE(node) << path;
        tap(node);
    }
    static std::string read(const std::string& path) {
        const Node* node = play::findShown(path);
        return node ? play::textOf(*node) : "(not shown)";
    }
    void answer(const std::string& key, const std::string& reply) {
        peer.answer(key, {.body = encode(key + "_Ack", reply), .held = true});
    }
    void deliver() {
        peer.release();
        finishExchanges();
    }

    ScriptedPeer peer;
};

TEST_F(BuddyScreensTest, PagesHoldEveryCardThatTheStackingRuleGivesAndAreBuiltOneAhead) {
    // Ten kinds would fit on two pages, but the first four never stack.
    own({5001, 5001, 5001, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5010});
    const auto* pages = open(BuddyListLayer::create())->find<PageView>("m_buddyListPvp");
    EXPECT_EQ(read("m_limitPageNumLab"), "3");
    EXPECT_EQ(read("buddyNumLabA"), "(not shown)");
    EXPECT_EQ(pages->countItems(), 2);

    touch("m_arrowRightBtn");
    EXPECT_EQ(read("m_buddyListPal[2]/buddyNumLabA"), "2");
}

TEST_F(BuddyScreensTest, ALateSaleReplyRemovesWhatWasSentAndNotWhatIsSelectedNow) {
    own({5001, 5002, 5003, 5004});
    open(BuddyListLayer::create());
    answer("SellCard", "coin: 9500");
    for (const char* path : {"m_buddySellBtn", "buddyBgImg[2]", "buddyBgImg[0]", "m_buddySellBtn"}) touch(path);
    wait(kPastWaitLayer);
    for (const char* path : {"buddyBgImg[0]", "buddyBgImg[1]"}) touch(path);
    ASSERT_EQ(read("m_buddySellTipsNumLab"), "2");
    deliver();

    protodoc::SellCard_Req request;
    ASSERT_TRUE(request.ParseFromString(peer.asked().back().body));
    EXPECT_EQ(request.markid(), "3,1");
    EXPECT_THAT(ownedMarks(), ElementsAre(2, 4));
    EXPECT_EQ(read("m_buddyNumLab"), "2/100");
}

TEST_F(BuddyScreensTest, ASaleReplyAfterTheListHasClosedStillRemovesTheBuddies) {
    own({5001, 5002});
    open(BuddyListLayer::create());
    answer("SellCard", "coin: 9200");
    for (const char* path : {"m_buddySellBtn", "buddyBgImg", "m_buddySellBtn"}) touch(path);
    wait(kPastWaitLayer);
    touch("m_backButtonBtn");
    ASSERT_TRUE(touchesGetThrough());
    deliver();
    EXPECT_THAT(ownedMarks(), ElementsAre(2));
}

TEST_F(BuddyScreensTest, AFusionReplyAfterTheScreenHasClosedStillReplacesThePair) {
    own({5001, 5001, 5001});
    open(BuddyCompoundLayer::create());
    answer("ComposeCard", "mark: 9 id: 5001 level: 2");
    touch("m_buddyLeftImg");
    EXPECT_EQ(read("m_buddyNumLab"), "3/100") << "no slot is filled";
    for (const char* path : {"buddyBgImg", "m_compoundBtn"}) touch(path);
    wait(kPastWaitLayer);
    touch("m_backButtonBtn");
    EXPECT_FALSE(scene().findByName("m_buddyListPvp")) << "the picker goes with the screen";
    deliver();
    EXPECT_THAT(ownedMarks(), ElementsAre(2, 9));
}

TEST_F(BuddyScreensTest, ASummonReplyAfterTheScreenHasClosedAddsTheBuddyWithoutAShow) {
    open(SummonBuddyLayer::create());
    answer("ExtractionCard", "cards {mark: 4 id: 5008 level: 1}");
    touch("m_goldSummonBtn");
    wait(kPastWaitLayer);
    touch("m_backButtonBtn");
    deliver();
    EXPECT_EQ(player().getRedBuddyList().size(), 1u);
    EXPECT_TRUE(touchesGetThrough());
    wait(5);
    EXPECT_FALSE(shown("equipBtn"));
}

TEST_F(BuddyScreensTest, AFullBagRefusesASummonWithoutAskingTheServer) {
    own({5001, 5002});
    player().setBag(2);
    open(SummonBuddyLayer::create());
    touch("m_goldSummonBtn");
    finishExchanges();
    EXPECT_TRUE(play::isTextShown("bag is full"));
    EXPECT_TRUE(peer.asked().empty());
}

TEST_F(BuddyScreensTest, OverlappingShowsLeaveNoBuddyOnThePanel) {
    const Widget* panel = open(SummonBuddyLayer::create())->find("m_spine");
    const size_t fixtures = panel->getChildren().size();
    answer("ExtractionCard", "coin: 9000 cards {mark: 4 id: 5008 level: 1}");
    touch("m_goldSummonBtn");
    deliver();
    wait(2.2f);
    ASSERT_EQ(panel->getChildren().size(), fixtures + 1);

    // No touch reaches the button during a show, so the second reply is made up.
    Network::getInstance()->parseAckData("ExtractionCard",
                                         encode("ExtractionCard_Ack", "cards {mark: 5 id: 5001 level: 1}"));
    ASSERT_TRUE(stepUntil([this] { return shown("equipBtn"); }));
    EXPECT_EQ(read("buddyNameLab"), "Zippit");
    EXPECT_EQ(panel->getChildren().size(), fixtures);
}

TEST_F(BuddyScreensTest, TheTutorialLeadsThroughSummonAndEquipBackToTheMenu) {
    // More than a page of red buddies: the hand must stay on the page that is shown.
    own({5002, 5004, 5010, 5013, 5016, 5019, 5022});
    player().setGuidID(guide::kGetBuddy);
    open(BuddyLayer::create());
    answer("ExtractionCard", "cards {mark: 8 id: 5025 level: 1}");
    peer.release();

    const std::pair<const char*, int> road[] = {
        {"m_getBuddyBtn", guide::kSummonBuddy},    {"m_goldSummonBtn", guide::kEquipBuddy},
        {"equipBtn", guide::kChooseBuddy},         {"m_selectBuddyBtn", guide::kLeaveSummon},
        {"m_backButtonBtn", guide::kLeaveBuddies}, {"m_backButtonBtn", guide::kStage5Start}};
    for (const auto& [target, next] : road) {
        ASSERT_TRUE(stepUntil(GuideNodeLayer::current)) << target;
        ASSERT_EQ(GuideNodeLayer::current()->getTarget(), play::findShown(target)) << target;
        touch(target);
        finishExchanges();
        ASSERT_EQ(player().getGuidID(), next);
    }
    EXPECT_EQ(player().getBuddyRedMark(), 8);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(BuddyScreensTest, TheBigCardTakesItsOwnHintAlongWhenItCloses) {
    player().setGuidID(guide::kStage1PickMode);
    BigBuddyLayer::getInstance()->showBigBuddy(5001, 4, false);
    wait(0.3f);
    EXPECT_EQ(player().getGuidID(), guide::kStage1PickStage);
    ASSERT_TRUE(GuideNodeLayer::current());
    touch("m_closeBtn");
    EXPECT_FALSE(GuideNodeLayer::current());
}

TEST_F(BuddyScreensTest, AnEmptyBookHasNoPages) {
    writeResource("BUDDY_INFO_T.json", "{}");
    open(HandbookLayer::create());
    EXPECT_EQ(read("m_pageLab"), "0/0");
    EXPECT_EQ(read("m_unlockBuddyNumLab"), "0");
    EXPECT_FALSE(shown("m_arrowRightBtn"));
}

TEST_F(BuddyScreensTest, TheLocalSummonFollowsTheTableAndReportsGapsInIt) {
    writeResource("SUMMON_BUDDY_INFO.json", R"({
        "1": {"2": 10000, "level": {"1": 10000}}, "2": {"1": 10000, "level": {"1": 10000}}, "3": {"1": 10000},
        "level": {"1": "5001"}})");
    SummonBuddyLayer* screen = open(SummonBuddyLayer::create());
    EXPECT_EQ(screen->summonBuddy(summon_kind::kGold), 0) << "its group has no buddies";
    EXPECT_EQ(screen->summonBuddy(summon_kind::kRankScore), -1) << "drawn, and left to the server to add";
    EXPECT_TRUE(player().getFirstDiamondSummon());
    EXPECT_EQ(screen->summonBuddy(summon_kind::kDiamond), 0);
    EXPECT_THAT(logged(), HasSubstr("summonBuddy - summonLevelOdds"));
    EXPECT_EQ(screen->summonBuddy(summon_kind::kGrandDiamond), 0);
    EXPECT_THAT(logged(), HasSubstr("summonBuddy - summonType"));
}

TEST_F(BuddyScreensTest, TheCardEquipScreenMarksOneOfItsCards) {
    const auto cards = open(make<CardEquipLayer>())->find<ScrollView>("m_cardChooseListSvp")->getItems();
    ASSERT_EQ(cards.size(), 25u);
    EXPECT_GE(cards.back()->getBoundingBox().y, 0);
    tap(cards[0]);
    tap(cards[4]);
    shot("card-equip");
    EXPECT_FALSE(cards[0]->find("nowChooseCardLab")->isVisible());
    EXPECT_TRUE(cards[4]->find("nowChooseCardLab")->isVisible());
    EXPECT_EQ(reportedMissing(), "");
    touch("m_backButtonBtn");
    EXPECT_TRUE(touchesGetThrough());
}

}  // namespace
