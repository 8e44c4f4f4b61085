/*
 * Brings the player's lists and the currency bar up to date after a trade.
 */
#include "view/home/buddy/BuddyTrade.h"

#include "model/Player.h"
#include "view/home/common/AssetsLayer.h"

void applyBuddyTrade(const MyUIHelper::Buddies& givenUp) {
    for (const auto& buddy : givenUp) player().deleteBuddy(buddy->mark);
    MyUIHelper::collatingBuddyList();
    AssetsLayer::getInstance()->refreshAssets();
}
