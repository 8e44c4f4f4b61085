/*
 * Checks lottery draws and shop purchases against scripted replies, then compares the numbers and
 * pictures drawn on the screens with the configuration tables. The draw tests script a reply,
 * press a draw button and step through the timed show, so their waits depend on one another. The
 * comparison tests walk the rows of a layout by composed names and look up the matching table
 * entry, which makes a change to one side alone fail.
 */
#include "tests/Classes/view/home/FeatureScreenTest.h"
#include "tool/QelFormat.h"
#include "util/JsonConfigUtil.h"
#include "util/LotteryInfo.h"
#include "util/RoleInfo.h"
#include "util/ShopInfo.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/ItemShow2Layer.h"
#include "view/home/common/ItemShowLayer.h"
#include "view/home/rewards/LotteryLayer.h"
#include "view/home/rewards/RewardEvents.h"
#include "view/home/rewards/RewardLayer.h"
#include "view/home/rewards/ShopLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The order of the items matters, as the show is expected to present them in this order. The coins
// equal the balance set by the fixture, so this draw leaves the bar's amount unchanged.
constexpr const char* kFivePrizes = R"(coin: 9000 items {itemid: 2 itemnum: 1} items {itemid: 3 itemnum: 1}
    items {itemid: 5005 itemnum: 11} items {itemid: 4 itemnum: 1} items {itemid: 5 itemnum: 1})";

class LotteryLayerTest : public FeatureScreenTest {
protected:
    LotteryLayerTest() {
        player().setCoin(9000);
        watch({reward_event::kLotteryMark, buddy_event::kNewBuddySign});
    }

    // The reply has to be in place before the press that asks for it; settle then lets it arrive,
    // so waits in the tests count from the start of the show.
    void drawWith(const char* button, const std::string& reply) {
        peer.reply("Lottery", reply);
        press(button);
        settle();
    }
    std::string drawnPicture() { return shown<Image>("m_extractItemImg")->getPictureName(); }
};

using ShopLayerTest = FeatureScreenTest;
using DrawnFiguresTest = FeatureScreenTest;

TEST_F(LotteryLayerTest, ShowsFivePrizesInTurnAndThenPopsThemUpOnce) {
    open<LotteryLayer>();
    drawWith("m_extract5Btn", kFivePrizes);
    // With the half second inside the loop, the samples fall at 1.75, 2.25, 2.75, 3.25 and 3.75
    // seconds, one for each prize. A different offset could land on the change between two
    // pictures.
    wait(1.25f);
    for (const int item : {2, 3, 5005, 4, 5}) {
        wait(0.5f);
        EXPECT_EQ(drawnPicture(), MyUIHelper::getImagePathById(item));
    }
    wait(2);
    EXPECT_EQ(count<ItemShow2Layer>(), 1);
    // Drawing five leaves the free single draw unused, which is also why no lottery mark event is
    // among those posted.
    EXPECT_TRUE(shown("m_extract1FreeLab"));
    press("m_continueBtn");
    press("m_backButtonBtn");
    EXPECT_THAT(posted, ElementsAre(buddy_event::kNewBuddySign));
}

TEST_F(LotteryLayerTest, NoDrawStartsDuringAShowAndATapEndsTheShowForGood) {
    open<LotteryLayer>();
    drawWith("m_extract5Btn", kFivePrizes);
    // Pressed while the five prizes are still being shown, so the number of requests must stay at
    // one.
    press("m_extract1Btn");
    EXPECT_EQ(requests("Lottery").size(), 1u);
    wait(0.6f);
    // The tap cuts the show short, and its pop-up is closed before the next draw begins.
    tap(Vec2(320, 480));
    press("m_continueBtn");

    drawWith("m_extract1Btn", "items {itemid: 6 itemnum: 1}");
    // Steps left over from the first show would by now have replaced this picture or opened the
    // pop-up for five prizes, which the last check rules out.
    wait(3.6f);
    EXPECT_EQ(drawnPicture(), MyUIHelper::getImagePathById(6));
    wait(1);
    EXPECT_EQ(count<ItemShowLayer>(), 1);
    EXPECT_EQ(count<ItemShow2Layer>(), 0);
}

TEST_F(LotteryLayerTest, ShortagesRefusalsAndOddRepliesGiveNothing) {
    // Without coins the draw of five is stopped before any request, yet the single draw still goes
    // out because it is free.
    player().setCoin(0);
    open<LotteryLayer>();
    press("m_extract5Btn");
    EXPECT_THAT(requests("Lottery"), IsEmpty());
    drawWith("m_extract1Btn", "msgtype: 1");
    EXPECT_TRUE(shown("m_extract1FreeLab"));

    // An accepted reply without prizes is logged, and the draw buttons have to come back without a
    // pop-up, or the screen would stay stuck in its show.
    drawWith("m_extract1Btn", "");
    wait(5);
    EXPECT_THAT(logged(), HasSubstr("LotteryList is abnormal"));
    EXPECT_TRUE(shown("m_buttonPal"));
    EXPECT_FALSE(shown("m_continueBtn"));
}

TEST_F(LotteryLayerTest, ALateReplyUsesTheFreeDrawOfItsOwnPage) {
    open<LotteryLayer>();
    // The draw is asked for on the gold page, and both the page and the screen are left before the
    // answer. The gold counter goes to 1, meaning used, while the diamond counter stays at 0.
    pressAndWaitInVain("m_extract1Btn", "Lottery", "coin: 500 items {itemid: 102 itemnum: 500}");
    press("m_diamondPageBtn");
    press("m_backButtonBtn");
    deliverLateReply();
    EXPECT_EQ(player().getLotGoldFree(), 1);
    EXPECT_EQ(player().getLotDiamondFree(), 0);
    EXPECT_EQ(coinsOnBar(), "500");
    EXPECT_THAT(posted, ElementsAre(reward_event::kLotteryMark));
}

TEST_F(ShopLayerTest, ALatePurchaseStillReachesTheBarAndTheAnalytics) {
    std::vector<HostBridge::Arguments> reports;
    // The handler keeps a reference to the local vector, so it may be called only while this
    // test's body runs.
    HostBridge::registerMethod(host_method::kOnPurchase, [&reports](const auto& arguments) {
        reports.push_back(arguments);
        return 0;
    });
    const auto shop = open<ShopLayer>(BuyPal::kGold);
    // The value 7 is forced in by a cast. The gold page must survive it, since the next press
    // needs a button of that page.
    shop->showBuyPal(static_cast<BuyPal>(7));
    pressAndWaitInVain("m_goldBuyBtn3", "BuyCoin", "coin: 48000");
    press("m_backButtonBtn");
    deliverLateReply();
    EXPECT_EQ(coinsOnBar(), "48000");
    // The prize pop-up belongs to the closed shop and is left out, while the balance and the
    // purchase report still go through.
    EXPECT_EQ(count<ItemShowLayer>(), 0);
    EXPECT_THAT(reports, ElementsAre(HostBridge::Arguments{"BuyGold48000", 1, 80.0}));
}

TEST_F(DrawnFiguresTest, TheShopsOffersAreThoseOfTheTable) {
    const ShopInfo& table = *ShopInfo::getInstance();
    const auto shop = ShopLayer::create(BuyPal::kGold);
    // The first entry spells out std::pair so that the element type can be deduced; the braced
    // second entry is converted to it.
    for (const auto& [goods, amountOf] :
         {std::pair("gold", &ShopLayer::getGoldNum), {"power", ShopLayer::getPowerNum}}) {
        for (int offer = 1; offer <= ShopInfo::kOfferCount; ++offer) {
            Widget* row = shop->find(QelFormat("m_%sList%dFrameImg", goods, offer));
            SCOPED_TRACE(row->getName());
            // Three sources must agree for an offer: the shop's own function, the table, and the
            // text drawn in the row.
            EXPECT_EQ(amountOf(offer), table.getbuyNum(goods, offer));
            EXPECT_EQ(row->find<TextWidget>("amountLab")->getText(), std::to_string(amountOf(offer)));
            EXPECT_EQ(row->find<TextWidget>("priceLab")->getText(), std::to_string(table.getCostNum(goods, offer)));
            EXPECT_EQ(row->find<Image>("icon")->getPictureName(), assetIcon(table.getCostType(goods, offer)));
        }
    }
}

TEST_F(DrawnFiguresTest, TheLotterysPrizesAreThoseOfTheTable) {
    const JsonDocument table = JsonConfigUtil::loadConfig(LotteryInfo::kFile);
    const auto lottery = open<LotteryLayer>();
    for (const char* page : {"m_goldItemPal", "m_diamondItemPal"}) {
        for (int place = 1; place <= LotteryInfo::kEntryCount; ++place) {
            auto* prize = lottery->find<Image>(QelFormat("%s/item%dImg", page, place));
            // The picture's tag is the index of its table entry, so the places on a page need not
            // follow the table's order.
            const int entry = prize->getTag();
            const int item = LotteryInfo::getInstance()->getItemId(entry);
            const int amount = table.root()[entry]["num"].asInt();
            EXPECT_EQ(prize->getPictureName(), MyUIHelper::getImagePathById(item)) << entry;
            // A buddy's number is written as a level and other prizes as a quantity: 5 reads "Lv
            // 5" for a buddy and "x5" otherwise.
            EXPECT_EQ(prize->find<TextWidget>("amountLab")->getText(),
                      (buddy::isId(item) ? "Lv " : "x") + std::to_string(amount));
        }
    }
}

TEST_F(DrawnFiguresTest, EachChestPromisesWhatItPopsUp) {
    // A sum of 100 reaches the dearest chest, and the claim's reply again reports none as taken.
    // All five can therefore be claimed in turn without new replies.
    peer.reply("MyActive", "activesum: 100 activeget: '00000'");
    peer.reply("GetActive", "activesum: 100 activeget: '00000'");
    const auto screen = open<RewardLayer>();
    for (int chest = 1; chest <= 5; ++chest) {
        screen->chooseChestBtnById(chest);
        // The panels are named after the points needed, so chest 3 promises its prize in
        // m_reward60Pal. The panel is looked up before the claim, which may move the choice to
        // another chest.
        Widget* promise = shown(QelFormat("m_reward%dPal", chest * 20));
        press("m_getBtn");
        settle();
        EXPECT_EQ(textOf("m_getItemNumLabA"), promise->find<TextWidget>("amountLab")->getText());
        EXPECT_EQ(shown<Image>("m_showItemImg")->getPictureName(), promise->find<Image>("prizeImg")->getPictureName());
        press("m_continueBtn");
    }
}

TEST_F(DrawnFiguresTest, RolesThatCanBeUnlockedThenCostTheCurrencyDrawn) {
    const RoleInfo& roles = *RoleInfo::getInstance();
    const auto layout = Layout::load("LevelUpLayer.json");
    for (int id = role::kFirst; id <= role::kFourth; ++id) {
        // Roles without an unlock condition are skipped. The layout has a single cost picture, so
        // all the others must be priced in the currency it shows.
        if (roles.getUnlock(id).empty()) continue;
        EXPECT_EQ(layout->find<Image>("unlockCostImg")->getPictureName(), assetIcon(roles.getUnlockBuyType(id)));
    }
}

}  // namespace
