#include "network/messages/ReplyEffects.h"

#include "engine/core/Clock.h"
#include "util/BuddyInfo.h"

void storeRecoverTime(Player& player, int64_t seconds) {
    player.setRecoverTime(static_cast<int>(seconds));
    // The server has settled the time up to now; the next catch-up must not credit it again.
    player.setPowerTimestamp(static_cast<int>(engine::Clock::seconds()));
}

engine::RefPtr<BuddyListItem> makeBuddy(int mark, int buddyId, int level, int64_t createTime) {
    auto card = BuddyListItem::create();
    card->mark = mark;
    card->buddyid = buddyId;
    card->level = level;
    card->color = BuddyInfo::getInstance()->getColor(buddyId);
    card->createTime = static_cast<int>(createTime);
    return card;
}

void addNewBuddy(Player& player, int mark, int buddyId, int level, int64_t createTime) {
    player.getBuddyList().push_back(makeBuddy(mark, buddyId, level, createTime));
    player.getBuddyList().back()->isNew = true;
}
