#include "tools/play/LocalServer.h"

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
    m_running = std::make_unique<server::GameServer>(m_options);
    m_options.port = m_running->port();
    m_options.pvpPort = m_running->racePort();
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
