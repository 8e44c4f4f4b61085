#include "server/pvp/Referee.h"

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono_literals;
namespace command = pvp::command;

/// From connecting to asking for an opponent with a paid entry, which the game does within a second and one HTTP
/// request. Until then a connection has proved nothing, and holds a place that others may be waiting for.
constexpr Moment kLongestSignIn = 5s;
/// For a winner to take the rematch over the same connection.
constexpr Moment kLongestRest = 10min;
/// After this the computer steps in.
constexpr Moment kLongestWaitForOpponent = 4s;
/// The game's lists of race courses.
constexpr Range kCourses{109001, 109009};
constexpr int kNoEntry = 1;
/// A game needs two, and more only for a step that went unanswered. Each costs a look at the accounts or a new wait.
constexpr int kMostSignUpSteps = 16;

void countSignUpStep(Peer& peer) {
    if (++peer.signUpSteps > kMostSignUpSteps) throw ProtocolError("a sign-up without an end");
}

}  // namespace

std::shared_ptr<Peer> Referee::admit(const std::string& address, Moment now) {
    return m_peers.emplace_back(std::make_shared<Peer>(Peer{.address = address, .deadline = now + kLongestSignIn}));
}

void Referee::hear(const std::shared_ptr<Peer>& peer, const Message& message, Moment now) {
    switch (message.command) {
        case command::kAccount: return takeName(*peer, message);
        case command::kPaid: return confirmPayment(*peer);
        case command::kFind: return enqueue(peer, now);
        case command::kStart:
        case command::kReport:
        case command::kDeath:
        case command::kResult:
            if (Race* race = raceOf(*peer)) race->hear(*peer, message, now);
            return;
        default: throw ProtocolError("the command " + std::to_string(message.command));
    }
}

// The fee is paid only after this answer, so any name gets one. A name alone buys no time.
void Referee::takeName(Peer& peer, const Message& message) {
    countSignUpStep(peer);
    const Levels* account = message.body.getLevels(pvp::section::kAccount);
    if (!account) throw ProtocolError("a greeting without a name");
    if (peer.ticket) return;
    peer.username = account->getStrValue("acount");
    peer.sendCode(command::kAccountAck);
}

void Referee::confirmPayment(Peer& peer) {
    countSignUpStep(peer);
    const bool paid = m_desk.mayEnter(peer.username, peer.address);
    peer.send(command::kPaidAck, pvp::section::kPayConfirm,
              [paid](Levels& data) { data.insert("confirm", paid ? "true" : "false"); });
}

void Referee::enqueue(const std::shared_ptr<Peer>& peer, Moment now) {
    // A race that has booked only one of its verdicts would take a new ticket for one that it has yet to settle.
    if (peer->ticket || raceOf(*peer)) return;
    peer->ticket = m_desk.enter(peer->username, peer->address);
    if (!peer->ticket) {
        // The game ignores a refusal and would search for ever; the end of its link it understands.
        peer->sendCode(command::kOpponent, kNoEntry);
        peer->dropped = true;
        return;
    }
    peer->deadline = now + kLongestWaitForOpponent;
    m_queue.push_back(peer);
}

void Referee::keepTime(Moment now) {
    pairPlayers(now);
    for (auto race = m_races.begin(); race != m_races.end();) {
        race->keepTime(now, [this](const RaceTicket& ticket, bool won) { settle(ticket, won); });
        for (const auto& peer : m_peers) {
            if (race->includes(*peer)) peer->deadline = now + kLongestRest;
        }
        race = race->isOver() ? m_races.erase(race) : std::next(race);
    }
    dismissIdlePeers(now);
}

void Referee::pairPlayers(Moment now) {
    std::erase_if(m_queue, [](const auto& peer) { return peer->dropped; });
    while (m_queue.size() > 1 || (!m_queue.empty() && now >= m_queue.front()->deadline)) {
        const auto first = takeFromQueue();
        const auto second = takeFromQueue();
        const auto streak = m_streaks.find(first->username);
        ComputerRival computer(m_chance, streak == m_streaks.end() ? 0 : streak->second);
        m_races.emplace_back(first, second, std::move(computer), m_chance.within(kCourses), now);
    }
}

std::shared_ptr<Peer> Referee::takeFromQueue() {
    if (m_queue.empty()) return nullptr;
    auto first = std::move(m_queue.front());
    m_queue.pop_front();
    return first;
}

void Referee::settle(const RaceTicket& ticket, bool won) {
    m_desk.finish(ticket, won);
    // Only a streak is kept, so that the map grows with the players who are winning, not with all who ever raced.
    if (won) {
        ++m_streaks[ticket.username];
    } else {
        m_streaks.erase(ticket.username);
    }
}

void Referee::dismissIdlePeers(Moment now) {
    std::erase_if(m_peers, [&](const std::shared_ptr<Peer>& peer) {
        if (!peer->ticket && now >= peer->deadline) peer->dropped = true;
        if (!peer->dropped || raceOf(*peer)) return false;
        if (peer->ticket) m_desk.cancel(*peer->ticket);
        return true;
    });
}

Race* Referee::raceOf(const Peer& peer) {
    const auto race = std::ranges::find_if(m_races, [&peer](const Race& one) { return one.includes(peer); });
    return race == m_races.end() ? nullptr : &*race;
}

}  // namespace server
