#include "network/NetworkHelper.h"

#include <algorithm>
#include <climits>

#include "network/messages/ReplyEffects.h"

namespace {
/// A buddy row's count holds the card's level in its last digit and its mark in the rest.
constexpr int kMarkFactor = 10;
}  // namespace

void NetworkHelper::addLottyItem(const LotteryListItem* row) {
    Player& player = *Player::getInstance();
    if (buddy::isId(row->itemId)) {
        addNewBuddy(player, row->itemNum / kMarkFactor, row->itemId, row->itemNum % kMarkFactor);
    } else {
        const int64_t count = int64_t{player.getItemNum(row->itemId)} + row->itemNum;
        player.setItemNum(row->itemId, static_cast<int>(std::clamp<int64_t>(count, INT_MIN, INT_MAX)));
    }
}
