#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

/// A connection that sends nothing, or takes nothing of its reply, for this long is dropped.
inline constexpr std::chrono::seconds kIdleLimit{2};
/// A request that has not arrived whole this long after its connection was taken up is dropped, however steadily it
/// trickles in. It is also about the longest that a client can delay the server's exit.
inline constexpr std::chrono::seconds kRequestLimit{4};

/// An HTTP server that answers one request on each connection, and that slow or silent clients cannot starve: every
/// connection gets a thread of its own, up to a bound, and every request the limits above. The library's own parsing
/// of "Range" is undone, as no reply of this server is served in parts.
class GuardedHttpServer final : public httplib::Server {
public:
    GuardedHttpServer();

    /// Once bound: lets the system queue a crowd of new connections, where the library has it turn away all but a
    /// few, which then try again only a second later.
    void widenBacklog();

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace server
