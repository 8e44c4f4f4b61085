/*
 * Offers the unequipped buddies for fusion and fills both inputs from one pick. refreshMyBuddyList
 * clears the old pair and rebuilds the grid. A tap looks for a twin, stores the tapped buddy for
 * the side in BuddyListType and the twin for the other, then posts kPairChosen. The event carries
 * no data, so its listeners have to read the pair from the properties.
 */
#include "view/home/buddy/CompoundBuddyListLayer.h"

#include <algorithm>

#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddySlots.h"

using namespace engine;

namespace {

// The first buddy starts a card in any case, so 1 keeps nobody apart.
constexpr size_t kUnstacked = 1;

}  // namespace

CompoundBuddyListLayer::CompoundBuddyListLayer() : BuddyGridLayer(kUnstacked) {}

bool CompoundBuddyListLayer::init() {
    setVisible(false);
    return loadUI();
}

bool CompoundBuddyListLayer::loadUI() {
    if (!loadGrid("BuddyListLayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] { setVisible(false); });
    showParentOf("m_buddySellBtn", false);
    showParentOf("m_buddySellCancelBtn", false);
    setShown("fusionHint", true);
    return true;
}

void CompoundBuddyListLayer::refreshMyBuddyList() {
    clearPair();
    showBuddies(player().getBuddyList());
    refreshNumTips();
}

void CompoundBuddyListLayer::refreshNumTips() {
    // Counts the list after sorting, so equipped buddies are missing: 20 owned with 3 equipped
    // show as 17. It therefore has to follow showBuddies.
    setText("m_buddyNumLab", QelFormat("%zu/%d", getBuddies().size(), player().getBag()));
}

void CompoundBuddyListLayer::sortBuddyList(Buddies& buddies) const {
    std::erase_if(buddies, [](const auto& buddy) { return buddy_slot::isEquipped(buddy->mark); });
}

void CompoundBuddyListLayer::fillCard(Widget* card, const Buddies& copies) {
    const RefPtr<BuddyListItem>& buddy = copies.front();
    Widget* image = card->find("buddyBgImg");
    MyUIHelper::seekBuddyImgById(buddy->buddyid, buddy->level, image, false, false);
    paintNameBackground(card, BuddyInfo::getInstance()->getColor(buddy->buddyid));
    card->find<TextWidget>("buddySellNumLab")->setNumber(BuddyInfo::getInstance()->getCost(buddy->buddyid));
    image->setOnTap([this, buddy](Widget* tapped) { touchEventBuddyImg(tapped, buddy); });
}

void CompoundBuddyListLayer::touchEventBuddyImg(Widget* image, const RefPtr<BuddyListItem>& buddy) {
    const RefPtr<BuddyListItem> partner = findPartner(*buddy);
    // Without a twin only a tip appears, and an earlier pair stays chosen.
    if (!partner) return MyUIHelper::TextTipsByStringInfo("chooseBuddy_error");
    if (buddy == getLeftBuddyItem() || buddy == getRightBuddyItem()) return;

    clearPair();
    markChosen(image, true);
    const bool forLeft = getBuddyListType() == ListType::kLeft;
    forLeft ? setLeftBuddyImg(image) : setRightBuddyImg(image);
    setLeftBuddyItem(forLeft ? buddy : partner);
    setRightBuddyItem(forLeft ? partner : buddy);
    // Posted last, when both inputs are set.
    Events::post(buddy_event::kPairChosen);
}

// Searches from the end, as a card stands for the first of its stack: with marks 4, 5 and 6 on the
// tapped card, 4 is paired with 6. Gives null if there is no twin.
RefPtr<BuddyListItem> CompoundBuddyListLayer::findPartner(const BuddyListItem& buddy) const {
    const Buddies& all = getBuddies();
    const auto last = std::find_if(all.rbegin(), all.rend(), [&](const auto& other) { return isTwin(buddy, *other); });
    return last == all.rend() ? nullptr : *last;
}

void CompoundBuddyListLayer::clearPair() {
    for (const RefPtr<Widget>& image : {getLeftBuddyImg(), getRightBuddyImg()}) {
        // At most one side has a card, and its mark must go before the reference is dropped, or it
        // would stay on the screen.
        if (image) markChosen(image, false);
    }
    setLeftBuddyImg(nullptr);
    setRightBuddyImg(nullptr);
    setLeftBuddyItem(nullptr);
    setRightBuddyItem(nullptr);
}
