#include "server/Service.h"

#include <algorithm>
#include <cstdio>
#include <semaphore>
#include <thread>

#include "server/LoginThrottle.h"
#include "server/model/Tables.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/Friends.h"
#include "server/rules/Login.h"
#include "server/rules/Mail.h"
#include "server/rules/NewAccounts.h"
#include "server/rules/Races.h"
#include "server/rules/Ranks.h"
#include "server/rules/Router.h"
#include "server/rules/World.h"
#include "server/store/AccountStore.h"

namespace server {
namespace {

/// A login may find, once its password is hashed, that another has just made the account or hashed its password anew.
/// Its second check is then against a hash of the server's own effort, which no login changes.
constexpr int kMostPasswordChecks = 2;

/// Hashes are bound by the speed of memory: more than a few at once hardly speed up a crowd's logins, and slow down
/// every other thread of the server, as each maps and unmaps its memory.
std::ptrdiff_t mostHashesAtOnce() {
    constexpr unsigned kCoresForEach = 4;
    constexpr unsigned kMost = 4;
    return std::clamp(std::thread::hardware_concurrency() / kCoresForEach, 1U, kMost);
}

}  // namespace

struct Service::State {
    explicit State(const Options& options)
        : tables(Tables::load(options.tablesFolder)),
          store(options.databaseFile),
          chance(options.seed.value_or(std::random_device()())),
          clock(options.clock),
          cheapPasswordHashes(options.cheapPasswordHashes),
          beforeHashing(options.beforeHashing) {}

    void transact(Time now, const std::function<void(World&)>& work) {
        Transaction transaction = store.begin();
        World world(store, tables, chance, now);
        work(world);
        world.save();
        transaction.commit();
    }

    const Tables tables;
    const Router router;
    AccountStore store;
    Chance chance;
    std::function<Time()> clock;
    const bool cheapPasswordHashes;
    const std::function<void()> beforeHashing;
    std::counting_semaphore<> roomForHashes{mostHashesAtOnce()};
    LoginThrottle throttle;
};

Service::Service(const Options& options) : m_state(std::make_unique<State>(options)) {
    m_state->transact(m_state->clock(), [](World& world) {
        addMissingComputerPlayers(world);
        cancelAllRaces(world);
    });
}

Service::~Service() = default;

void Service::transact(const std::function<void(World&)>& work) {
    const std::lock_guard lock(m_mutex);
    const Time now = m_state->clock();
    // A transaction of its own, so that the new week stands even if the work is refused.
    if (m_state->store.week() < weekOf(now)) m_state->transact(now, beginWeek);
    m_state->transact(now, work);
}

std::string Service::answer(std::string_view key, std::string_view body, const std::string& peer) {
    try {
        require(body.size() <= kMaxRequestBytes, "That request is too long");
        if (key == kLoginKey) return logIn(body, peer);
        std::string reply;
        transact([&](World& world) { reply = m_state->router.answer(world, key, body, peer); });
        return reply;
    } catch (const Refusal& refusal) {
        return Router::encode(refusal);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "pomble-server: %s\n", fault.what());
        return Router::encode(Refusal(kFaultText));
    }
}

template <class Hash>
auto Service::hashing(Hash hash) {
    m_state->roomForHashes.acquire();
    const struct Leave {
        std::counting_semaphore<>& room;
        ~Leave() { room.release(); }
    } leave{m_state->roomForHashes};
    if (m_state->beforeHashing) m_state->beforeHashing();
    return hash();
}

/// The slow hash runs between two transactions, so that nobody waits for it; the second takes only a password that
/// matched the account as it still is.
std::string Service::logIn(std::string_view body, const std::string& peer) {
    const Credentials credentials = readCredentials(body);
    LoginThrottle::Try attempt = admit(credentials, peer);
    for (int checks = 1;; ++checks) {
        const PasswordCheck check = passwordCheck(credentials, peer, attempt);
        try {
            std::string reply;
            transact([&](World& world) {
                world.checkedPassword = &check;
                reply = m_state->router.answer(world, kLoginKey, body, peer);
            });
            return reply;
        } catch (const PasswordCheck::Outdated&) {
            if (checks == kMostPasswordChecks) throw;
        }
    }
}

/// Both refusals come before the slow hash, so that a flood of them costs no hashing.
LoginThrottle::Try Service::admit(const Credentials& credentials, const std::string& peer) {
    bool entered = false;
    transact([&](World& world) {
        if (!world.store.passwordHash(credentials.username)) requireRoomForNewAccount(world.store, peer, world.now);
        entered = world.store.hasEntered(credentials.username, peer);
    });
    return m_state->throttle.admit(credentials.username, peer, entered, m_state->clock());
}

PasswordCheck Service::passwordCheck(const Credentials& credentials, const std::string& peer,
                                     LoginThrottle::Try& attempt) {
    std::optional<std::string> storedHash;
    transact([&](World& world) { storedHash = world.store.passwordHash(credentials.username); });
    try {
        PasswordCheck check =
            hashing([&] { return checkPassword(credentials, storedHash, m_state->cheapPasswordHashes); });
        check.address = peer;
        return check;
    } catch (const WrongPassword&) {
        attempt.failed();
        throw;
    }
}

void Service::createAccount(const std::string& username, const std::string& password, const Edit& prepare) {
    const PasswordCheck check = hashing([&] {
        return checkPassword({username, password}, std::nullopt, m_state->cheapPasswordHashes);
    });
    transact([&](World& world) {
        Account& account = registerAccount(world, check);
        if (prepare) prepare(account);
    });
}

void Service::editAccount(const std::string& username, const Edit& edit) {
    transact([&](World& world) { edit(world.account(username)); });
}

Account Service::account(const std::string& username) {
    Account copy;
    editAccount(username, [&](Account& account) { copy = account; });
    return copy;
}

void Service::sendMail(const std::string& username, const std::string& text, Reward gift, const std::string& sender) {
    transact([&](World& world) { deliverMail(world, world.account(username), text, gift, sender); });
}

void Service::makeFriends(const std::string& username, const std::string& other) {
    transact([&](World& world) { befriend(world.account(username), world.account(other)); });
}

}  // namespace server
