// Measures of the game server over loopback, with full-strength password hashes and a database on disk: many players
// logging in at once, strangers guessing passwords beside a player and the referee of races, one address making
// accounts as fast as it can, and an owner logging in while a stranger guesses its password.

#include <atomic>
#include <filesystem>
#include <latch>
#include <random>
#include <thread>
#include <vector>

#include "BuyItem_Ack.pb.h"
#include "BuyItem_Req.pb.h"
#include "Feedback_Req.pb.h"
#include "MyItems_Req.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/GameServer.h"
#include "server/PvpDesk.h"
#include "server/rules/NewAccounts.h"
#include "server/rules/Tutorial.h"
#include "tools/bench/Http.h"
#include "tools/bench/Measures.h"
#include "tools/play/TemporaryFolder.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "secret-1";
constexpr int kFortune = 1'000'000;
/// An item that is bought for coins.
constexpr int kItem = 2;
constexpr int kPreparingThreads = 8;

constexpr int kPlayers = 200;
constexpr auto kLoadTime = std::chrono::seconds(30);
/// Between two requests a player waits this long, in milliseconds, a second on average.
constexpr int kShortestPause = 500;
constexpr int kLongestPause = 1500;

constexpr int kGuessers = 20;
constexpr auto kGuessingTime = std::chrono::seconds(15);
/// How often the watched player and the referee ask while the guessers guess.
constexpr auto kWatchedPause = std::chrono::milliseconds(50);

/// One player's end of the protocol, from an address of loopback.
class Player {
public:
    Player(int port, std::string username, std::string from = kHome)
        : m_port(port), m_username(std::move(username)), m_from(std::move(from)) {}

    Reply logIn(const std::string& password) {
        protodoc::UserLogin_Req req;
        req.set_username(m_username);
        req.set_password(password);
        Reply reply = post(m_port, m_from, "UserLogin", req);
        protodoc::UserLogin_Ack ack;
        if (reply.type < 1 && ack.ParseFromString(reply.body)) m_token = ack.token();
        return reply;
    }

    /// A purchase for coins; the reply tells the coins left.
    Reply buy() {
        protodoc::BuyItem_Req req;
        req.set_token(m_token);
        req.set_itemid(kItem);
        return post(m_port, m_from, "BuyItem", req);
    }

    Reply look() {
        protodoc::MyItems_Req req;
        req.set_token(m_token);
        return post(m_port, m_from, "MyItems", req);
    }

    Reply sendFeedback(const std::string& text) {
        protodoc::Feedback_Req req;
        req.set_token(m_token);
        req.set_contents(text);
        return post(m_port, m_from, "Feedback", req);
    }

    const std::string& username() const { return m_username; }

private:
    int m_port;
    std::string m_username;
    std::string m_from;
    std::string m_token;
};

/// An account past the tutorial, with coins to spend.
void prepareAccount(server::Service& service, const std::string& username) {
    service.createAccount(username, kPassword, [&](server::Account& account) {
        account.nickname = username;
        account.guideId = server::kTutorialOver;
        account.coin = kFortune;
    });
}

/// A file database, and passwords hashed as in earnest.
class Bench {
public:
    Bench() : m_server(server::Options{.databaseFile = m_folder / "server.db", .seed = 1}) {}

    /// Accounts past the tutorial, with coins to spend; made on a few threads, since each hashes a password.
    void prepare(const std::vector<std::string>& usernames) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> threads;
        for (int i = 0; i < kPreparingThreads; ++i) {
            threads.emplace_back([&] {
                for (size_t n = next++; n < usernames.size(); n = next++) {
                    prepareAccount(service(), usernames[n]);
                }
            });
        }
    }

    int port() const { return m_server.port(); }
    server::Service& service() { return m_server.service(); }

private:
    play::TemporaryFolder m_folder;
    server::GameServer m_server;
};

std::vector<std::string> names(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

/// What one player of the crowd saw.
struct Visit {
    double loginMs = 0;
    std::vector<double> requestMs;
    int errors = 0;
    /// The coins of the latest purchase that was acknowledged.
    std::optional<int> coins;
};

Visit visit(Player& player, std::latch& start, Clock::time_point end, unsigned seed) {
    std::minstd_rand dice(seed);
    std::uniform_int_distribution<int> pause(kShortestPause, kLongestPause);
    Visit visit;
    start.arrive_and_wait();
    const Reply login = player.logIn(kPassword);
    visit.loginMs = login.ms;
    if (!login.succeeded()) return {.errors = 1};
    for (bool buying = true; Clock::now() < end; buying = !buying) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(dice)));
        const Reply reply = buying ? player.buy() : player.look();
        visit.requestMs.push_back(reply.ms);
        visit.errors += !reply.succeeded();
        protodoc::BuyItem_Ack ack;
        if (buying && reply.succeeded() && ack.ParseFromString(reply.body)) visit.coins = ack.coin();
    }
    return visit;
}

}  // namespace

Figures measureLoginLoad() {
    Bench bench;
    const std::vector<std::string> usernames = names("player", kPlayers);
    bench.prepare(usernames);

    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(bench.port(), usernames[i], addressOf(i));
    std::vector<Visit> visits(kPlayers);
    std::latch start(kPlayers);
    const Clock::time_point end = Clock::now() + kLoadTime;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kPlayers; ++i) {
            threads.emplace_back([&, i] { visits[i] = visit(players[i], start, end, i + 1); });
        }
    }

    std::vector<double> logins, requests;
    double errors = 0, wrongBalances = 0;
    for (int i = 0; i < kPlayers; ++i) {
        logins.push_back(visits[i].loginMs);
        requests.insert(requests.end(), visits[i].requestMs.begin(), visits[i].requestMs.end());
        errors += visits[i].errors;
        const int stored = bench.service().account(usernames[i]).coin;
        wrongBalances += visits[i].coins.value_or(kFortune) != stored;
    }
    return {{"load_login_p99_ms", percentile(logins, 0.99)},
            {"load_other_p99_ms", percentile(requests, 0.99)},
            {"load_errors", errors},
            {"load_balances_wrong", wrongBalances}};
}

/// What the guessers heard.
struct Guesses {
    std::atomic<int> checked = 0, refused = 0, unanswered = 0;
};

/// Tries one wrong password after another until `end`.
void guessUntil(Clock::time_point end, Player& guesser, Guesses& tally) {
    for (int guess = 0; Clock::now() < end; ++guess) {
        const Reply reply = guesser.logIn("guess-" + std::to_string(guess));
        if (reply.text.starts_with("Wrong password")) {
            ++tally.checked;
        } else if (reply.text.starts_with("Too many wrong passwords")) {
            ++tally.refused;
        } else {
            ++tally.unanswered;
        }
    }
}

/// Runs `work` again after each pause until `end`.
template <typename Work>
void everyPauseUntil(Clock::time_point end, Work work, Clock::duration pause = kWatchedPause) {
    while (Clock::now() < end) {
        work();
        std::this_thread::sleep_for(pause);
    }
}

Figures measureGuessing() {
    Bench bench;
    const std::vector<std::string> victims = names("victim", kGuessers);
    bench.prepare(victims);
    bench.prepare({"watched"});
    Player watched(bench.port(), "watched");
    if (!watched.logIn(kPassword).succeeded()) throw std::runtime_error("the watched player cannot log in");

    Guesses guesses;
    std::vector<double> requests, feeChecks;
    const Clock::time_point end = Clock::now() + kGuessingTime;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kGuessers; ++i) {
            // Each from an address of its own, as a crowd of strangers would, and each after an account of its own.
            threads.emplace_back([&, i] {
                Player guesser(bench.port(), victims[i], "127.0.1." + std::to_string(i + 1));
                guessUntil(end, guesser, guesses);
            });
        }
        threads.emplace_back([&] {
            bool buying = true;
            everyPauseUntil(end, [&] {
                const Reply reply = buying ? watched.buy() : watched.look();
                if (!reply.succeeded()) throw std::runtime_error("the watched player was refused: " + reply.text);
                requests.push_back(reply.ms);
                buying = !buying;
            });
        });
        threads.emplace_back([&] {
            server::PvpDesk desk(bench.service());
            everyPauseUntil(end,
                            [&] { feeChecks.push_back(millisecondsOf([&] { desk.mayEnter("watched", kHome); })); });
        });
    }
    return {{"flood_other_p50_ms", percentile(requests, 0.5)},    {"flood_other_p99_ms", percentile(requests, 0.99)},
            {"flood_referee_p50_ms", percentile(feeChecks, 0.5)}, {"flood_referee_max_ms", percentile(feeChecks, 1)},
            {"flood_guesses_checked", guesses.checked},           {"flood_guesses_refused", guesses.refused},
            {"flood_guesses_unanswered", guesses.unanswered}};
}

namespace {

constexpr auto kSignUpTime = std::chrono::seconds(20);
constexpr int kSignUpConnections = 16;
constexpr int kFeedbackForEach = 5;
constexpr std::size_t kLongestFeedback = 1000;
constexpr const char* kSignUpAddress = "127.0.3.1";
constexpr double kBytesPerKilobyte = 1024;

constexpr int kStrangerAddresses = 49;
constexpr auto kAttackTime = std::chrono::seconds(30);
constexpr auto kOwnerPause = std::chrono::seconds(1);
constexpr const char* kOwnerHome = "127.0.4.1";
constexpr const char* kOwnerElsewhere = "127.0.4.2";

server::Options onFile(const std::string& file) {
    return {.databaseFile = file, .seed = 1};
}

/// The database and its journal, which holds what is not yet folded into it.
double bytesOf(const std::string& file) {
    const auto size = [](const std::string& path) {
        return std::filesystem::exists(path) ? static_cast<double>(std::filesystem::file_size(path)) : 0.0;
    };
    return size(file) + size(file + "-wal");
}

/// What the new accounts of the flood heard.
struct SignUps {
    std::atomic<int> made = 0, refused = 0, other = 0;
};

/// Makes one account after another from the flood's address, each sending all the feedback that it may.
void signUpUntil(Clock::time_point end, int port, std::atomic<int>& next, SignUps& tally) {
    const std::string feedback(kLongestFeedback, 'x');
    while (Clock::now() < end) {
        Player newcomer(port, "flood" + std::to_string(next++), kSignUpAddress);
        const Reply reply = newcomer.logIn(kPassword);
        if (reply.text == server::kTooManyNewAccounts) {
            ++tally.refused;
        } else if (!reply.succeeded()) {
            ++tally.other;
        } else {
            ++tally.made;
            for (int i = 0; i < kFeedbackForEach; ++i) newcomer.sendFeedback(feedback);
        }
    }
}

/// The share of the owner's logins that got in, once a second from `address`, beside a stranger guessing from many
/// addresses, on a server that was restarted since the owner last entered from its home.
Figures ownerUnderAttack(const std::string& address, const std::string& prefix) {
    const play::TemporaryFolder folder;
    const std::string file = folder / "server.db";
    {
        server::GameServer before(onFile(file));
        prepareAccount(before.service(), "owner");
        if (!Player(before.port(), "owner", kOwnerHome).logIn(kPassword).succeeded()) {
            throw std::runtime_error("the owner cannot log in");
        }
    }
    server::GameServer game(onFile(file));
    Guesses guesses;
    int tries = 0, entered = 0;
    const Clock::time_point end = Clock::now() + kAttackTime;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kStrangerAddresses; ++i) {
            threads.emplace_back([&, i] {
                Player stranger(game.port(), "owner", "127.0.5." + std::to_string(i + 1));
                guessUntil(end, stranger, guesses);
            });
        }
        threads.emplace_back([&] {
            Player owner(game.port(), "owner", address);
            const auto logIn = [&] {
                ++tries;
                entered += owner.logIn(kPassword).succeeded();
            };
            everyPauseUntil(end, logIn, kOwnerPause);
        });
    }
    const double minutes = std::chrono::duration<double>(kAttackTime).count() / 60;
    return {{prefix + "entered_share", static_cast<double>(entered) / std::max(tries, 1)},
            {prefix + "guesses_checked_per_min", guesses.checked / minutes},
            {prefix + "guesses_refused_per_min", guesses.refused / minutes}};
}

}  // namespace

Figures measureSignUpFlood() {
    const play::TemporaryFolder folder;
    const std::string file = folder / "server.db";
    prepareAccount(server::GameServer(onFile(file)).service(), "watched");
    // Closing the server folds its journal into the file, so both readings are of everything kept.
    const double before = bytesOf(file);

    SignUps signUps;
    std::vector<double> requests;
    {
        const server::GameServer game(onFile(file));
        Player watched(game.port(), "watched");
        if (!watched.logIn(kPassword).succeeded()) throw std::runtime_error("the watched player cannot log in");
        std::atomic<int> next = 0;
        const Clock::time_point end = Clock::now() + kSignUpTime;
        std::vector<std::jthread> threads;
        for (int i = 0; i < kSignUpConnections; ++i) {
            threads.emplace_back([&] { signUpUntil(end, game.port(), next, signUps); });
        }
        threads.emplace_back([&] { everyPauseUntil(end, [&] { requests.push_back(watched.look().ms); }); });
    }
    return {{"signup_flood_growth_kb", (bytesOf(file) - before) / kBytesPerKilobyte},
            {"signup_flood_accounts", signUps.made},
            {"signup_flood_refused", signUps.refused},
            {"signup_flood_other_errors", signUps.other},
            {"signup_flood_other_p50_ms", percentile(requests, 0.5)}};
}

Figures measureOwnerUnderGuessing() {
    Figures figures = ownerUnderAttack(kOwnerHome, "owner_home_");
    figures.merge(ownerUnderAttack(kOwnerElsewhere, "owner_elsewhere_"));
    return figures;
}

}  // namespace bench
