#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "server/model/Chance.h"
#include "server/pvp/Race.h"

namespace server {

/// The rules of the race protocol, without a transport or a clock: it admits players who have paid, pairs them, runs
/// their races and has the desk book the outcome. One thread at a time.
///
/// An entry is taken when its player asks for an opponent, and is given back if that player goes before the start.
class Referee {
public:
    Referee(Service& service, std::uint64_t seed) : m_desk(service), m_chance(seed) {}

    /// The transport sets the peer's `dropped` when its connection is gone.
    std::shared_ptr<Peer> admit(const std::string& address, Moment now);
    /// Throws ProtocolError for what no game sends, and std::runtime_error for a fault of the database.
    void hear(const std::shared_ptr<Peer>& peer, const Message& message, Moment now);
    /// Does whatever is due. After a fault of the database, which it throws, the next call takes that work up again.
    void keepTime(Moment now);

private:
    void takeName(Peer& peer, const Message& message);
    void confirmPayment(Peer& peer);
    void enqueue(const std::shared_ptr<Peer>& peer, Moment now);
    void pairPlayers(Moment now);
    std::shared_ptr<Peer> takeFromQueue();
    void settle(const RaceTicket& ticket, bool won);
    void dismissIdlePeers(Moment now);
    Race* raceOf(const Peer& peer);

    PvpDesk m_desk;
    Chance m_chance;
    std::list<std::shared_ptr<Peer>> m_peers;
    std::deque<std::shared_ptr<Peer>> m_queue;
    std::list<Race> m_races;
    /// The wins in a row since the server started, by user name, of those whose last race was a win.
    std::map<std::string, int> m_streaks;
};

}  // namespace server
