/*
 * Runs a draw from the tap to the pop-up of its prizes. The reply to the request first records
 * what changes outside the screen and then, if the screen is still open, copies the prizes and
 * starts the box, the light and the pictures. m_phase goes from idle through opening and showing
 * back to idle, and decides which taps and callbacks count. Whatever ends a show goes through
 * finishShow, which clears up and pops up the prizes. What sets the two pages apart is kept in one
 * table.
 */
#include "view/home/rewards/LotteryLayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/LotteryInfo.h"
#include "view/EffectNames.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/ItemDescriptionLayer.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/rewards/RewardEvents.h"

using namespace engine;

namespace {

// One row for each page, so that the methods need no separate code for coins and diamonds beyond
// prices and free draws.
struct Page {
    LotteryPal id;
    const char* tab;
    const char* prizes;
    /// Added to a prize's place to give its entry in the lottery table.
    int entryOffset;
    int currency;
    /// The server's numbers for one draw and for five.
    int methodOne;
    int methodFive;
    const char* analyticsName;
};

// pageOf uses the enum value as the index, so the rows must stand in the order of LotteryPal:
// kGold at 0, kDiamond at 1.
constexpr std::array<Page, 2> kPages{{
    {LotteryPal::kGold, "m_goldPageBtn", "m_goldItemPal", 0, asset::kCoin, 2001, 2002, "Lottery_Gold"},
    {LotteryPal::kDiamond, "m_diamondPageBtn", "m_diamondItemPal", LotteryInfo::kSecondWheelOffset, asset::kDiamond,
     2003, 2004, "Lottery_Diamond"},
}};

constexpr size_t kManyRewards = 5;
constexpr int kWaitTrack = 0;
// The box opens on a track of its own above the waiting loop, so finishShow can clear the opening
// without touching the loop.
constexpr int kOpenTrack = 1;
// The delayed start and the row of pictures share this tag, so finishShow can stop either without
// knowing which is under way.
constexpr int kShowActionTag = 1;
constexpr float kBoxOpeningSeconds = 0.5f;
constexpr float kFirstPictureSeconds = 1;
constexpr float kNextPictureSeconds = 0.5f;
// This must outlast the five pictures, the last of which appears 1 + 4 x 0.5 = 3 seconds into the
// show.
constexpr float kMaskSeconds = 4;
constexpr float kDescriptionIconScale = 1.25f;
constexpr const char* kNoPicture = "transparency.png";

const Page& pageOf(LotteryPal id) {
    return kPages[static_cast<size_t>(id)];
}

int priceOf(LotteryPal page, ExtractType type) {
    const LotteryInfo& table = *LotteryInfo::getInstance();
    const PayType pay = type == ExtractType::kOne ? PayType::kOne : PayType::kFive;
    return page == LotteryPal::kGold ? table.getGoldPay(pay) : table.getDiamondPay(pay);
}

bool isFree(LotteryPal page, ExtractType type) {
    const int used = page == LotteryPal::kGold ? player().getLotGoldFree() : player().getLotDiamondFree();
    // Only a single draw can be free, and only while the page's own counter is 0; each page has
    // its own.
    return type == ExtractType::kOne && used == 0;
}

/// What a draw changes outside the screen.
void recordDraw(LotteryPal page, ExtractType type) {
    // The free draw is marked as used only after the server has agreed, so a refused request does
    // not use it up.
    if (isFree(page, type)) {
        page == LotteryPal::kGold ? player().setLotGoldFree(1) : player().setLotDiamondFree(1);
        Events::post(reward_event::kLotteryMark);
    }
    ShareToIntenet::getInstance()->onPurchase(pageOf(page).analyticsName, 1, priceOf(page, type));
    AssetsLayer::getInstance()->refreshAssets();
}

void onTouchEventLotteryItemImg(Widget* prize) {
    LotteryLayer::checkLotteryItem(prize->getTag());
}

}  // namespace

bool LotteryLayer::init() {
    return loadUI();
}

bool LotteryLayer::loadUI() {
    if (!loadLayout("LotteryLayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    onTap("m_extract1Btn", [this] { extract(ExtractType::kOne); });
    onTap("m_extract5Btn", [this] { extract(ExtractType::kFive); });
    for (const Page& page : kPages) onTap(page.tab, TapSound::kPage, [this, id = page.id] { chooseLotteryPal(id); });
    return true;
}

void LotteryLayer::onEnter() {
    initState();
}

void LotteryLayer::initState() {
    initData();
    initWidget();
    loadSpine();
    chooseLotteryPal(LotteryPal::kGold);
    MyUIHelper::loadBuddyBgParticle(find("m_bgImg"));
}

void LotteryLayer::initData() {
    m_phase = Phase::kIdle;
    m_newBuddy = false;
}

void LotteryLayer::initWidget() {
    for (const Page& page : kPages) {
        for (int place = 1; place <= LotteryInfo::kEntryCount; ++place) {
            Widget* prize = find(QelFormat("%s/item%dImg", page.prizes, place));
            // The tag is the entry in the lottery table: place 3 is entry 3 on the coin page and
            // kSecondWheelOffset + 3 on the diamond page. The tap handler needs nothing else.
            prize->setTag(page.entryOffset + place);
            prize->setOnTap(onTouchEventLotteryItemImg);
        }
    }
}

void LotteryLayer::loadSpine() {
    m_box = MySpineHelper::addCentred(find("m_animationSpine"), "LuckyDrawBox", effects::kWait, true);
    m_box->setCompleteListener([this](int track) {
        log("trackIndex : %d", track);
        // When the opening has played to its end the waiting loop is started again. The loop
        // completes too, on its own track, and must not restart itself.
        if (track == kOpenTrack) m_box->setAnimation(kWaitTrack, effects::kWait, true);
    });

    m_light = MySpineHelper::addAtRest(find("m_itemLightSpineImg"), "ItemLightBG");
    // The light stays hidden until startShow, after the box has had time to open.
    m_light->setVisible(false);
    m_light->setCompleteListener([this](int) {
        // The light of a show that was cut short may end while the next box opens.
        if (m_phase == Phase::kShowing) finishShow();
    });
}

void LotteryLayer::checkLotteryItem(int entry) {
    ItemDescriptionLayer::show(entry, kDescriptionIconScale);
}

void LotteryLayer::chooseLotteryPal(LotteryPal page) {
    // The page is stored first because refreshFreeLabel reads m_page and not the argument.
    m_page = page;
    for (const Page& other : kPages) {
        MyButton::setSelected(find<Button>(other.tab), other.id == page);
        setShown(other.prizes, other.id == page);
    }
    setPicture("m_extract1CostImg", assetIcon(pageOf(page).currency));
    setPicture("m_extract5CostImg", assetIcon(pageOf(page).currency));
    setNumber("m_extract1CostNumLabA", priceOf(page, ExtractType::kOne));
    setNumber("m_extract5CostNumLabA", priceOf(page, ExtractType::kFive));
    refreshFreeLabel();
}

void LotteryLayer::refreshFreeLabel() {
    // The free label takes the place of the single draw's price. It must be refreshed after a
    // change of page and after a draw, since either can change the answer.
    const bool free = isFree(m_page, ExtractType::kOne);
    setShown("m_extract1FreeLab", free);
    setShown("m_extract1CostNumLabA", !free);
}

void LotteryLayer::extract(ExtractType type) {
    // The phase leaves idle only when a reply arrives, so this blocks taps during a show but not
    // while a request is under way.
    if (m_phase != Phase::kIdle) return;
    const Page& page = pageOf(m_page);
    // A free draw skips both the price check and the network check made here.
    if (!isFree(m_page, type)) {
        if (!player().assetIsAfford(page.currency, priceOf(m_page, type), GuideType::kToastOnly)) return;
        if (!MyUIHelper::isNetwork(CheckNetworkType::kToast)) return;
    }
    const int method = type == ExtractType::kOne ? page.methodOne : page.methodFive;
    const auto showDraw = whileOpen([this] { onDrawn(); });
    // Page and type are copied, as the player may turn to the other page during the wait.
    // recordDraw comes before showDraw so that the label refreshed in onDrawn already knows the
    // free draw is gone.
    Network::getInstance()->do_Lottery_Req(method, [id = m_page, type, showDraw](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("Lottery", ack);
        recordDraw(id, type);
        showDraw();
    });
}

void LotteryLayer::onDrawn() {
    // Two draws can be under way once the wait layer has given up on the first.
    finishShow();
    m_phase = Phase::kOpeningBox;
    // The copy is taken after finishShow, which may still have to pop up the prizes of the
    // previous draw from m_rewards.
    m_rewards = player().getLotteryList();
    // The flag gathers over all draws of this visit, so a later draw without a buddy does not
    // clear it.
    m_newBuddy |= std::ranges::any_of(m_rewards, [](const auto& reward) { return buddy::isId(reward->itemId); });
    refreshFreeLabel();
    m_box->setAnimation(kOpenTrack, effects::kIn, false);
    setShown("m_itemLightSpineImg", true);
    // The tagged delay gives the box half a second to open, and finishShow can cancel it if
    // another reply arrives first.
    after(kBoxOpeningSeconds, std::bind_front(&LotteryLayer::startShow, this), kShowActionTag);
}

void LotteryLayer::startShow() {
    m_light->setVisible(true);
    m_light->setAnimation(0, effects::kIn, false);
    extractShow();
    // From here on the end of the light finishes the show; during kOpeningBox it is ignored.
    m_phase = Phase::kShowing;
    // The mask can end the show through its callback, which whileOpen ties to the open screen. The
    // member is a weak pointer because the mask may be gone before finishShow looks for it.
    m_mask = MyMaskLayer::create(kMaskSeconds, MaskLayerType::kInvisible, whileOpen([this] { finishShow(); }));
    setShown("m_buttonPal", false);
}

void LotteryLayer::extractShow() {
    setShown("m_extractItemImg", true);
    // The holder is blanked first, or the last prize of the previous draw would be seen until the
    // first new picture appears.
    setPicture("m_extractItemImg", kNoPicture);
    if (m_rewards.size() == 1) return showPicture(m_rewards.front()->itemId);
    // Any number of prizes other than one or five is logged and gets no pictures. The light and
    // the mask still run, so the show ends as usual.
    if (m_rewards.size() != kManyRewards) return log("[Lottery Layer] LotteryList is abnormal");

    std::vector<ActionPtr> steps;
    for (const auto& reward : m_rewards) {
        // The first picture waits longer than the others: the five appear after 1, 1.5, 2, 2.5 and
        // 3 seconds.
        steps.push_back(act::delay(steps.empty() ? kFirstPictureSeconds : kNextPictureSeconds));
        // The item id is copied into each step, so the pictures do not depend on m_rewards staying
        // unchanged.
        steps.push_back(act::call([this, itemId = reward->itemId] { showPicture(itemId); }));
    }
    run(act::sequence(std::move(steps)), kShowActionTag);
}

void LotteryLayer::showPicture(int itemId) {
    auto* picture = find<Image>("m_extractItemImg");
    picture->setPicture(MyUIHelper::getImagePathById(itemId));
    picture->setMotion(Motion::kPop);
}

void LotteryLayer::finishShow() {
    // The light, the mask and a late reply can each ask for the end. The first call sets the phase
    // to idle and the others return here, so the prizes pop up once.
    if (m_phase == Phase::kIdle) return;
    m_phase = Phase::kIdle;
    // Stops pictures still to come, or the delayed startShow if the box was only opening.
    stopActionByTag(kShowActionTag);
    if (const RefPtr<MyMaskLayer> mask = m_mask.lock()) mask->destroyMaskLayer();
    m_box->clearTrack(kOpenTrack);
    m_light->setVisible(false);
    setShown("m_itemLightSpineImg", false);
    setShown("m_extractItemImg", false);
    setShown("m_buttonPal", true);
    // The pop-up comes last, when the show has been cleared away. Only one or five prizes have
    // one.
    if (m_rewards.size() == 1) MyUIHelper::showGetItem(this, m_rewards.front()->itemId, m_rewards.front()->itemNum);
    if (m_rewards.size() == kManyRewards) MyUIHelper::showGetItemFive(this, m_rewards);
}

void LotteryLayer::leave() {
    // The sign for a new buddy is held back until the player leaves, and is posted once however
    // many were drawn.
    if (m_newBuddy) Events::post(buddy_event::kNewBuddySign);
    close();
}
