#pragma once

#include "server/rules/World.h"

namespace server {

enum class Week { kCurrent, kLast };

/// The player and the player's friends, best first; equal scores go by user name.
std::vector<const Account*> rankAmongFriends(World& world, const Account& me, Week week);

/// Closes the stored week with its crowns and prizes, and opens the week of the present moment.
void beginWeek(World& world);

/// Fills the three fields that the rows of most lists of players share.
template <class Row>
void describePlayer(const Account& player, Row& row) {
    row.set_username(player.username);
    row.set_nickname(player.nickname);
    row.set_tswkscore(player.weekBest.score);
}

/// Fills the best scores and the crowns of a login reply or a player card.
template <class Ack>
void describeRecords(const Account& player, Ack& ack) {
    ack.set_historyscore(player.best.score);
    ack.set_tswkscore(player.weekBest.score);
    ack.set_goldnum(player.crowns[0]);
    ack.set_silvernum(player.crowns[1]);
    ack.set_coppernum(player.crowns[2]);
}

/// Fills a reply's `friendlist` with last week's ranking. Returns the player's own place, from 1.
template <class Ack>
int listLastWeek(World& world, const Account& me, Ack& ack) {
    int place = 0;
    for (const Account* player : rankAmongFriends(world, me, Week::kLast)) {
        auto& row = *ack.add_friendlist();
        row.set_username(player->username);
        row.set_nickname(player->nickname);
        row.set_lswkscore(player->lastWeekScore);
        if (player == &me) place = ack.friendlist_size();
    }
    return place;
}

}  // namespace server
