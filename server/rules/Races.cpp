/*
 * Takes a player's race entry from payment to settlement. An account has two slots for it:
 * `raceEntry` holds one that is paid and waiting, `race` the one in use. `payFee` fills the first,
 * `enterRace` moves it to the second, and `cancelRace` or `finishRace` empties that again. A
 * cancelled or won entry goes back through `offerEntry`, which keeps the waiting slot to one.
 */
#include "server/rules/Races.h"

#include <utility>

#include "PvpMatchingPay_Ack.pb.h"
#include "PvpMatchingPay_Req.pb.h"
#include "server/rules/Mail.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

void refund(Account& account, const RaceEntry& entry) {
    int& balance = account.amountOf(entry.fee.currency);
    balance = addCapped(balance, entry.fee.amount);
}

/// An account holds one entry at most. If the player has paid for another meanwhile, this one is refunded.
void offerEntry(Account& account, const RaceEntry& entry) {
    if (account.raceEntry) {
        refund(account, entry);
    } else {
        account.raceEntry = entry;
    }
}

/// Returns the reply's type.
int payFee(Call& call, int currency) {
    Account& me = call.me;
    // Paying twice in one currency costs nothing more. The entry just moves to the present
    // address, which `mayEnterRace` compares.
    if (me.raceEntry && me.raceEntry->fee.currency == currency) {
        me.raceEntry->address = call.peer;
        return reply::kAlreadyPaid;
    }
    const Price fee{currency, requireEntry(call.world.tables.races, currency, "Pay in coins or diamonds").fee};
    charge(call.world, me, fee);
    // The old fee goes back after the new charge. `pvpMatchingPay` catches a refusal, so a refund
    // made earlier would stay along with the old entry.
    if (me.raceEntry) refund(me, *me.raceEntry);
    me.raceEntry = RaceEntry{fee, call.peer};
    return reply::kSuccess;
}

/// The client copies the balances of this reply even from a refusal, so one is answered here, where they are filled.
void pvpMatchingPay(Call& call, const PvpMatchingPay_Req& req, PvpMatchingPay_Ack& ack) {
    ack.set_paytype(req.paytype());
    try {
        ack.set_msgtype(payFee(call, req.paytype()));
    } catch (const Refusal& refusal) {
        ack.set_msgtype(refusal.type());
        ack.set_msginfo(refusal.what());
    }
}

}  // namespace

bool mayEnterRace(const Account& account, const std::string& address) {
    return !account.race && account.raceEntry && account.raceEntry->address == address;
}

// Call this after `mayEnterRace` has agreed: nothing here checks that an entry is waiting.
void enterRace(Account& account) {
    account.race = std::exchange(account.raceEntry, std::nullopt);
    ++account.racesEntered;
}

void cancelRace(Account& account) {
    offerEntry(account, *std::exchange(account.race, std::nullopt));
}

void finishRace(const World& world, Account& account, bool won) {
    const RaceEntry entry = *std::exchange(account.race, std::nullopt);
    account.count(Deed::kRaces);
    if (!won) return;
    const int currency = entry.fee.currency;
    deliverMail(world, account, "You won the race! Here is your prize.",
                {currency, world.tables.races.at(currency).prize});
    // A winner may race again without paying. The fee is 0, so cancelling or replacing this entry
    // gives back nothing.
    offerEntry(account, {{currency, 0}, entry.address});
}

void cancelAllRaces(World& world) {
    for (const std::string& name : world.store.racingUsernames()) cancelRace(world.account(name));
}

void addRaceRules(Router& router) {
    router.add(pvpMatchingPay, Router::Notices::kIgnored);
}

}  // namespace server
