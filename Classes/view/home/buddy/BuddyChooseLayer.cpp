#include "view/home/buddy/BuddyChooseLayer.h"

#include <algorithm>
#include <utility>

#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

/// The slot's buddy and the one after it, so that no copy hides behind the card without a select button.
constexpr size_t kUnstacked = 2;
constexpr int kNewPictureTag = 636363;
/// From the top-right corner of a card's name background.
constexpr Vec2 kNewPictureOffset{-27, 0};

void addNewPicture(Widget* nameBackground) {
    const RefPtr<Image> picture = Image::create("partnerUI/cut/newBuddyImg.png");
    picture->setName("newBuddyImg");
    picture->setPosition(nameBackground->getContentSize().at(1, 1) + kNewPictureOffset);
    nameBackground->addChild(picture, 0, kNewPictureTag);
}

/// The tutorial goes on in the screen that it came through.
void passGuideStep() {
    if (player().getOldGuideID() == guide::kEquipBuddy) {
        if (GuideNodeLayer::advance(guide::kChooseBuddy, guide::kLeaveBuddies)) Events::post(player_event::kGuide);
    } else if (GuideNodeLayer::advance(guide::kChooseBuddy, guide::kLeaveSummon)) {
        Events::post(buddy_event::kGuideBuddyEquipped);
    }
}

}  // namespace

BuddyChooseLayer::BuddyChooseLayer() : BuddyGridLayer(kUnstacked) {}

bool BuddyChooseLayer::init(const Buddies& list, int color) {
    m_candidates = list;
    m_color = color;
    m_equippedMark = buddy_slot::markOf(color);
    return loadUI();
}

bool BuddyChooseLayer::loadUI() {
    if (!loadGrid("BuddyChooseLayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] {
        Events::post(player_event::kEquipBuddy);
        close();
    });
    MyUIHelper::loadBuddyBgParticle(find("m_layerBgImg"));
    return true;
}

void BuddyChooseLayer::onEnter() {
    showBuddies(m_candidates);
}

void BuddyChooseLayer::sortBuddyList(Buddies& buddies) const {
    moveToFront(buddies, m_equippedMark);
}

void BuddyChooseLayer::fillCard(Widget* card, const Buddies& copies) {
    const BuddyListItem& buddy = *copies.front();
    MyUIHelper::seekBuddyImgById(buddy.buddyid, buddy.level, card->find("m_buddyBgImg"), true, false);
    paintNameBackground(card, m_color);
    if (buddy.mark == m_equippedMark) {
        card->find("m_chooseMarkImg")->setVisible(true);
    } else {
        offerSelectButton(card->find("m_selectBuddyBtn"), buddy.mark);
    }

    if (std::ranges::none_of(copies, [](const auto& copy) { return copy->isNew; })) return;
    addNewPicture(card->find("buddyNameBgImg"));
    for (const auto& copy : copies) player().markNewBuddy(copy->mark);
}

void BuddyChooseLayer::offerSelectButton(Widget* button, int mark) {
    button->setVisible(true);
    onTap(button, [this, mark] { onTouchEventSelectBtn(mark); });
    // Only the very first: that of a page built ahead is out of sight, and the hint blocks the way there.
    if (!std::exchange(m_offeredAny, true)) GuideNodeLayer::showAt({guide::kChooseBuddy}, button, this);
}

void BuddyChooseLayer::onTouchEventSelectBtn(int mark) {
    passGuideStep();
    buddy_slot::equip(m_color, mark);
    Events::post(player_event::kEquipBuddy);
    buddy_slot::report();
    close();
}
