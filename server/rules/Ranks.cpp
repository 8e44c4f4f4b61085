// The weekly rankings of the endless climb.
#include "server/rules/Ranks.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "FriendRanklist_Ack.pb.h"
#include "FriendRanklist_Req.pb.h"
#include "LastRanklist_Ack.pb.h"
#include "LastRanklist_Req.pb.h"
#include "WorldRanklist_Ack.pb.h"
#include "WorldRanklist_Req.pb.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Mail.h"
#include "server/rules/Router.h"

namespace server {
namespace {

using namespace protodoc;

constexpr int kWorldRows = 100;

/// The `sendpower` of a row in the friend ranking.
enum GiftState { kCanGift = 0, kCoolingDown = 1, kTakesNoGifts = 2, kOwnRow = 3 };

struct Crown {
    const char* text;
    int rankScore;
};

constexpr Crown kCrowns[] = {
    {"First among your friends last week: a gold crown!", 100},
    {"Second among your friends last week: a silver crown!", 60},
    {"Third among your friends last week: a copper crown!", 30},
};

void describeGiftState(const Call& call, const Account& player, FriendRanklist_Ack::Friendname& row) {
    const auto nextGift = call.me.nextGiftAt.find(player.username);
    if (&player == &call.me) {
        row.set_sendpower(kOwnRow);
    } else if (!player.settings.acceptsGifts) {
        row.set_sendpower(kTakesNoGifts);
    } else if (nextGift != call.me.nextGiftAt.end()) {
        row.set_sendpower(kCoolingDown);
        row.set_nexttime(static_cast<int>(nextGift->second - call.world.now));
    } else {
        row.set_sendpower(kCanGift);
    }
}

void friendRanklist(Call& call, const FriendRanklist_Req&, FriendRanklist_Ack& ack) {
    ack.set_mysend(call.me.settings.acceptsGifts);
    for (const Account* player : rankAmongFriends(call.world, call.me, Week::kCurrent)) {
        auto& row = *ack.add_friendlist();
        describePlayer(*player, row);
        describeGiftState(call, *player, row);
    }
}

/// Always the whole list, whatever `wrtime` says: the client replaces its own with whatever comes.
void worldRanklist(Call& call, const WorldRanklist_Req&, WorldRanklist_Ack& ack) {
    for (const AccountStore::Standing& standing : call.world.store.topOfWeek(kWorldRows)) {
        auto& row = *ack.add_worldlist();
        row.set_username(standing.username);
        row.set_nickname(standing.nickname);
        row.set_tswkscore(standing.score);
    }
    ack.set_myrank(call.world.store.rankOfWeek(call.me));
    ack.set_wrtime(static_cast<int>(call.world.now));
}

void lastRanklist(Call& call, const LastRanklist_Req&, LastRanklist_Ack& ack) {
    ack.set_myrank(listLastWeek(call.world, call.me, ack));
}

/// A computer player keeps no list of friends, so it has no ranking to be crowned in.
void awardCrown(World& world, Account& account) {
    if (account.weekBest.score == 0 || account.isComputer) return;
    const auto ranking = rankAmongFriends(world, account, Week::kCurrent);
    const auto place = std::ranges::find(ranking, &account) - ranking.begin();
    if (place >= std::ssize(kCrowns)) return;
    ++account.crowns[place];
    deliverMail(world, account, kCrowns[place].text, {asset::kRankScore, kCrowns[place].rankScore});
}

}  // namespace

std::vector<const Account*> rankAmongFriends(World& world, const Account& me, Week week) {
    std::vector<const Account*> players{&me};
    for (const std::string& name : me.friends) {
        if (const Account& player = world.account(name); !player.nickname.empty()) players.push_back(&player);
    }
    std::ranges::sort(players, {}, [week](const Account* player) {
        const int score = week == Week::kCurrent ? player->weekBest.score : player->lastWeekScore;
        return std::pair(-score, std::string_view(player->username));
    });
    return players;
}

/// Only the accounts with a score of this week or the last have anything to close, and the computer players, who
/// play the week that nobody came to.
void beginWeek(World& world) {
    std::set<std::string> names = computerUsernames();
    std::ranges::copy(world.store.scorersOfTwoWeeks(), std::inserter(names, names.end()));
    for (const std::string& name : names) awardCrown(world, world.account(name));

    const bool closedLastWeek = world.store.week() + 1 == weekOf(world.now);
    if (!closedLastWeek) {
        // Nobody came last week, or the database is new. The computer players played all the same.
        for (const std::string& name : names) world.account(name).weekBest = {};
        playComputerWeek(world);
    }
    for (const std::string& name : names) {
        Account& account = world.account(name);
        account.lastWeekScore = account.weekBest.score;
        account.weekBest = {};
    }
    playComputerWeek(world);
    world.store.setWeek(weekOf(world.now));
}

void addRankRules(Router& router) {
    router.add(friendRanklist);
    router.add(worldRanklist);
    router.add(lastRanklist);
}

}  // namespace server
