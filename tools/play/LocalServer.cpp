/*
 * Runs the game server inside this program and moves it between three states: running, stopped and
 * stalled. The constructor binds two loopback ports and keeps those sockets for the object's life,
 * so each start() builds a new server from the same options, with the same addresses and database
 * file. A stalled server is replaced by a socket that listens while nobody accepts. The flag that
 * holds replies is shared with the server through a callback that blocks until the flag is
 * cleared.
 */
#include "tools/play/LocalServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/Clock.h"
#include "tools/play/Failure.h"

namespace play {

namespace {

/// A socket bound to that port of loopback, or to a free one for 0. Until it listens, the server may bind there too.
server::Descriptor bindTo(int port) {
    server::Descriptor bound(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int yes = 1;
    // Without this the server could not bind to a port that m_gamePort or m_racePort already
    // holds.
    setsockopt(bound.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (bind(bound.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw Failure("cannot have a port for the server");
    return bound;
}

int portOf(const server::Descriptor& bound) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(bound.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

LocalServer::LocalServer(const std::string& folder, uint64_t seed)
    : m_options{.databaseFile = folder + "/server.db",
                .clock = engine::Clock::seconds,
                .raceClock = [] { return std::chrono::milliseconds(engine::Clock::microseconds() / 1000); },
                .racesByHand = true,
                .beforeAnswer = [this] { m_holdsReplies.wait(true); },
                .seed = seed,
                .cheapPasswordHashes = true},
      m_gamePort(bindTo(0)),
      m_racePort(bindTo(0)) {
    // The options are built before the ports are bound, so the numbers that the system chose are
    // filled in here, before start() copies them to the server.
    m_options.port = portOf(m_gamePort);
    m_options.pvpPort = portOf(m_racePort);
    start();
}

void LocalServer::start() {
    if (m_running) return;
    // A socket that still listens would keep the new server from its port.
    m_deafSocket.reset();
    m_running = std::make_unique<server::GameServer>(m_options);
}

void LocalServer::stop() {
    // Released first, because a request that is blocked in beforeAnswer could not finish while the
    // server is being destroyed.
    holdReplies(false);
    m_running.reset();
    m_deafSocket.reset();
}

void LocalServer::stall() {
    // The server must give up the game port before another socket can listen there. The race port
    // stays bound but silent, so connections to it are refused.
    stop();
    // The system completes connections to a listening socket, though nobody accepts them.
    if (listen(m_deafSocket.emplace(bindTo(m_options.port)).get(), SOMAXCONN) != 0)
        throw Failure("cannot stall the server");
}

host::ServerAddresses LocalServer::addresses() const {
    const std::string prefix = m_options.listenAddress + ":";
    return {prefix + std::to_string(m_options.port), prefix + std::to_string(m_options.pvpPort)};
}

void LocalServer::holdReplies(bool held) {
    // The new value must be stored before the waiters are woken, as they look at it again and
    // sleep on if it is still true.
    m_holdsReplies = held;
    m_holdsReplies.notify_all();
}

server::Service& LocalServer::service() {
    if (!m_running) throw Failure("the server is stopped");
    return m_running->service();
}

}  // namespace play
