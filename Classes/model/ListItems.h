#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

// The records in the player's lists. Reply handlers fill them and screens read them; a screen that holds one keeps it
// alive when the next reply replaces the list.

template <typename Item>
using ItemList = std::vector<engine::RefPtr<Item>>;

/// Gives a record its create(), which builds it with every field zero or empty.
template <typename Item>
struct ListItem : engine::Ref {
    static engine::RefPtr<Item> create() { return engine::make<Item>(); }
};

struct StageListItem : ListItem<StageListItem> {
    int value = 0;  ///< stage::kLocked, stage::kOpen, or the stars earned.
};

struct RoleListItem : ListItem<RoleListItem> {
    int roleId = 0;
    int level = 0;  ///< role::kNotOwned for a role that is only shown.
};

struct BuddyListItem : ListItem<BuddyListItem> {
    int mark = 0;  ///< The card's number in the player's collection.
    int buddyid = 0;
    int level = 0;
    int color = 0;
    int createTime = 0;
    bool isNew = false;  ///< Until the card has been looked at.
    bool isEquip = false;
};

/// The profile on a player card.
struct PlayerInfoItem : ListItem<PlayerInfoItem> {
    std::string nickname;
    int level = 0;
    int historyScore = 0;
    int weekScore = 0;
    int roleId = 0;
    int cardRedId = 0;
    int cardYellowId = 0;
    int cardBlueId = 0;
    int goldNum = 0;  ///< Crowns won, as are the next two.
    int silverNum = 0;
    int copperNum = 0;
    int historyHeight = 0;
    int weekHeight = 0;
};

struct MailListItem : ListItem<MailListItem> {
    int mailId = 0;
    std::string content;
    int itemType = 0;  ///< As LotteryListItem::itemId.
    int itemNum = 0;
    std::int64_t removeTime = 0;  ///< Unix seconds.
    std::string friendName;       ///< Empty for system mail.
};

/// Another player in a rank or friend list. Each reply fills only the fields that its rows carry.
struct FriendListItem : ListItem<FriendListItem> {
    std::string userName;
    int headData = 0;
    std::string nickname;
    int weekScore = 0;
    int scoreType = 0;
    int sendPower = 0;  ///< State of the power gift.
    int nextTime = 0;   ///< When the next gift is possible.
    float distance = 0;
    int applyToday = 0;  ///< Whether this player was already asked for friendship today.
};

/// A friend whose buddy can help in an endless run.
struct FriendHelpItem : ListItem<FriendHelpItem> {
    std::string userName;
    std::string nickname;
    int weekScore = 0;
    int helpTimes = 0;
    int helpCost = 0;
    int roleId = 0;
    int cardId = 0;
};

/// Progress of one daily activity.
struct ActiveListItem : ListItem<ActiveListItem> {
    int id = 0;
    int current = 0;
};

struct NoticeListItem : ListItem<NoticeListItem> {
    std::string title;
    std::string playTime;
    std::string content;
    std::string remark;
    bool isOpen = false;  ///< Whether the notice screen shows the body.
};

/// One reward.
struct LotteryListItem : ListItem<LotteryListItem> {
    int itemId = 0;   ///< A battle item (2 to 6), an asset type or a buddy id.
    int itemNum = 0;  ///< The count; for a buddy, its mark times ten plus its level.
};
