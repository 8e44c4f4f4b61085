#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "host/GameSession.h"
#include "server/GameServer.h"
#include "server/pvp/Descriptor.h"

namespace play {

/// The real server on free ports of loopback, running by the game's clock. It keeps its database and its ports when
/// it is stopped and started again.
class LocalServer {
public:
    /// Of every account that a scenario prepares.
    static constexpr const char* kPassword = "secret1";

    LocalServer(const std::string& folder, uint64_t seed);
    ~LocalServer() { holdReplies(false); }

    /// While replies are held, requests wait at the server's door.
    void holdReplies(bool held);
    bool holdsReplies() const { return m_holdsReplies; }

    void start();
    void stop();
    /// Like stop(), but the game's requests are still taken, and never answered.
    void stall();
    bool isStalled() const { return m_deafSocket.has_value(); }
    host::ServerAddresses addresses() const;
    /// Throws Failure while the server is stopped.
    server::Service& service();
    /// Null while the server is stopped. It has no thread; the playground turns it between the game's steps.
    server::RaceServer* races() { return m_running ? &m_running->races() : nullptr; }

private:
    std::atomic<bool> m_holdsReplies = false;
    server::Options m_options;
    /// These keep other programs off the ports while the server is stopped.
    server::Descriptor m_gamePort;
    server::Descriptor m_racePort;
    std::unique_ptr<server::GameServer> m_running;
    std::optional<server::Descriptor> m_deafSocket;
};

}  // namespace play
