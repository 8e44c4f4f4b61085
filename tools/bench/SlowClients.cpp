// The game server's HTTP side beside a crowd of connections that send their request slowly or not at all.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "server/pvp/Descriptor.h"
#include "tools/bench/Measures.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kTricklers = 50;
constexpr int kSilent = 200;
/// Within the time that the server waits for each read.
constexpr auto kTrickleEvery = 1500ms;
constexpr auto kCrowdTick = 50ms;
constexpr int kHonestTries = 60;
constexpr auto kHonestEvery = 150ms;
/// A try that gets no whole reply in this long counts as this long.
constexpr int kPatienceMs = 30'000;
/// A request that the server reads whole and refuses, as it would a game's request with a stale token.
constexpr std::string_view kHonestRequest =
    "POST /Mail HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx";

std::optional<server::Descriptor> connectTo(int port) {
    server::Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    return socket;
}

void send(const server::Descriptor& socket, std::string_view bytes) {
    ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

/// Whether the server has closed the connection; what it sent before is dropped.
bool hasHungUp(const server::Descriptor& socket) {
    pollfd watched{socket.get(), POLLIN, 0};
    while (::poll(&watched, 1, 0) == 1) {
        char bytes[1024];
        if (::recv(socket.get(), bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
    }
    return false;
}

/// The crowd, on a thread of its own: every connection that the server drops is made anew.
class Crowd {
public:
    explicit Crowd(int port) : m_port(port) {
        for (int i = 0; i < kSilent + kTricklers; ++i) m_members.push_back(join(i < kTricklers));
        m_thread = std::thread([this] { run(); });
    }
    ~Crowd() { disperse(); }

    /// Stops making connections anew, and tells how long the server took to drop each trickler, in seconds.
    std::vector<double> disperse() {
        m_stopping = true;
        if (m_thread.joinable()) m_thread.join();
        return m_dropTimes;
    }

private:
    struct Member {
        server::Descriptor socket;
        bool trickles;
        Clock::time_point joined;
        Clock::time_point nextLine;
    };

    Member join(bool trickles) const {
        std::optional<server::Descriptor> socket = connectTo(m_port);
        if (!socket) throw std::runtime_error("cannot connect to the server");
        const Clock::time_point now = Clock::now();
        if (trickles) send(*socket, "POST /Mail HTTP/1.1\r\n");
        return {std::move(*socket), trickles, now, now + kTrickleEvery};
    }

    void run() {
        while (!m_stopping) {
            for (Member& member : m_members) {
                const Clock::time_point now = Clock::now();
                if (hasHungUp(member.socket)) {
                    if (member.trickles)
                        m_dropTimes.push_back(std::chrono::duration<double>(now - member.joined).count());
                    member = join(member.trickles);
                } else if (member.trickles && now >= member.nextLine) {
                    send(member.socket, "X-Slow: 1\r\n");
                    member.nextLine = now + kTrickleEvery;
                }
            }
            std::this_thread::sleep_for(kCrowdTick);
        }
    }

    int m_port;
    std::vector<Member> m_members;
    std::vector<double> m_dropTimes;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

/// From connecting to the end of the reply.
double honestMilliseconds(int port) {
    return millisecondsOf([port] {
        const std::optional<server::Descriptor> socket = connectTo(port);
        if (!socket) return;
        send(*socket, kHonestRequest);
        pollfd watched{socket->get(), POLLIN, 0};
        char bytes[4096];
        while (::poll(&watched, 1, kPatienceMs) == 1 && ::recv(socket->get(), bytes, sizeof bytes, 0) > 0) {
        }
    });
}

/// Not a number when there are none.
double median(std::vector<double> values) {
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Both ends of every connection are in this process.
void allowEnoughDescriptors() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

Figures measureSlowClients() {
    allowEnoughDescriptors();
    const server::GameServer server({.cheapPasswordHashes = true});
    std::vector<double> latencies;
    std::vector<double> dropTimes;
    {
        Crowd crowd(server.port());
        for (int i = 0; i < kHonestTries; ++i) {
            latencies.push_back(honestMilliseconds(server.port()));
            std::this_thread::sleep_for(kHonestEvery);
        }
        dropTimes = crowd.disperse();
    }
    return {
        {"slow_honest_median_ms", median(latencies)},
        {"slow_honest_max_ms", *std::max_element(latencies.begin(), latencies.end())},
        {"slow_trickler_dropped_s", median(dropTimes)},
    };
}

}  // namespace bench
