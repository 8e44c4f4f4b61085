/*
 * Carries bytes between TCP sockets and the referee, in turns. exchange() polls, passes what has
 * arrived through each connection's FrameReader to Referee::hear(), accepts at most one newcomer
 * and flushes; keepTime() lets the referee do what is due and flushes again. Each Peer is shared
 * with the referee: both sides may set `dropped`, and flush() then removes the connection, which
 * closes its socket. No lock guards the connections, so these calls must all come from one thread.
 */
#include "server/pvp/RaceServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

namespace server {
namespace {

using namespace std::chrono_literals;

/// How late the referee may be for something that is due.
constexpr auto kTurn = 20ms;
constexpr Moment kRestAfterFault = 1s;
constexpr std::size_t kMostConnections = 256;
/// So that one machine cannot take every place.
constexpr int kMostConnectionsPerAddress = 32;
/// Of one connection in one turn.
constexpr std::size_t kLongestRead = 4096;
/// Far more than a whole race's messages: a peer that is this much behind does not read.
constexpr std::size_t kLongestOutbox = 65536;

void switchOn(const Descriptor& socket, int level, int option) {
    const int yes = 1;
    ::setsockopt(socket.get(), level, option, &yes, sizeof yes);
}

// Reads errno, so it must be asked straight after the failed call, before another one can change
// it.
bool mayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

void logFault(const std::exception& fault) {
    std::fprintf(stderr, "pomble-server: races: %s\n", fault.what());
}

/// The game's link knows only IPv4.
std::optional<sockaddr_in> resolve(const std::string& address, int port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    // Copied before the list is freed. The AF_INET hint makes the cast valid, and of several
    // addresses the first counts.
    const sockaddr_in resolved = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    return resolved;
}

}  // namespace

RaceServer::RaceServer(Service& service, const Options& options)
    : m_clock(options.raceClock),
      m_referee(service, options.seed.value_or(std::random_device()())),
      m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Done before the thread starts, so that a failure reaches the caller and port() is already
    // right when the constructor returns.
    listen(options.listenAddress, options.pvpPort);
    if (options.racesByHand) return;
    m_thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            exchange(kTurn);
            keepTime();
        }
    });
}

void RaceServer::listen(const std::string& address, int port) {
    switchOn(m_listener, SOL_SOCKET, SO_REUSEADDR);
    std::optional<sockaddr_in> local = resolve(address, port);
    auto* generic = local ? reinterpret_cast<sockaddr*>(&*local) : nullptr;
    socklen_t length = sizeof(sockaddr_in);
    // The order lets a missing address stop the chain before `generic` is used. getsockname()
    // writes the bound address back into `local`, so for port 0 m_port gets the one that the
    // system chose.
    if (!local || ::bind(m_listener.get(), generic, length) != 0 || ::listen(m_listener.get(), SOMAXCONN) != 0 ||
        ::getsockname(m_listener.get(), generic, &length) != 0) {
        throw std::runtime_error("cannot listen for races on " + address + ":" + std::to_string(port) +
                                 ": the port is taken, or the address is not one of this machine's IPv4 addresses");
    }
    m_port = ntohs(local->sin_port);
}

void RaceServer::exchange(std::chrono::milliseconds patience) {
    std::vector<pollfd> watched;
    // One entry for each connection in list order, then the listener: the loop below matches them
    // by position alone.
    for (const Connection& connection : m_connections) watched.push_back({connection.socket.get(), POLLIN});
    watched.push_back({m_listener.get(), POLLIN});
    ::poll(watched.data(), watched.size(), static_cast<int>(patience.count()));

    auto state = watched.begin();
    for (Connection& connection : m_connections) {
        // Errors and hang-ups count too, which poll() reports unasked; recv() then tells what
        // happened. read() only marks a peer as dropped, so the list stays whole during the loop.
        if ((state++)->revents != 0) read(connection);
    }
    // Comes after the loop, because a newcomer has no entry in `watched`.
    if (state->revents != 0) accept();
    flush();
}

void RaceServer::accept() {
    sockaddr_in remote{};
    socklen_t length = sizeof remote;
    Descriptor socket(
        ::accept4(m_listener.get(), reinterpret_cast<sockaddr*>(&remote), &length, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // Refused only after being accepted, since a connection left waiting would wake poll() again
    // at once. Returning closes it.
    if (socket.get() < 0 || m_connections.size() >= kMostConnections) return;

    char address[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &remote.sin_addr, address, sizeof address);
    const auto isFromThere = [&address](const Connection& other) { return other.peer->address == address; };
    if (std::ranges::count_if(m_connections, isFromThere) >= kMostConnectionsPerAddress) return;

    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    m_connections.push_back({std::move(socket), ntohs(remote.sin_port), m_referee.admit(address, m_clock())});
}

void RaceServer::read(Connection& connection) {
    char bytes[kLongestRead];
    const ssize_t count = ::recv(connection.socket.get(), bytes, sizeof bytes, 0);
    if (count <= 0) {
        if (count == 0 || !mayTryAgain()) connection.peer->dropped = true;
        return;
    }
    // The game holds a small message back until the one before is acknowledged.
    switchOn(connection.socket, IPPROTO_TCP, TCP_QUICKACK);
    connection.reader.feed({bytes, static_cast<std::size_t>(count)});
    try {
        // One read can complete several frames, or none. Once the referee drops the peer, the
        // frames behind that message go unheard.
        while (!connection.peer->dropped) {
            const std::optional<Message> message = connection.reader.next();
            if (!message) return;
            ++connection.framesHeard;
            m_referee.hear(connection.peer, *message, m_clock());
        }
    } catch (const ProtocolError&) {
        connection.peer->dropped = true;
    } catch (const std::exception& fault) {
        logFault(fault);
        connection.peer->dropped = true;
    }
}

void RaceServer::flush() {
    m_connections.remove_if([](const Connection& connection) {
        Peer& peer = *connection.peer;
        if (peer.outbox.empty()) return peer.dropped;
        // A dropped peer still gets this one attempt, so that a refusal queued just before the
        // drop can go out.
        const ssize_t count = ::send(connection.socket.get(), peer.outbox.data(), peer.outbox.size(), MSG_NOSIGNAL);
        // The socket may take only a part: of 300 bytes with 200 taken, 100 stay for the next
        // flush.
        if (count >= 0) peer.outbox.erase(0, count);
        if ((count < 0 && !mayTryAgain()) || peer.outbox.size() > kLongestOutbox) peer.dropped = true;
        return peer.dropped;
    });
}

void RaceServer::keepTime() {
    const Moment now = m_clock();
    if (now < m_restUntil) return;
    try {
        m_referee.keepTime(now);
    } catch (const std::exception& fault) {
        logFault(fault);
        // After a fault at 5000 ms the referee's clock work resumes at 6000 ms, while exchange()
        // goes on serving the connections.
        m_restUntil = now + kRestAfterFault;
    }
    flush();
}

std::optional<RaceServer::Traffic> RaceServer::trafficFrom(int peerPort) const {
    const auto connection = std::ranges::find(m_connections, peerPort, &Connection::peerPort);
    if (connection == m_connections.end()) return std::nullopt;
    return Traffic{connection->framesHeard, connection->peer->framesSent};
}

void RaceServer::dropAll() {
    // With the flag set, flush() makes a last attempt at each outbox and then removes every
    // connection.
    for (const Connection& connection : m_connections) connection.peer->dropped = true;
    flush();
}

}  // namespace server
