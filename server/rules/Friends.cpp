// Finding friends, and what they do for each other: gifts of power, and a buddy to take on a run.
#include "server/rules/Friends.h"

#include <algorithm>

#include "ApplyPlayer_Ack.pb.h"
#include "ApplyPlayer_Req.pb.h"
#include "FriendAdd_Ack.pb.h"
#include "FriendAdd_Req.pb.h"
#include "FriendApply_Ack.pb.h"
#include "FriendApply_Req.pb.h"
#include "FriendDel_Ack.pb.h"
#include "FriendDel_Req.pb.h"
#include "FriendHelp_Ack.pb.h"
#include "FriendHelp_Req.pb.h"
#include "FriendSearch_Ack.pb.h"
#include "FriendSearch_Req.pb.h"
#include "MySend_Ack.pb.h"
#include "MySend_Req.pb.h"
#include "NearPlayer_Ack.pb.h"
#include "NearPlayer_Req.pb.h"
#include "SendPower_Ack.pb.h"
#include "SendPower_Req.pb.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Mail.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

// Also sets how many rows nearPlayer asks for, since that many friends may have to be skipped.
constexpr int kMaxFriends = 50;
constexpr int kMaxApplicants = 50;
constexpr int kNearbyRows = 30;
constexpr int kAcceptOne = 1;
constexpr int kDeclineAll = 3;

constexpr Time kGiftInterval = kHour;
constexpr Reward kGift{asset::kPower, 1};
constexpr int kFriendshipPerGift = 10;

constexpr int kSecondHelpCoins = 500;
constexpr int kLaterHelpDiamonds = 3;
constexpr Reward kHelperThanks{asset::kCoin, 200};

// The check uses the player's own list, which holds computer friends too, although those keep no
// list themselves.
Account& friendOf(World& world, const Account& me, const std::string& username) {
    require(me.friends.contains(username), "That player is not your friend");
    return world.account(username);
}

// Computer players always have room, because befriend never adds to their list.
bool hasRoom(const Account& account) {
    return account.isComputer || std::ssize(account.friends) < kMaxFriends;
}

bool hasApplicant(const Account& account, const std::string& username) {
    return std::ranges::count(account.applicants, username) > 0;
}

// Both lists are checked before either changes, so a friendship is not left on one side only.
void acceptFriendship(Account& me, Account& other) {
    require(hasRoom(me), "Your friend list is full");
    require(hasRoom(other), "Their friend list is full");
    befriend(me, other);
}

/// The server knows nobody's position, so those who played last count as near. Their rows come from the store, as
/// nobody else changes during the request.
void nearPlayer(Call& call, const NearPlayer_Req&, NearPlayer_Ack& ack) {
    // Asks for 30 + 50 + 1 = 81 rows: even if the player and 50 friends are among them, 30 remain
    // to show.
    for (const AccountStore::Standing& player : call.world.store.recentPlayers(kNearbyRows + kMaxFriends + 1)) {
        if (player.username == call.me.username || call.me.friends.contains(player.username)) continue;
        auto& row = *ack.add_nearlist();
        row.set_username(player.username);
        row.set_nickname(player.nickname);
        row.set_tswkscore(player.score);
        row.set_applytoday(call.me.today.appliedTo.contains(player.username));
        if (ack.nearlist_size() == kNearbyRows) break;
    }
}

void friendSearch(Call& call, const FriendSearch_Req& req, FriendSearch_Ack& ack) {
    const Account& found = call.world.player(req.otherusername());
    // Comparing addresses relies on the world giving the same object for the same account
    // throughout a request.
    require(&found != &call.me, "That is you!");
    ack.set_otherusername(found.username);
    ack.set_othernickname(found.nickname);
    ack.set_tswkscore(found.weekBest.score);
    ack.set_applytoday(call.me.today.appliedTo.contains(found.username));
}

void friendApply(Call& call, const FriendApply_Req& req, FriendApply_Ack&) {
    Account& me = call.me;
    Account& other = call.world.player(req.otherusername());
    require(!me.nickname.empty(), "Choose a nickname first");
    require(&other != &me, "That is you!");
    require(!me.friends.contains(other.username), "You are already friends");

    // A computer player accepts at once. Someone who has already applied to this player has in
    // effect agreed, so applying back makes the friendship without a second answer.
    if (other.isComputer || hasApplicant(me, other.username)) return acceptFriendship(me, other);
    // Noted before the next check, so a repeated application still shows as made today although it
    // adds no second entry to the other's list.
    me.today.appliedTo.insert(other.username);
    if (hasApplicant(other, me.username)) return;
    require(std::ssize(other.applicants) < kMaxApplicants, "They have too many requests");
    other.applicants.push_back(me.username);
}

void applyPlayer(Call& call, const ApplyPlayer_Req&, ApplyPlayer_Ack& ack) {
    for (const std::string& name : call.me.applicants) describePlayer(call.world.account(name), *ack.add_applylist());
}

void friendAdd(Call& call, const FriendAdd_Req& req, FriendAdd_Ack&) {
    // Only this player's list is emptied. The applicants are not told, and their own record of
    // having applied today stays.
    if (req.addtype() == kDeclineAll) return call.me.applicants.clear();
    require(req.addtype() == kAcceptOne, "No such answer");
    // The screen still lists an applicant who became a friend because the player applied in turn.
    if (call.me.friends.contains(req.otherusername())) return;
    // Without this, a client could make friends with anyone by naming them. befriend removes the
    // application once it is accepted.
    require(hasApplicant(call.me, req.otherusername()), "That player has not asked");
    acceptFriendship(call.me, call.world.account(req.otherusername()));
}

void friendDel(Call& call, const FriendDel_Req& req, FriendDel_Ack&) {
    Account& other = friendOf(call.world, call.me, req.otherusername());
    require(other.username != kCoachName, "Your coach stays with you");
    call.me.friends.erase(other.username);
    // Both sides must go, or the other player would still list this one. For a computer player
    // there is nothing to erase.
    other.friends.erase(call.me.username);
}

void sendPower(Call& call, const SendPower_Req& req, SendPower_Ack&) {
    Account& me = call.me;
    Account& other = friendOf(call.world, me, req.othusername());
    // Refused before the hour's entry is made, so a friend who takes no gifts does not use up the
    // sender's turn.
    require(other.settings.acceptsGifts, "That friend takes no gifts");
    // emplace adds nothing when this friend already has an entry, and then reports false. Any
    // entry still present therefore blocks the gift; its time is not compared here.
    require(me.nextGiftAt.emplace(other.username, call.world.now + kGiftInterval).second, "Only one gift an hour");
    sendPowerGift(call.world, me, other);
    me.friendship = addCapped(me.friendship, kFriendshipPerGift);
    me.count(Deed::kGiftsSent);
}

// With gifts off, sendPower refuses with a message, while sendPowerGift silently sends nothing.
void mySend(Call& call, const MySend_Req& req, MySend_Ack&) {
    call.me.settings.acceptsGifts = req.powerstate();
}

/// Only a yellow or a blue buddy can act in someone else's run. 0 when the helper has neither equipped.
int lentBuddy(const Account& helper) {
    // Yellow wins when both are equipped; blue is lent only when the yellow slot is empty.
    const int yellow = helper.equippedBuddy(Color::kYellow);
    return yellow != 0 ? yellow : helper.equippedBuddy(Color::kBlue);
}

/// Which of today's helps from this friend the next one is, from 1.
int nextHelpNumber(const Account& me, const std::string& helperName) {
    const auto taken = me.today.helpTaken.find(helperName);
    return taken == me.today.helpTaken.end() ? 1 : taken->second + 1;
}

/// The client infers the currency from the number in the same way.
Price helpPrice(int number) {
    // The first help of the day from a friend is free, the second costs 500 coins, and the third
    // and later ones cost 3 diamonds each.
    if (number == 1) return {asset::kCoin, 0};
    if (number == 2) return {asset::kCoin, kSecondHelpCoins};
    return {asset::kDiamond, kLaterHelpDiamonds};
}

void friendHelp(Call& call, const FriendHelp_Req&, FriendHelp_Ack& ack) {
    for (const Account* helper : rankAmongFriends(call.world, call.me, Week::kCurrent)) {
        // A friend with only a red buddy equipped is left out, as there is nothing to lend.
        if (helper == &call.me || lentBuddy(*helper) == 0) continue;
        auto& row = *ack.add_friendlist();
        describePlayer(*helper, row);
        // Looking at the list uses up no help: the number only moves on when hireHelper records
        // it.
        row.set_helptimes(nextHelpNumber(call.me, helper->username));
        row.set_helpcost(helpPrice(row.helptimes()).amount);
        row.set_roleid(helper->roleId);
        row.set_cardid(lentBuddy(*helper));
    }
}

}  // namespace

/// A computer player keeps no list of its friends, who may be every player: the friendship is kept on the other side.
void befriend(Account& one, Account& other) {
    // The friend lists are sets, so befriending twice changes nothing. Applications are erased in
    // both directions, because each player may have applied to the other.
    if (!one.isComputer) one.friends.insert(other.username);
    if (!other.isComputer) other.friends.insert(one.username);
    std::erase(one.applicants, other.username);
    std::erase(other.applicants, one.username);
}

void sendPowerGift(const World& world, const Account& from, Account& to) {
    // The setting is checked here as well as in sendPower, because gifts from computer players
    // come straight to this function.
    if (to.settings.acceptsGifts) deliverMail(world, to, "Here is some power. Climb high!", kGift, from.nickname);
}

void hireHelper(World& world, Account& me, const std::string& helperName, int agreedCost) {
    Account& helper = friendOf(world, me, helperName);
    // Worked out again from today's record, as the number may have moved on since the list was
    // shown.
    const int number = nextHelpNumber(me, helperName);
    require(helpPrice(number).amount <= agreedCost, "The price of that help has changed");
    charge(world, me, helpPrice(number));
    // Recording the number makes the next help dearer: after a 1 is stored, the next is number 2
    // and costs 500 coins.
    me.today.helpTaken[helperName] = number;
    me.count(Deed::kHelpedRuns);
    // The helper is thanked only for the day's first help to this player, so further hires on the
    // same day earn them no more coins.
    if (number == 1) deliverMail(world, helper, "Thanks for lending me your buddy!", kHelperThanks, me.nickname);
}

void addFriendRules(Router& router) {
    router.add(nearPlayer);
    router.add(friendSearch);
    router.add(friendApply);
    router.add(applyPlayer);
    router.add(friendAdd);
    router.add(friendDel);
    router.add(sendPower);
    router.add(mySend);
    router.add(friendHelp);
}

}  // namespace server
