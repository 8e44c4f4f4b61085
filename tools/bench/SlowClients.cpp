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
/// The crowds of tricklers alone that are measured beyond the server's 512 threads.
constexpr int kLargeCrowds[] = {512, 1024, 1536};
constexpr int kLargeCrowdTries = 12;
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

/// From the address 127.0.0.1, or from another of loopback.
std::optional<server::Descriptor> connectTo(int port, uint32_t from = INADDR_LOOPBACK) {
    server::Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return std::nullopt;
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    return socket;
}

/// An address of its own in 127.2.0.0/16 for each member of a crowd that comes from many machines.
uint32_t addressOfMember(int member) {
    constexpr uint32_t kFirst = (127U << 24) | (2U << 16) | 1U;
    return kFirst + static_cast<uint32_t>(member);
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
    Crowd(int port, int tricklers, int silent, bool manyAddresses = false) : m_port(port) {
        for (int i = 0; i < tricklers + silent; ++i) {
            m_members.push_back(join(i < tricklers, manyAddresses ? addressOfMember(i) : INADDR_LOOPBACK));
        }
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
        uint32_t from;
        Clock::time_point joined;
        Clock::time_point nextLine;
    };

    Member join(bool trickles, uint32_t from) const {
        std::optional<server::Descriptor> socket = connectTo(m_port, from);
        if (!socket) throw std::runtime_error("cannot connect to the server");
        const Clock::time_point now = Clock::now();
        if (trickles) send(*socket, "POST /Mail HTTP/1.1\r\n");
        return {std::move(*socket), trickles, from, now, now + kTrickleEvery};
    }

    void run() {
        while (!m_stopping) {
            for (Member& member : m_members) {
                const Clock::time_point now = Clock::now();
                if (hasHungUp(member.socket)) {
                    if (member.trickles)
                        m_dropTimes.push_back(std::chrono::duration<double>(now - member.joined).count());
                    member = join(member.trickles, member.from);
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

/// As "slow1024_one_honest" for 1,024 tricklers from one address.
std::string largeCrowdName(int tricklers, bool manyAddresses) {
    return "slow" + std::to_string(tricklers) + (manyAddresses ? "_many" : "_one") + "_honest";
}

/// The honest request's times beside the crowd, and how long the server took to drop each trickler.
std::pair<std::vector<double>, std::vector<double>> honestBeside(Crowd&& crowd, int port, int tries) {
    std::vector<double> latencies;
    for (int i = 0; i < tries; ++i) {
        latencies.push_back(honestMilliseconds(port));
        std::this_thread::sleep_for(kHonestEvery);
    }
    return {latencies, crowd.disperse()};
}

}  // namespace

Figures measureSlowClients() {
    allowEnoughDescriptors();
    const server::GameServer server({.cheapPasswordHashes = true});
    const auto [latencies, dropTimes] =
        honestBeside(Crowd(server.port(), kTricklers, kSilent), server.port(), kHonestTries);
    return {
        {"slow_honest_median_ms", median(latencies)},
        {"slow_honest_max_ms", *std::max_element(latencies.begin(), latencies.end())},
        {"slow_trickler_dropped_s", median(dropTimes)},
    };
}

Figures measureLargeSlowCrowds() {
    allowEnoughDescriptors();
    Figures figures;
    for (const bool manyAddresses : {false, true}) {
        for (const int tricklers : kLargeCrowds) {
            const server::GameServer server({.cheapPasswordHashes = true});
            const auto [latencies, dropTimes] =
                honestBeside(Crowd(server.port(), tricklers, 0, manyAddresses), server.port(), kLargeCrowdTries);
            const std::string name = largeCrowdName(tricklers, manyAddresses);
            figures[name + "_median_ms"] = median(latencies);
            figures[name + "_max_ms"] = *std::max_element(latencies.begin(), latencies.end());
        }
    }
    return figures;
}

std::vector<std::string> largeSlowCrowdNames() {
    std::vector<std::string> names;
    for (const bool manyAddresses : {false, true}) {
        for (const int tricklers : kLargeCrowds) {
            for (const char* figure : {"_median_ms", "_max_ms"})
                names.push_back(largeCrowdName(tricklers, manyAddresses) + figure);
        }
    }
    return names;
}

}  // namespace bench
