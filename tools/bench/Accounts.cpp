// What the game server's everyday requests cost beside few accounts and beside many: each timed over loopback, the
// world ranking asked for as fast as it can be beside another player, the turn of a week, a start, and the memory
// that logged-in accounts keep while the server runs.

#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include <google/protobuf/text_format.h>

#include "FriendHelp_Req.pb.h"
#include "FriendRanklist_Req.pb.h"
#include "LastRanklist_Req.pb.h"
#include "MyItems_Req.pb.h"
#include "NearPlayer_Req.pb.h"
#include "PlayerInfo_Req.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "WorldRanklist_Req.pb.h"
#include "server/GameServer.h"
#include "server/rules/Friends.h"
#include "server/rules/Login.h"
#include "server/rules/World.h"
#include "tools/bench/Http.h"
#include "tools/bench/Measures.h"
#include "tools/play/TemporaryFolder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "secret-1";
/// Accounts made in one transaction while preparing.
constexpr int kBatch = 500;
/// Each prepared player's friends among the players made just before.
constexpr int kFriendsEach = 5;
constexpr int kBestWeekScore = 500'000;
constexpr int kTries = 200;
constexpr int kFloodConnections = 16;
constexpr auto kFloodTime = 10s;
constexpr auto kOtherPause = 50ms;
constexpr int kLoginThreads = 8;

std::string playerName(int i) {
    return "player" + std::to_string(i);
}

/// A logged-in player.
struct Session {
    int port;
    std::string from;
    std::string token;

    Reply ask(const std::string& key, google::protobuf::Message& req) const {
        req.GetReflection()->SetString(&req, req.GetDescriptor()->FindFieldByName("token"), token);
        return post(port, from, key, req);
    }
};

Reply logIn(int port, const std::string& from, const std::string& username, std::string* token = nullptr) {
    protodoc::UserLogin_Req req;
    req.set_username(username);
    req.set_password(kPassword);
    const Reply reply = post(port, from, "UserLogin", req);
    protodoc::UserLogin_Ack ack;
    if (!reply.succeeded() || !ack.ParseFromString(reply.body)) throw std::runtime_error(username + ": " + reply.text);
    if (token) *token = ack.token();
    return reply;
}

Session sessionOf(int port, const std::string& from, const std::string& username) {
    Session session{port, from, ""};
    logIn(port, from, username, &session.token);
    return session;
}

using Message = std::unique_ptr<google::protobuf::Message>;

/// A request as the asking player sends it: its key, and its fields (but the token) in the text form of its message.
struct Request {
    const char* key;
    Message (*make)();
    const char* fields;
};

template <class Req>
Message empty() {
    return std::make_unique<Req>();
}

/// The everyday requests that could walk the accounts.
constexpr Request kRequests[] = {
    {"WorldRanklist", empty<protodoc::WorldRanklist_Req>, "wrtime: 0 ranktype: 1"},
    {"NearPlayer", empty<protodoc::NearPlayer_Req>, "lng: 0 lat: 0"},
    {"FriendRanklist", empty<protodoc::FriendRanklist_Req>, ""},
    {"FriendHelp", empty<protodoc::FriendHelp_Req>, ""},
    {"LastRanklist", empty<protodoc::LastRanklist_Req>, ""},
    {"PlayerInfo", empty<protodoc::PlayerInfo_Req>, "username: 'player1'"},
};

Message messageOf(const Request& request) {
    Message message = request.make();
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);  // The token comes when the request is asked.
    if (!parser.MergeFromString(request.fields, message.get())) {
        throw std::logic_error(std::string("the fields of ") + request.key + " do not parse");
    }
    return message;
}

/// A server on a file database with `accounts` players who have played this week and have a few friends each, and
/// a clock that can be moved on.
class Crowd {
public:
    explicit Crowd(int accounts) : m_accounts(accounts) {
        start();
        for (int first = 0; first < accounts; first += kBatch) prepare(first, std::min(first + kBatch, accounts));
    }

    void start() {
        m_server.reset();
        m_server.emplace(server::Options{.databaseFile = m_folder / "server.db",
                                         .clock = [this] { return server::systemTime() + m_offset.load(); },
                                         .seed = 1,
                                         .cheapPasswordHashes = true});
    }

    int port() const { return m_server->port(); }
    int accounts() const { return m_accounts; }
    void turnWeek() { m_offset += server::kWeek; }

private:
    void prepare(int first, int end) {
        std::minstd_rand dice(first + 1);
        m_server->service().transact([&](server::World& world) {
            for (int i = first; i < end; ++i) {
                const std::string name = playerName(i);
                server::Account& account =
                    server::registerAccount(world, server::checkPassword({name, kPassword}, std::nullopt, true));
                account.nickname = "P" + std::to_string(i);
                account.guideId = server::kTutorialOver;
                account.lastLoginAt = world.now - i;
                account.weekBest.score = std::uniform_int_distribution(1, kBestWeekScore)(dice);
                for (int other = std::max(first, i - kFriendsEach); other < i; ++other) {
                    server::befriend(account, world.account(playerName(other)));
                }
            }
        });
    }

    play::TemporaryFolder m_folder;
    std::atomic<server::Time> m_offset = 0;
    std::optional<server::GameServer> m_server;
    int m_accounts;
};

template <typename Work>
double medianOf(Work work) {
    std::vector<double> times;
    for (int i = 0; i < kTries; ++i) times.push_back(work());
    return percentile(times, 0.5);
}

double checked(const Reply& reply, const std::string& what) {
    if (!reply.succeeded()) throw std::runtime_error(what + " was refused: " + reply.text);
    return reply.ms;
}

/// One account asks for the world ranking from many connections while another player's ordinary request is timed.
void measureFlood(const Crowd& crowd, const Session& asker, const std::string& prefix, Figures& figures) {
    const Session other = sessionOf(crowd.port(), addressOf(1), playerName(1));
    const Clock::time_point end = Clock::now() + kFloodTime;
    std::atomic<int> answered = 0;
    std::vector<double> otherMs;
    {
        std::vector<std::jthread> flood;
        for (int i = 0; i < kFloodConnections; ++i) {
            flood.emplace_back([&] {
                // Its own, as asking writes the token into it.
                const Message world = messageOf(kRequests[0]);
                while (Clock::now() < end) answered += asker.ask(kRequests[0].key, *world).succeeded();
            });
        }
        while (Clock::now() < end) {
            protodoc::MyItems_Req look;
            otherMs.push_back(checked(other.ask("MyItems", look), "the other player"));
            std::this_thread::sleep_for(kOtherPause);
        }
    }
    figures[prefix + "flood_other_p50_ms"] = percentile(otherMs, 0.5);
    figures[prefix + "flood_other_p99_ms"] = percentile(otherMs, 0.99);
    figures[prefix + "flood_world_per_s"] = answered / std::chrono::duration<double>(kFloodTime).count();
}

/// Logs in the accounts from `first` to before `last`, each from an address of its own, on a few threads.
void logInRange(const Crowd& crowd, int first, int last) {
    std::atomic<int> next = first;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kLoginThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < last; i = next++) logIn(crowd.port(), addressOf(i), playerName(i));
        });
    }
}

/// What the server's memory grows by for each account that logs in. The first half warms the threads, their memory and
/// SQLite's page cache, which would otherwise be counted as the accounts' own; the second half is measured.
double memoryPerLogin(const Crowd& crowd) {
    const int half = crowd.accounts() / 2;
    logInRange(crowd, 0, half);
    const double before = memoryMegabytes("VmRSS");
    logInRange(crowd, half, crowd.accounts());
    return (memoryMegabytes("VmRSS") - before) * 1024 * 1024 / (crowd.accounts() - half);
}

Figures measureCrowd(int accounts) {
    Crowd crowd(accounts);
    const std::string prefix = "accounts" + std::to_string(accounts) + "_";
    Figures figures;
    const Session asker = sessionOf(crowd.port(), kHome, playerName(accounts / 2));
    for (const Request& request : kRequests) {
        const Message message = messageOf(request);
        figures[prefix + request.key + "_ms"] =
            medianOf([&] { return checked(asker.ask(request.key, *message), request.key); });
    }
    int newcomers = 0;
    figures[prefix + "first_login_ms"] = medianOf([&] {
        ++newcomers;
        return logIn(crowd.port(), addressOf(newcomers), "newcomer" + std::to_string(newcomers)).ms;
    });
    figures[prefix + "login_ms"] = medianOf([&] { return logIn(crowd.port(), kHome, playerName(2)).ms; });
    crowd.turnWeek();
    // The login's first transaction turns the week.
    figures[prefix + "week_turn_login_ms"] = logIn(crowd.port(), kHome, playerName(3)).ms;
    figures[prefix + "start_ms"] = millisecondsOf([&] { crowd.start(); });
    measureFlood(crowd, sessionOf(crowd.port(), kHome, playerName(accounts / 2)), prefix, figures);
    figures[prefix + "memory_per_login_bytes"] = memoryPerLogin(crowd);
    return figures;
}

}  // namespace

std::vector<std::string> accountMeasureNames(int accounts) {
    const std::string prefix = "accounts" + std::to_string(accounts) + "_";
    std::vector<std::string> names;
    for (const Request& request : kRequests) names.push_back(prefix + request.key + "_ms");
    for (const char* name : {"first_login_ms", "login_ms", "week_turn_login_ms", "start_ms"})
        names.push_back(prefix + name);
    for (const char* name :
         {"flood_other_p50_ms", "flood_other_p99_ms", "flood_world_per_s", "memory_per_login_bytes"}) {
        names.push_back(prefix + name);
    }
    return names;
}

Figures measureAccountCost() {
    Figures figures = measureCrowd(10);
    figures.merge(measureCrowd(3000));
    return figures;
}

Figures measureManyAccounts() {
    return measureCrowd(20000);
}

}  // namespace bench
