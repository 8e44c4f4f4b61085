#pragma once

#include <optional>
#include <string>

#include "server/model/Ids.h"

namespace server {

class Service;

/// One player's place in one race. It is good for a single `finish` or `cancel`.
struct RaceTicket {
    std::string username;
    int number = 0;
    std::string nickname;
    int roleId = role::kPomble;
};

/// What the referee of races needs of the accounts: entry fees, and prizes. Every call is one transaction and may
/// come from any thread; a database fault is thrown as std::runtime_error. A race that a stopped server left
/// unfinished is cancelled at the next start.
///
/// The fee is paid over HTTP and stays with the account until a race uses it. A win earns one race without a fee.
class PvpDesk {
public:
    explicit PvpDesk(Service& service) : m_service(service) {}

    /// Whether `enter` would succeed. A referee is only told a name, so the address must be the one that paid.
    bool mayEnter(const std::string& username, const std::string& address);

    /// Uses up the player's entry; nothing when there is none, or when the player is in a race already.
    std::optional<RaceTicket> enter(const std::string& username, const std::string& address);

    /// The race did not take place: the player gets the entry back. False when the ticket is spent.
    bool cancel(const RaceTicket& ticket);

    /// The verdict. A winner's prize goes to the mailbox. False, and nothing paid, when the ticket is spent.
    bool finish(const RaceTicket& ticket, bool won);

private:
    Service& m_service;
};

}  // namespace server
