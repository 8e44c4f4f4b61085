/*
 * Lets the player switch tabs and buy an offer of coins or power. Each kind is described by a
 * Goods record; buy sends its request and, once the server has agreed, refreshes the currency bar,
 * shows the goods and reports the purchase. The lottery button carries a mark that is brought up
 * to date on entering and at each kLotteryMark event.
 */
#include "view/home/rewards/ShopLayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/ShopInfo.h"
#include "view/EffectNames.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/rewards/LotteryLayer.h"
#include "view/home/rewards/RewardEvents.h"

using namespace engine;

/// What a tab sells, and its names at the server, in the shop table and in the analytics.
struct ShopLayer::Goods {
    int assetType;
    // A plain function pointer, so getGoldNum and getPowerNum have to stay static.
    int (*amountOf)(int offer);
    // Called on the Network singleton; it lets one buy serve both kinds.
    void (Network::*request)(int offer, AckUIHandler closure);
    const char* messageKey;
    const char* category;
    const char* analyticsName;
};

namespace {

struct Tab {
    BuyPal id;
    const char* button;
    const char* list;
};

// showBuyPal accepts only the tabs listed here.
constexpr std::array<Tab, 3> kTabs{{
    {BuyPal::kGold, "m_buyGoldBtn", "m_buyGoldListLvp"},
    {BuyPal::kDiamond, "m_buyDiamondBtn", "m_buyDiamondListLvp"},
    {BuyPal::kPower, "m_buyPowerBtn", "m_buyPowerListLvp"},
}};

using Amounts = std::array<int, ShopInfo::kOfferCount>;
// buy uses the amounts only for the display after a purchase, as the request carries just the
// offer number. Offer 3 of coins shows 48000, of power 60.
constexpr Amounts kGoldAmounts{10000, 22000, 48000, 130000, 450000};
constexpr Amounts kPowerAmounts{5, 22, 60, 195, 375};

/// Above the currency bar, whose buttons would otherwise work the shop underneath.
constexpr int kLotteryDz = 20;
constexpr int kLotteryMarkZ = 1;

int amountIn(const Amounts& amounts, int offer) {
    return offer >= 1 && offer <= ShopInfo::kOfferCount ? amounts[offer - 1] : 0;
}

}  // namespace

bool ShopLayer::init(BuyPal tab) {
    // Kept for onEnter, which shows it.
    m_firstTab = tab;
    return loadUI();
}

bool ShopLayer::loadUI() {
    if (!loadLayout("ShopLayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    onTap("m_lotteryBtn", [this] { openLottery(); });
    for (const Tab& tab : kTabs) onTap(tab.button, TapSound::kPage, [this, id = tab.id] { showBuyPal(id); });
    // Counted from 1, as the widget names end in the offer's number: m_goldBuyBtn1 is the first.
    for (int offer = 1; offer <= ShopInfo::kOfferCount; ++offer) {
        onTap(QelFormat("m_goldBuyBtn%d", offer), [this, offer] { buyCoin(offer); });
        onTap(QelFormat("m_powerBuyBtn%d", offer), [this, offer] { buyPower(offer); });
    }
    MyUIHelper::loadBuddyBgParticle(find("m_shopBgImg"));
    listen(reward_event::kLotteryMark, [this] { refreshLotteryMark(); });
    return true;
}

void ShopLayer::onEnter() {
    initEnterPal();
    refreshLotteryMark();
}

void ShopLayer::initEnterPal() {
    showBuyPal(m_firstTab);
}

void ShopLayer::showBuyPal(BuyPal tab) {
    // An unknown tab is refused before anything is changed, so the tab on show stays.
    if (std::ranges::find(kTabs, tab, &Tab::id) == kTabs.end()) return log("[ERROR] BuyPal not define");
    for (const Tab& other : kTabs) {
        MyButton::setSelected(find<Button>(other.button), other.id == tab);
        setShown(other.list, other.id == tab);
    }
}

void ShopLayer::refreshLotteryMark() {
    const bool free = player().hasFreeDraw();
    setShown("m_lotteryBtn/m_numBgImg", free);
    // Added at the first call that finds a free draw; while the pointer is set, further calls add
    // no second one.
    if (free && !m_lotteryMark) {
        m_lotteryMark = MySpineHelper::addCentred(find("m_lotteryBtn"), "Luckybox", effects::kWait, true);
        m_lotteryMark->setLocalZ(kLotteryMarkZ);
    }
    if (!free && m_lotteryMark) m_lotteryMark->setVisible(false);
}

int ShopLayer::getGoldNum(int offer) {
    return amountIn(kGoldAmounts, offer);
}

int ShopLayer::getPowerNum(int offer) {
    return amountIn(kPowerAmounts, offer);
}

void ShopLayer::buyCoin(int offer) {
    buy({asset::kCoin, getGoldNum, &Network::do_BuyCoin_Req, "BuyCoin", "gold", "BuyGold"}, offer);
}

void ShopLayer::buyPower(int offer) {
    buy({asset::kPower, getPowerNum, &Network::do_BuyPower_Req, "BuyPower", "power", "BuyPower"}, offer);
}

void ShopLayer::buy(const Goods& goods, int offer) {
    // goods is copied, because the record from buyCoin or buyPower is a temporary that is gone
    // when the reply comes.
    const auto showGoods =
        whileOpen([this, goods, offer] { MyUIHelper::showGetItem(this, goods.assetType, goods.amountOf(offer)); });
    (Network::getInstance()->*goods.request)(offer, [goods, offer, showGoods](const AckInfo& ack) {
        // A refused purchase ends here, with no goods shown and nothing reported to the analytics.
        if (!ack.succeeded()) return logRefusal(goods.messageKey, ack);
        AssetsLayer::getInstance()->refreshAssets();
        showGoods();
        const ShopInfo& table = *ShopInfo::getInstance();
        // The reported name joins the prefix and the table's number for the offer: if the table
        // gives 100, it is BuyGold100.
        const std::string name = QelFormat("%s%d", goods.analyticsName, table.getbuyNum(goods.category, offer));
        ShareToIntenet::getInstance()->onPurchase(name, 1, table.getCostNum(goods.category, offer));
    });
}

void ShopLayer::openLottery() {
    if (MyUIHelper::isNetwork(CheckNetworkType::kToast)) open(LotteryLayer::create(), kLotteryDz);
}

void ShopLayer::leave() {
    Events::post(kCloseShopEvent);
    close();
}
