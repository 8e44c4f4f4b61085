/*
 * Shows the owned buddies and sells the selected ones. initData rebuilds the cards from the
 * player's list and ends the sale mode; it runs on entering and after an agreed sale. fillCard
 * records each card in m_cards, through which a change of mode reaches the cards already built. A
 * sale goes from m_selection to the server as a list of marks, and the reply removes the buddies
 * before the screen is rebuilt.
 */
#include "view/home/buddy/BuddyListLayer.h"

#include "model/Player.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/buddy/BuddyTrade.h"

using namespace engine;

namespace {

/// The three slots' buddies and the one after them, so that no copy hides behind a card that cannot be sold.
constexpr size_t kUnstacked = 4;

// The price grows in proportion to the level: a cost of 50 at level 3 sells for 150.
int priceOf(const BuddyListItem& buddy) {
    return BuddyInfo::getInstance()->getCost(buddy.buddyid) * buddy.level;
}

// Marks 7 and 12 become "7,12"; the comma is left out only while the text is still empty.
std::string joinMarks(const MyUIHelper::Buddies& buddies) {
    std::string marks;
    for (const auto& buddy : buddies) marks += QelFormat(marks.empty() ? "%d" : ",%d", buddy->mark);
    return marks;
}

}  // namespace

BuddyListLayer::BuddyListLayer() : BuddyGridLayer(kUnstacked) {}

bool BuddyListLayer::loadUI() {
    if (!loadGrid("BuddyListLayer.json")) return false;
    closeOnTap("m_backButtonBtn");
    onTap("m_buddySellBtn", [this] { m_saleMode ? sellSelection() : showSellPal(); });
    onTap("m_buddySellCancelBtn", [this] { hideSellPal(); });
    MyUIHelper::loadBuddyBgParticle(find("m_layerBgImg"));
    return true;
}

void BuddyListLayer::onEnter() {
    initData();
    // The server refuses to sell what it takes to be equipped.
    buddy_slot::report();
}

void BuddyListLayer::initData() {
    // Must come before showBuddies, which drops the old widgets and has fillCard add the new ones
    // here. The entries hold plain image pointers, so none may outlast its page.
    m_cards.clear();
    showBuddies(player().getBuddyList());
    refreshNumTips();
    hideSellPal();
}

void BuddyListLayer::sortBuddyList(Buddies& buddies) const {
    // Each move puts its buddy ahead of the earlier ones, so the colours run backwards: the list
    // ends up red, yellow, blue, then the rest.
    for (const int color : {buddy::kBlue, buddy::kYellow, buddy::kRed}) moveToFront(buddies, buddy_slot::markOf(color));
}

void BuddyListLayer::fillCard(Widget* widget, const Buddies& copies) {
    const Card card{widget->find<Image>("buddyBgImg"), copies.front()};
    const BuddyListItem& buddy = *card.buddy;
    MyUIHelper::seekBuddyImgById(buddy.buddyid, buddy.level, card.image, false, false);
    paintNameBackground(widget, BuddyInfo::getInstance()->getColor(buddy.buddyid));
    widget->find<TextWidget>("buddySellNumLab")->setNumber(priceOf(buddy));
    widget->find("chooseMarkImg")->setVisible(buddy_slot::isEquipped(buddy.mark));
    card.image->setOnTap([this, card] { onTouchEventSellImg(card); });
    // Pages are also built while a sale is on, and setSaleMode reached only the cards that existed
    // then.
    applySaleMode(card);
    m_cards.push_back(card);
}

void BuddyListLayer::refreshNumTips() {
    Player& player = *Player::getInstance();
    setText("m_buddyNumLab", QelFormat("%zu/%d", player.getBuddyList().size(), player.getBag()));
}

// Adds up the whole selection anew at each change: prices of 150 and 40 show as 2 buddies and 190.
void BuddyListLayer::refreshSellTips() {
    int total = 0;
    for (const auto& buddy : m_selection) total += priceOf(*buddy);
    setNumber("m_buddySellTipsNumLab", std::ssize(m_selection));
    setNumber("m_buddySellTipsNum2Lab", total);
}

void BuddyListLayer::showSellPal() {
    setSaleMode(true);
}

void BuddyListLayer::hideSellPal() {
    setSaleMode(false);
    for (const Card& card : m_cards) selectBuddy(card.image, false);
    // Has to precede refreshSellTips, which would otherwise show the old count and total.
    m_selection.clear();
    refreshSellTips();
}

void BuddyListLayer::setSaleMode(bool on) {
    // Set before the loop, because applySaleMode reads it.
    m_saleMode = on;
    for (const Card& card : m_cards) applySaleMode(card);
    showParentOf("m_buddySellCancelBtn", on);
    for (const char* counter : {"m_buddyNumBgImg", "m_buddyNumImg"}) setShown(counter, !on);
    for (const char* tip :
         {"m_buddySellTipsNumLab", "m_buddySellTipsNumImg", "m_buddySellTipsNum2Lab", "m_buddySellTipsNum2Img"}) {
        setShown(tip, on);
    }
}

void BuddyListLayer::applySaleMode(const Card& card) const {
    const bool forSale = m_saleMode && !buddy_slot::isEquipped(card.buddy->mark);
    card.image->find("buddySellBgImg")->setVisible(forSale);
    // An equipped buddy's card ignores taps during a sale. Outside it every card takes them, to
    // open the large view.
    card.image->setTouchable(forSale || !m_saleMode);
}

void BuddyListLayer::selectBuddy(Image* image, bool on) {
    image->setPicture(on ? "UI_buddy_selectbg.png" : "frame_buddy_bg3.png");
    markChosen(image, on);
}

void BuddyListLayer::onTouchEventSellImg(const Card& card) {
    if (!m_saleMode) return BigBuddyLayer::getInstance()->showBigBuddy(card.buddy->buddyid, card.buddy->level, false);
    // Erasing doubles as the test: if nothing was removed, the buddy was not selected and is
    // added. A card selects just the first of its copies, so a stack of three sells one at a time.
    const bool wasSelected = std::erase(m_selection, card.buddy) > 0;
    if (!wasSelected) m_selection.push_back(card.buddy);
    selectBuddy(card.image, !wasSelected);
    refreshSellTips();
}

void BuddyListLayer::sellSelection() {
    if (m_selection.empty()) return;
    // By the time of the reply the selection may have changed, or the screen have closed.
    const auto onReply = [sold = m_selection, showSale = whileOpen([this] { onSellCardAck(); })](const AckInfo& ack) {
        // After a refusal the selection and the sale mode stay as they are.
        if (!ack.succeeded()) return logRefusal("SellCard", ack);
        applyBuddyTrade(sold);
        // Comes after applyBuddyTrade, since initData reads the player's list again and must not
        // find the sold buddies there.
        showSale();
    };
    Network::getInstance()->do_SellCard_Req(joinMarks(m_selection), onReply);
}

void BuddyListLayer::onSellCardAck() {
    initData();
}
