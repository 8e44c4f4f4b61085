/*
 * Maps a buddy colour to the player's accessors for that slot, so that screens can loop over
 * colours. Nothing is stored here: each call goes to the Player singleton, so markOf, isEquipped
 * and report see what equip has set. equip itself sends no request; that is left to report.
 */
#include "view/home/buddy/BuddySlots.h"

#include <algorithm>

#include "model/Player.h"
#include "network/Network.h"

namespace buddy_slot {

bool exists(int color) {
    return std::ranges::count(kColors, color) > 0;
}

int markOf(int color) {
    const Player& player = *Player::getInstance();
    switch (color) {
        case buddy::kRed: return player.getBuddyRedMark();
        case buddy::kYellow: return player.getBuddyYellowMark();
        case buddy::kBlue: return player.getBuddyBlueMark();
        default: return 0;
    }
}

// A colour without a slot is ignored.
void equip(int color, int mark) {
    Player& player = *Player::getInstance();
    switch (color) {
        case buddy::kRed: return player.setBuddyRedMark(mark);
        case buddy::kYellow: return player.setBuddyYellowMark(mark);
        case buddy::kBlue: return player.setBuddyBlueMark(mark);
        default: return;
    }
}

// Mark 0 counts as equipped while a slot is empty, because markOf returns 0 for it, so ask only
// with a real buddy's mark.
bool isEquipped(int mark) {
    return std::ranges::any_of(kColors, [mark](int color) { return markOf(color) == mark; });
}

MyUIHelper::Buddies candidates(int color) {
    Player& player = *Player::getInstance();
    switch (color) {
        case buddy::kRed: return player.getRedBuddyList();
        case buddy::kYellow: return player.getYellowBuddyList();
        case buddy::kBlue: return player.getBlueBuddyList();
        default: return {};
    }
}

void report(AckUIHandler closure) {
    Network::getInstance()->do_EquipCard_Req(markOf(buddy::kRed), markOf(buddy::kYellow), markOf(buddy::kBlue),
                                             std::move(closure));
}

}  // namespace buddy_slot
