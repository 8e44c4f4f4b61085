/*
 * Sells the climb's items and shows what the player holds. A tap checks the price and sends a
 * request; the reply updates the display by posting an event, to which each shelf listens. Counted
 * items are raised here after a successful reply, while the random item is only read from the
 * player. The counts are requested again on each entry into the scene.
 */
#include "view/home/entry/ItemShelf.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/ItemIds.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "util/ItemInfo.h"
#include "util/StringInfo.h"
#include "view/EffectNames.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/TipLayer.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 1;
/// The chapter screen's shelf is still there below the pre-battle panel's, and must show what that one sold.
constexpr char kItemsChanged[] = "Refresh_items";

}  // namespace

ItemShelf::ItemShelf(Widget* layout) : m_layout(layout) {
    // The ids run without a gap from the random item to kLastItem, and the layout needs a button
    // for each of them.
    for (int id = item::kRandom; id <= ItemInfo::kLastItem; ++id) {
        ScreenLayer::onTap(layout->find(QelFormat("m_itemBtn%d", id)), [this, id] { buyItem(id); });
    }
    layout->find<ListView>("itemLvp")->setOnScroll([this](ScrollEvent event) { onTouchEventItemLvp(event); });
    layout->find("m_leftArrow")->setVisible(false);
    loadSpine();
    listen(kItemsChanged, [this] { refreshItemInfo(); });
}

void ItemShelf::loadSpine() {
    m_randomItemEffect = MySpineHelper::addAtRest(m_layout->find("m_randomBgImg"), "useitem", kEffectZ);
    m_randomItemEffect->setVisible(false);
    // The listener captures the effect and not the shelf. It hides the effect after each play, and
    // showRandomItemSpine makes it visible again.
    m_randomItemEffect->setEndListener([effect = m_randomItemEffect](int) { effect->setVisible(false); });
}

void ItemShelf::onEnter() {
    Network::getInstance()->do_MyItems_Req(whileOpen([this](const AckInfo& ack) { onMyItemsAck(ack); }));
}

void ItemShelf::onTouchEventItemLvp(ScrollEvent event) {
    const bool atLeft = event == ScrollEvent::kReachedStart;
    const bool atRight = event == ScrollEvent::kReachedEnd;
    if (atLeft) log("SCROLLVIEW_EVENT_SCROLL_TO_LEFT");
    if (atRight) log("SCROLLVIEW_EVENT_SCROLL_TO_RIGHT");
    // An event at neither end shows both arrows; reaching one end hides just the arrow on that
    // side.
    m_layout->find("m_leftArrow")->setVisible(!atLeft);
    m_layout->find("m_rightArrow")->setVisible(!atRight);
}

void ItemShelf::onMyItemsAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("MyItems", ack);
    refreshItemInfo();
}

void ItemShelf::buyItem(int itemId) {
    const ItemInfo& items = *ItemInfo::getInstance();
    Player& player = *Player::getInstance();
    if (!player.assetIsAfford(items.getBuyType(itemId), items.getBuyCost(itemId))) return;

    if (itemId != item::kRandom) {
        // Only the display is bound to the shelf. The reply handler captures no `this`, so the
        // purchase can be counted without the shelf.
        const auto show = whileOpen([this] { showPurchase(); });
        const AckUIHandler onAck = [itemId, show](const AckInfo& ack) { onBuyItemAck(ack, itemId, show); };
        Network::getInstance()->do_BuyItem_Req(itemId, onAck);
    } else if (player.getRandomItemId() != item::kNone) {
        const std::string question = StringInfo::getInstance()->getString("randomItemTip");
        TipLayer::getInstance()->show(question, whileOpen([this] { requestRandomItem(); }));
    } else {
        requestRandomItem();
    }
}

void ItemShelf::requestRandomItem() {
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) { onBuyRandomItemAck(ack); });
    Network::getInstance()->do_BuyItem_Req(item::kRandom, onAck);
}

// No count is raised here. The refresh reads the random item's id from the player, so the new id
// has to be there before this runs.
void ItemShelf::onBuyRandomItemAck(const AckInfo& ack) {
    if (!ack.succeeded()) return logRefusal("BuyItem", ack);
    showRandomItemSpine();
    showPurchase();
}

void ItemShelf::onBuyItemAck(const AckInfo& ack, int itemId, const std::function<void()>& show) {
    if (!ack.succeeded()) return logRefusal("BuyItem", ack);
    // The count has to change before the display is called, because the refresh that it sets off
    // reads the count from the player.
    addItem(itemId);
    show();
    const ItemInfo& items = *ItemInfo::getInstance();
    // Only purchases paid with diamonds are reported.
    if (items.getBuyType(itemId) == asset::kDiamond) {
        ShareToIntenet::getInstance()->onPurchase(QelFormat("BuyItem%d", itemId), 1, items.getBuyCost(itemId));
    }
}

void ItemShelf::addItem(int itemId) {
    Player& player = *Player::getInstance();
    player.setItemNum(itemId, player.getItemNum(itemId) + 1);
}

void ItemShelf::showPurchase() {
    GameSound::playEffectMusic(sound::kRandomItem);
    // This shelf listens to the event too, so its own labels are refreshed the same way and need
    // no separate call.
    Events::post(kItemsChanged);
    AssetsLayer::getInstance()->refreshAssets();
}

void ItemShelf::showRandomItemSpine() {
    m_randomItemEffect->setVisible(true);
    m_randomItemEffect->setAnimation(0, effects::kWait, false);
}

void ItemShelf::refreshItemInfo() {
    const Player& player = *Player::getInstance();
    const int held = player.getRandomItemId();
    TextWidget* heldName = m_layout->find<TextWidget>("m_randomLab");
    // Hiding the parent removes the label's surroundings along with the text. The name is looked
    // up only when an item is held.
    heldName->getParent()->setVisible(held != item::kNone);
    if (held != item::kNone) heldName->setText(ItemInfo::getInstance()->getRandomName(held));

    // Begins after the random item, which is shown by name above and has no count.
    for (int id = item::kRandom + 1; id <= ItemInfo::kLastItem; ++id) {
        TextWidget* count = m_layout->find<TextWidget>(QelFormat("m_itemNumLab%d", id));
        count->getParent()->setVisible(player.getItemNum(id) > 0);
        count->setNumber(player.getItemNum(id));
    }
}
