#include "tools/play/LocalServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/Clock.h"
#include "tools/play/Failure.h"

namespace play {

LocalServer::LocalServer(const std::string& folder, uint64_t seed)
    : m_options{.databaseFile = folder + "/server.db",
                .clock = engine::Clock::seconds,
                .raceClock = [] { return std::chrono::milliseconds(engine::Clock::microseconds() / 1000); },
                .racesByHand = true,
                .beforeAnswer = [this] { m_holdsReplies.wait(true); },
                .seed = seed,
                .cheapPasswordHashes = true} {
    start();
}

void LocalServer::start() {
    if (m_running) return;
    m_deafSocket.reset();
    m_running = std::make_unique<server::GameServer>(m_options);
    m_options.port = m_running->port();
    m_options.pvpPort = m_running->racePort();
}

void LocalServer::stop() {
    holdReplies(false);
    m_running.reset();
    m_deafSocket.reset();
}

void LocalServer::stall() {
    stop();
    // The system completes connections to a listening socket, though nobody accepts them.
    const int deaf = m_deafSocket.emplace(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)).get();
    const int yes = 1;
    setsockopt(deaf, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_options.port)), {htonl(INADDR_LOOPBACK)}};
    if (bind(deaf, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(deaf, SOMAXCONN) != 0)
        throw Failure("cannot keep the server's port");
}

host::ServerAddresses LocalServer::addresses() const {
    const std::string prefix = m_options.listenAddress + ":";
    return {prefix + std::to_string(m_options.port), prefix + std::to_string(m_options.pvpPort)};
}

void LocalServer::holdReplies(bool held) {
    m_holdsReplies = held;
    m_holdsReplies.notify_all();
}

server::Service& LocalServer::service() {
    if (!m_running) throw Failure("the server is stopped");
    return m_running->service();
}

}  // namespace play
