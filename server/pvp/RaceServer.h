#pragma once

#include <list>
#include <thread>

#include "server/Options.h"
#include "server/pvp/Descriptor.h"
#include "server/pvp/Referee.h"

namespace server {

/// The referee behind TCP. All connections are served by one thread that never blocks on any of them, so a peer that
/// misbehaves costs only its own connection. It listens from its construction to its destruction.
class RaceServer {
public:
    /// The frames of one connection that the referee has heard, and those that it has sent.
    struct Traffic {
        int heard = 0;
        int sent = 0;
    };

    /// Throws std::runtime_error when the port cannot be had.
    RaceServer(Service& service, const Options& options);

    int port() const { return m_port; }

    // With Options::racesByHand there is no thread, and the embedding program calls these.

    /// Accepts, reads and writes what can be; waits at most `patience` for something to do.
    void exchange(std::chrono::milliseconds patience);
    /// Does what is due by the clock.
    void keepTime();
    /// Of the connection from that port; nothing when there is none.
    std::optional<Traffic> trafficFrom(int peerPort) const;
    /// Closes every connection.
    void dropAll();

private:
    struct Connection {
        Descriptor socket;
        int peerPort;
        std::shared_ptr<Peer> peer;
        FrameReader reader;
        int framesHeard = 0;
    };

    void listen(const std::string& address, int port);
    void accept();
    void read(Connection& connection);
    void flush();

    std::function<Moment()> m_clock;
    Referee m_referee;
    Descriptor m_listener;
    int m_port = 0;
    std::list<Connection> m_connections;
    /// After a fault of the database the clock's work rests until then.
    Moment m_restUntil{};
    std::jthread m_thread;  // last, so that it ends first
};

}  // namespace server
