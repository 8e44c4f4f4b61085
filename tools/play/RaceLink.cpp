/*
 * Decides when a race has nothing under way by comparing counters from both ends of each link:
 * what the game sent with what the referee heard, and the reverse. settleRaces() polls until they
 * agree, lets the referee do what is due, and polls again because that may have sent more.
 */
#include "tools/play/RaceLink.h"

#include <algorithm>
#include <thread>

#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "server/pvp/RaceServer.h"
#include "tools/play/Failure.h"

namespace play {

namespace {

using namespace std::chrono_literals;

constexpr auto kPoll = 100us;
/// Real time; only a hang takes this long.
constexpr auto kLongestExchange = 60s;

// A closed link is at rest once the referee has no traffic for its port either. Without a referee
// an open link never is, so the wait lasts until the game notices the loss.
bool isAtRest(const server::RaceServer* referee, const LinkState& link) {
    const auto traffic = referee ? referee->trafficFrom(link.port) : std::nullopt;
    if (!link.isOpen) return !traffic;
    return traffic && traffic->heard == link.sent && traffic->sent == link.delivered;
}

void exchangeAll(server::RaceServer* referee, const std::function<std::vector<LinkState>()>& lookAtLinks) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestExchange;
    while (!std::ranges::all_of(lookAtLinks(), [&](const LinkState& link) { return isAtRest(referee, link); })) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("a message of the race does not arrive");
        std::this_thread::sleep_for(kPoll);
        if (referee) referee->exchange(0ms);
    }
}

}  // namespace

LinkState LinkWatch::look() {
    const SrvGame* owner = SrvGame::existingInstance();
    // The last port is still told after the link has closed, because isAtRest() asks the referee
    // about it.
    if (!owner || !owner->isLinkOpen()) return {m_port};
    std::string ip;
    owner->GetPeerName(ip, m_port);
    const XClinet::Traffic traffic = owner->getClinetHand()->getTraffic();
    return {m_port, true, traffic.sent, traffic.delivered};
}

void settleRaces(server::RaceServer* referee, const std::function<std::vector<LinkState>()>& lookAtLinks) {
    exchangeAll(referee, lookAtLinks);
    if (referee) referee->keepTime();
    exchangeAll(referee, lookAtLinks);
}

}  // namespace play
