#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Options.h"
#include "server/Service.h"

namespace server {

class GuardedHttpServer;
class RaceServer;

/// The game server: a Service behind HTTP, and the referee of races on a port of its own. It listens, on threads of
/// its own, from its construction to its destruction.
/// Each request is a POST to "/" and the message key; every answer has status 200, refusals too.
///
///     server::GameServer server({.seed = 1, .cheapPasswordHashes = true});
///     server.service().createAccount("alice", "secret1", [](server::Account& account) {
///         account.nickname = "Alice";
///         account.guideId = server::kTutorialOver;
///         account.clearStages(6);
///     });
///     connectTo(server.address());
class GameServer {
public:
    /// Throws std::runtime_error, with one line for the operator, when the tables, database or port cannot be had.
    explicit GameServer(const Options& options);
    /// Lets the requests under way finish.
    ~GameServer();

    int port() const { return m_port; }
    /// "HOST:PORT"
    std::string address() const;

    int racePort() const;
    /// "HOST:PORT"
    std::string raceAddress() const;

    RaceServer& races() { return *m_races; }
    Service& service() { return m_service; }

private:
    void bind(int port);
    void listen();

    Service m_service;
    std::unique_ptr<RaceServer> m_races;
    std::unique_ptr<GuardedHttpServer> m_http;
    std::string m_host;
    int m_port = 0;
    std::thread m_listener;
};

}  // namespace server
