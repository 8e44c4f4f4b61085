#pragma once

// What the replies of several features do to the player model.

#include <cstdint>

#include "model/Player.h"
#include "network/NetworkHelper.h"

/// Stores the server's seconds to the next power point, and counts the recovery from now.
void storeRecoverTime(Player& player, int64_t seconds);

/// Adds a card that has just been won to the collection.
void addNewBuddy(Player& player, int mark, int buddyId, int level, int64_t createTime = 0);

engine::RefPtr<BuddyListItem> makeBuddy(int mark, int buddyId, int level, int64_t createTime);

template <typename Reply>
void storeCoinAndDiamond(const Reply& reply, Player& player) {
    player.setCoin(reply.coin());
    player.setDiamond(reply.diamond());
}

/// Coin, diamond and rank score.
template <typename Reply>
void storeCurrencies(const Reply& reply, Player& player) {
    storeCoinAndDiamond(reply, player);
    player.setRankScore(reply.rankscore());
}

template <typename Reply>
void storePowerAndRecoverTime(const Reply& reply, Player& player) {
    player.setPower(reply.power());
    storeRecoverTime(player, reply.recovertime());
}

template <typename Reply>
void storeAttributes(const Reply& reply, Player& player) {
    player.setAttributeHP(reply.hp());
    player.setAttributeAttack(reply.killscore());
    player.setAttributeScore(reply.coinscore());
}

/// Replaces a list's records by one new record for each row, in reply order; `fill(record, row)` sets its fields.
template <typename Record, typename Rows, typename Fill>
void refill(ItemList<Record>& list, const Rows& rows, Fill fill) {
    list.clear();
    for (const auto& row : rows) {
        list.push_back(Record::create());
        fill(*list.back(), row);
    }
}

/// Fills the fields that every row of this week's players has.
template <typename Row>
void copyPlayerRow(auto& record, const Row& row) {
    record.userName = row.username();
    record.nickname = row.nickname();
    record.weekScore = row.tswkscore();
}

template <typename Rows>
void storeLastWeekRanking(const Rows& rows, Player& player) {
    refill(player.getLastRankList(), rows, [](FriendListItem& record, const auto& row) {
        record.userName = row.username();
        record.nickname = row.nickname();
        record.weekScore = row.lswkscore();
    });
}

/// Applies reward rows in reply order, and returns them as records.
template <typename Rows>
ItemList<LotteryListItem> grantRewards(const Rows& rows) {
    ItemList<LotteryListItem> rewards;
    refill(rewards, rows, [](LotteryListItem& reward, const auto& row) {
        reward.itemId = row.itemid();
        reward.itemNum = row.itemnum();
        NetworkHelper::addLottyItem(&reward);
    });
    return rewards;
}
