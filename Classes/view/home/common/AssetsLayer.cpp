/*
 * Shows the player's coins, diamonds and power, and runs the power countdown between server
 * replies. The values live in Player; the refresh methods copy them into the labels. Once
 * openSchedule has started it, updatePower lowers the recover time each second and, when that has
 * run out, grants a point locally and asks the server for the recover time. A request costs one
 * unit of m_resyncBudget and a good reply refills it, so repeated failures end the countdown.
 */
#include "view/home/common/AssetsLayer.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/TimeUnits.h"
#include "view/EffectNames.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/NetworkConnectLayer.h"
#include "view/home/rewards/ShopLayer.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 10;
constexpr int kShopDz = -5;
// Times from 0 down to -4 still grant a point; -5 and below are logged as an error and grant
// nothing.
constexpr int kLowestRecoverTime = -4;
constexpr int kGoldGlintPeriod = 2;
constexpr int kDiamondGlintPeriod = 4;

constexpr const char* kCountdown = "countdown";

struct ShopEntrance {
    const char* button;
    const char* frame;
    BuyPal tab;
};
constexpr ShopEntrance kShopEntrances[] = {{"m_addGoldBtn", "m_goldFrameImg", BuyPal::kGold},
                                           {"m_addDiamondBtn", "m_diamondFrameImg", BuyPal::kDiamond},
                                           {"m_addTimeBtn", "m_timeBigBgImg", BuyPal::kPower}};

// Pads the seconds to two digits: 65 gives "1:05". Minutes are not folded into hours, so 3700
// gives "61:40".
std::string clockText(int seconds) {
    const int rest = seconds % kSecondsPerMinute;
    return QelFormat(rest < 10 ? "%d:0%d" : "%d:%d", seconds / kSecondsPerMinute, rest);
}

}  // namespace

bool AssetsLayer::init() {
    loadLayoutOrBlank("AssetsLayer.json", kLayoutZ);
    setLocalZ(home_z::kCurrencyBar);
    wireShopButtons();
    // Must be read before refreshAssets() below, which may move this label to the centre of its
    // panel.
    m_countingPowerPosition = find("m_timeRevertLabA")->getPosition();
    m_goldGlint = MySpineHelper::addCentred(find("m_goldImg"), "gold", effects::kWait, false);
    m_diamondGlint = MySpineHelper::addCentred(find("m_diamondImg"), "diamond", effects::kWait, false);
    schedule("glint", 1, [this](float dt) { spineSchedule(dt); });
    refreshAssets();
    return true;
}

void AssetsLayer::wireShopButtons() {
    for (const ShopEntrance& entrance : kShopEntrances) {
        const Tap openShop = [this, tab = entrance.tab] { openShopLayer(tab); };
        onTap(entrance.button, openShop);
        onTap(entrance.frame, TapSound::kNone, openShop);
    }
}

void AssetsLayer::onEnter() {
    listen(kCloseShopEvent, [this] { m_shop.reset(); });
}

void AssetsLayer::loadScene(Node* scene) {
    if (getParent() != scene) scene->addChild(this);
}

void AssetsLayer::show(bool shown) {
    layout()->setVisible(shown);
}

void AssetsLayer::openShopLayer(BuyPal tab) {
    // A shop that is still alive but has no parent counts as closed, and a new one is made.
    if (m_shop && m_shop->getParent()) return m_shop->showBuyPal(tab);
    // m_shop is weak, so this local reference keeps the new shop alive until it has been opened.
    const RefPtr<ShopLayer> shop = ShopLayer::create(tab);
    m_shop = shop;
    open(shop, kShopDz);
}

void AssetsLayer::refreshAssets() {
    refreshHeart();
    refreshDiamond();
    refreshGold();
}

void AssetsLayer::refreshGold() {
    setNumber("m_goldNumLabA", player().getCoin());
}

void AssetsLayer::refreshDiamond() {
    setNumber("m_diamondNumLabA", player().getDiamond());
}

void AssetsLayer::refreshHeart() {
    const Player& player = *Player::getInstance();
    if (player.getPower() < 0) return log("[ERROR] power num is error");

    const bool counting = player.getPower() < asset::kFullPower;
    TextWidget* power = find<TextWidget>("m_timeRevertLabA");
    power->setNumber(player.getPower());
    // At full power the countdown and its line are hidden and the number moves to the middle of
    // the panel; below that it returns to its place in the layout.
    power->setPosition(counting ? m_countingPowerPosition : find("m_timePal")->getContentSize().centre());
    setShown("m_lineImg", counting);
    setShown("m_timeRevertLab", counting);
    if (counting) setText("m_timeRevertLab", clockText(player.getRecoverTime()));
}

void AssetsLayer::openSchedule() {
    if (player().getPower() >= asset::kFullPower) return;
    schedule(kCountdown, 1, [this](float dt) { updatePower(dt); });
}

void AssetsLayer::updatePower(float) {
    Player& player = *Player::getInstance();
    // From 2, two ticks bring the time to 0 and the third grants the point.
    if (player.getRecoverTime() >= 1) {
        player.setRecoverTime(player.getRecoverTime() - 1);
    } else if (player.getRecoverTime() < kLowestRecoverTime) {
        log("[ERROR] power recover time is null");
    } else if (player.getPower() >= asset::kFullPower) {
        unschedule(kCountdown);
        log("power num is spill");
    } else {
        grantPowerPoint();
    }
    refreshHeart();
}

void AssetsLayer::grantPowerPoint() {
    Player& player = *Player::getInstance();
    player.setPower(player.getPower() + 1);
    // The last point needs no new recover time, so the countdown ends without a request.
    if (player.getPower() >= asset::kFullPower) return unschedule(kCountdown);
    // The reply overwrites this; without it a slow reply would grant a point every second.
    player.setRecoverTime(player.getPowerMaxTime());
    resyncRecoverTime();
}

void AssetsLayer::resyncRecoverTime() {
    // Five requests without a good reply use up the budget; the next attempt shows the notice and
    // stops the countdown.
    if (m_resyncBudget <= 0) {
        MyUIHelper::TextTipsByStringInfo("network_checkoutFail");
        return unschedule(kCountdown);
    }
    // While the connection mask is up no request goes out and the budget is untouched; the
    // countdown goes on from the locally set time.
    if (NetworkConnectLayer::getInstance()->isMask()) return;
    --m_resyncBudget;
    Network::getInstance()->do_GetPowerrRecoverTime_Req(
        whileOpen([this](const AckInfo& ack) { onPowerRecoverTimeAck(ack); }));
}

void AssetsLayer::onPowerRecoverTimeAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("GetPowerrRecoverTime", ack);
    m_resyncBudget = kResyncBudget;
}

void AssetsLayer::spineSchedule(float) {
    // The tick count starts at -3, so gold first plays on the second tick, at -2, and diamond on
    // the fourth, at 0. From then on they play every second and every fourth tick.
    if (m_glintTicks % kGoldGlintPeriod == 0) m_goldGlint->setAnimation(0, effects::kWait, false);
    if (m_glintTicks % kDiamondGlintPeriod == 0) m_diamondGlint->setAnimation(0, effects::kWait, false);
    ++m_glintTicks;
}
