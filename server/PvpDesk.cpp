/*
 * Lets a referee take and settle race entries through the service's transactions. `enter` hands
 * out a ticket that carries the account's race count, and `cancel` or `finish` gives it back to
 * `redeem`, which checks it and settles in the same transaction, so that no other call comes
 * between.
 */
#include "server/PvpDesk.h"

#include "server/Service.h"
#include "server/rules/Races.h"
#include "server/rules/World.h"

namespace server {
namespace {

/// Runs `settle` on the ticket's holder, unless the ticket is spent.
bool redeem(Service& service, const RaceTicket& ticket, const std::function<void(World&, Account&)>& settle) {
    bool valid = false;
    service.transact([&](World& world) {
        Account* account = world.find(ticket.username);
        // The count tells this race from another of the same player: a ticket numbered 3 is
        // refused once the account stands at 4.
        valid = account && account->race && account->racesEntered == ticket.number;
        if (valid) settle(world, *account);
    });
    return valid;
}

}  // namespace

bool PvpDesk::mayEnter(const std::string& username, const std::string& address) {
    bool allowed = false;
    m_service.transact([&](World& world) {
        const Account* account = world.find(username);
        allowed = account && mayEnterRace(*account, address);
    });
    return allowed;
}

std::optional<RaceTicket> PvpDesk::enter(const std::string& username, const std::string& address) {
    std::optional<RaceTicket> ticket;
    m_service.transact([&](World& world) {
        Account* account = world.find(username);
        // Checked again here, as the account may have changed since `mayEnter`.
        if (!account || !mayEnterRace(*account, address)) return;
        enterRace(*account);
        // Made after `enterRace`, so that the number is the one `redeem` will compare.
        ticket = RaceTicket{username, account->racesEntered, account->nickname, account->roleId};
    });
    return ticket;
}

bool PvpDesk::cancel(const RaceTicket& ticket) {
    return redeem(m_service, ticket, [](World&, Account& account) { cancelRace(account); });
}

bool PvpDesk::finish(const RaceTicket& ticket, bool won) {
    return redeem(m_service, ticket, [won](World& world, Account& account) { finishRace(world, account, won); });
}

}  // namespace server
