/*
 * Builds one record for each id of the handbook, owned or not, and hands the list to the card grid
 * that the class inherits. Entering the screen shows the list first and then takes both totals
 * from getBuddies(). The level in a record decides how fillCard paints it: above 0 as an owned
 * buddy, otherwise as a locked one.
 */
#include "view/home/buddy/HandbookLayer.h"

#include <algorithm>

#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "view/home/buddy/BigBuddyLayer.h"

using namespace engine;

namespace {

/// One record for each id of the book, at the highest level that the player owns, or 0.
MyUIHelper::Buddies bookEntries() {
    MyUIHelper::Buddies entries;
    for (const int id : BuddyInfo::getInstance()->getHandbook()) {
        const RefPtr<BuddyListItem> entry = entries.emplace_back(BuddyListItem::create());
        entry->buddyid = id;
        for (const auto& owned : player().getBuddyList()) {
            // The highest copy wins whatever the order of the player's list: copies at levels 2
            // and 4 leave 4.
            if (owned->buddyid == id) entry->level = std::max(entry->level, owned->level);
        }
    }
    return entries;
}

}  // namespace

bool HandbookLayer::loadUI() {
    if (!loadGrid("HandbookLayer.json")) return false;
    closeOnTap("m_backButtonBtn");
    MyUIHelper::loadBuddyBgParticle(find("m_layerBgImg"));
    return true;
}

void HandbookLayer::onEnter() {
    showBuddies(bookEntries());
    setNumber("m_buddyNumURVLab", std::ssize(getBuddies()));
    setNumber("m_unlockBuddyNumLab",
              std::ranges::count_if(getBuddies(), [](const auto& entry) { return entry->level > 0; }));
}

void HandbookLayer::fillCard(Widget* card, const Buddies& copies) {
    // Needs at least one record in copies, since front() on an empty list is undefined.
    const BuddyListItem& entry = *copies.front();
    MyUIHelper::seekBuddyImgById(entry.buddyid, entry.level, card->find("m_buddyBgImg"), false, false);
    if (entry.level > 0) {
        paintNameBackground(card, BuddyInfo::getInstance()->getColor(entry.buddyid));
    } else {
        card->find<Image>("buddyNameBgImg")->setPicture("HandbookUI/unlockBg.png");
        for (const char* lock : {"buddyLockImg", "lockMaskImg", "lockStarImg"}) card->find(lock)->setVisible(true);
    }
    card->find("buddyImg")->setOnTap([](Widget* picture) {
        BigBuddyLayer::getInstance()->touchEventBuddyImgForHandbook(picture);
    });
}

void HandbookLayer::showPageNumber(int page, int pageCount) {
    setText("m_pageLab", QelFormat("%d/%d", page, pageCount));
}
