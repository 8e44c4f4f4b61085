// Logging in among strangers: a password that everybody knows, a guesser, and the slow hash.
#include <semaphore>
#include <thread>

#include "BuildSettings.h"
#include "MyItems_Ack.pb.h"
#include "PlayerExit_Ack.pb.h"
#include "server/LoginThrottle.h"
#include "server/PvpDesk.h"
#include "server/rules/World.h"
#include "server/store/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using ::testing::ElementsAre;

constexpr auto kPatience = std::chrono::seconds(5);
constexpr const char* kWrongPassword = "Wrong password for that name";
constexpr const char* kClosedForASecond = "Too many wrong passwords: try again in 1 s";
constexpr const char* kTooManyAccounts = "Too many new accounts from here: try again later";

class Logins : public ServerTest {
protected:
    /// The refusal's text, or "" when the login went through.
public:
    static std::string tryLogInAs(Client& client, const std::string& username) {
        return tryLogIn(client, username, kPassword);
    }

protected:
    static std::string tryLogIn(Client& client, const std::string& username, const std::string& password) {
        PlayerExit_Ack head;
        const std::string fields = "username: '" + username + "' password: '" + password + "'";
        head.ParseFromString(client.post("UserLogin", client.encode("UserLogin", fields)));
        return head.msgtype() < 1 ? "" : head.msginfo();
    }

    Client from(const std::string& address) {
        Client client(server->port());
        client.from = address;
        return client;
    }

    /// Guesses wrong until the account is closed to strangers.
    void closeToStrangers(const std::string& username, const std::string& address) {
        Client guesser = from(address);
        for (int guess = 0; guess < 5; ++guess) ASSERT_EQ(tryLogIn(guesser, username, "guess-1"), kWrongPassword);
        ASSERT_EQ(tryLogIn(guesser, username, "guess-1"), kClosedForASecond);
    }

    bool exists(const std::string& username) {
        bool found = false;
        service().transact([&](World& world) { found = world.find(username) != nullptr; });
        return found;
    }
};

/// Makes new accounts from one address until it is refused, and gives how many it made.
int newAccountsUntilRefused(Client& client, const std::string& stem) {
    constexpr int kMostTries = 20;
    for (int made = 0; made < kMostTries; ++made) {
        if (const std::string refusal = Logins::tryLogInAs(client, stem + std::to_string(made)); !refusal.empty()) {
            EXPECT_EQ(refusal, kTooManyAccounts);
            return made;
        }
    }
    return kMostTries;
}

TEST_F(Logins, ANewAccountNeedsAPasswordOfItsOwnAndAnOldOneKeepsIts) {
    Client newcomer(server->port());
    EXPECT_EQ(tryLogIn(newcomer, "newcomer", settings::kDefaultPassword), "A new account needs a password of your own");
    EXPECT_THROW(service().account("newcomer"), std::runtime_error);
    EXPECT_EQ(tryLogIn(newcomer, "newcomer", kPassword), "");
    EXPECT_EQ(tryLogIn(newcomer, "newcomer", settings::kDefaultPassword), kWrongPassword);

    service().createAccount("veteran", kPassword);
    const auto storedHash = [this] {
        std::string hash;
        service().transact([&](World& world) { hash = world.store.passwordHash("veteran").value(); });
        return hash;
    };
    const std::string oldHash = secrets::hashPassword(settings::kDefaultPassword, false);
    service().transact([&](World& world) { world.store.setPasswordHash("veteran", oldHash); });
    Client veteran(server->port());
    EXPECT_EQ(tryLogIn(veteran, "veteran", settings::kDefaultPassword), "") << "made before the rule";
    EXPECT_NE(storedHash(), oldHash) << "hashed anew, with the effort that the server uses now";
    EXPECT_FALSE(secrets::needsRehash(storedHash(), true));
    EXPECT_EQ(tryLogIn(veteran, "veteran", settings::kDefaultPassword), "");
}

TEST_F(Logins, WrongPasswordsCloseTheAccountAndTheAddressForLongerEachTimeButNotForTheOwner) {
    std::atomic<int> hashes = 0;
    start(":memory:", [&] { ++hashes; });
    Client owner = player("owner");
    Client guesser = from("127.0.0.2");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(tryLogIn(guesser, "owner", "guess-1"), kWrongPassword);

    const int checked = hashes;
    const std::string closed = "Too many wrong passwords: try again in 1 s";
    EXPECT_EQ(tryLogIn(guesser, "owner", kPassword), closed);
    EXPECT_EQ(tryLogIn(guesser, "someone-new", kPassword), closed) << "the address is closed";
    Client stranger = from("127.0.0.3");
    EXPECT_EQ(tryLogIn(stranger, "owner", kPassword), closed) << "so is the account";
    EXPECT_EQ(hashes, checked) << "a closed login is refused unchecked";
    EXPECT_EQ(tryLogIn(owner, "owner", kPassword), "") << "the owner's address is spared the account's closing";

    std::vector<Time> waits;
    for (Time wait = 1; waits.size() < 7; waits.push_back(wait)) {
        now += wait;
        EXPECT_EQ(tryLogIn(guesser, "owner", "guess-2"), kWrongPassword);
        wait = -1;
        std::sscanf(tryLogIn(guesser, "owner", kPassword).c_str(), "Too many wrong passwords: try again in %ld s",
                    &wait);
    }
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 60, 60));

    now += 15 * 60;
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(tryLogIn(guesser, "owner", "guess-3"), kWrongPassword);
}

TEST_F(Logins, NewAccountsAreBoundedForEachAddressOverWindowsThatSlideAndSurviveARestart) {
    const TemporaryFolder folder;
    std::atomic<int> hashes = 0;
    start(folder / "server.db", [&] { ++hashes; });
    Client family = from("127.0.0.5");
    EXPECT_EQ(newAccountsUntilRefused(family, "morning"), 5) << "an hour's share";
    EXPECT_FALSE(exists("morning5")) << "the refused account is not made";
    EXPECT_EQ(hashes, 5) << "a refused new account costs no hash";
    EXPECT_EQ(tryLogInAs(family, "morning0"), "") << "an account that is made still logs in";
    Client neighbour = from("127.0.0.6");
    EXPECT_EQ(tryLogInAs(neighbour, "neighbour"), "") << "another address has a share of its own";

    start(folder / "server.db");
    family.port = server->port();
    EXPECT_EQ(tryLogInAs(family, "again"), kTooManyAccounts) << "a restart forgets nothing";
    now += kHour - 1;
    EXPECT_EQ(tryLogInAs(family, "again"), kTooManyAccounts);
    now += 1;
    EXPECT_EQ(newAccountsUntilRefused(family, "noon"), 5) << "the hour has slid past the morning";
    now += kHour;
    EXPECT_EQ(newAccountsUntilRefused(family, "evening"), 2) << "the day's share is 12";
    now += 22 * kHour;
    EXPECT_EQ(newAccountsUntilRefused(family, "tomorrow"), 5) << "the morning's have left the day";
}

TEST_F(Logins, TheOwnersAddressesAreSparedAfterARestartAndItsLoginsDoNotReopenTheAccount) {
    const TemporaryFolder folder;
    start(folder / "server.db");
    player("owner");
    const std::string addresses[] = {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14"};
    for (const std::string& address : addresses) {
        Client device = from(address);
        ASSERT_EQ(tryLogInAs(device, "owner"), "");
    }

    start(folder / "server.db");
    closeToStrangers("owner", "127.0.0.2");
    Client stranger = from("127.0.0.3");
    for (const std::string& address : addresses) {
        Client device = from(address);
        EXPECT_EQ(tryLogInAs(device, "owner"), "") << address << " has entered before the restart";
        EXPECT_EQ(tryLogIn(stranger, "owner", "guess-2"), kClosedForASecond) << "the owner's login keeps it closed";
    }
    Client oldest = from("127.0.0.1");
    EXPECT_EQ(tryLogInAs(oldest, "owner"), kClosedForASecond) << "only the latest four are spared";
}

/// Holds the first password hash that comes, and lets the others through.
struct HashGate {
    void pass() {
        if (!closed.exchange(false)) return;
        reached.release();
        heldTooLong = !opened.try_acquire_for(kPatience);
    }

    std::atomic<bool> closed = false;
    std::binary_semaphore reached{0};
    std::binary_semaphore opened{0};
    std::atomic<bool> heldTooLong = false;
};

TEST_F(Logins, NobodyWaitsForAPasswordToBeHashed) {
    HashGate gate;
    start(":memory:", [&] { gate.pass(); });
    Client other = player("other");
    player("owner");

    gate.closed = true;
    std::thread guess([this] {
        Client guesser(server->port());
        EXPECT_EQ(tryLogIn(guesser, "owner", "guess-1"), kWrongPassword);
    });
    ASSERT_TRUE(gate.reached.try_acquire_for(kPatience));
    other.ask<MyItems_Ack>();
    EXPECT_FALSE(PvpDesk(service()).mayEnter("other", "127.0.0.1")) << "the referee's question is answered";
    gate.opened.release();
    guess.join();
    EXPECT_FALSE(gate.heldTooLong) << "the others waited for the hash";
}

TEST_F(Logins, TheLoserOfARaceForANewNameIsCheckedAgainstTheWinnersPassword) {
    HashGate gate;
    start(":memory:", [&] { gate.pass(); });
    gate.closed = true;
    std::thread slower([this] {
        Client first(server->port());
        EXPECT_EQ(tryLogIn(first, "twin", "first-1"), kWrongPassword);
    });
    ASSERT_TRUE(gate.reached.try_acquire_for(kPatience));
    Client second(server->port());
    EXPECT_EQ(tryLogIn(second, "twin", "second-1"), "");
    gate.opened.release();
    slower.join();
    EXPECT_EQ(tryLogIn(second, "twin", "second-1"), "");
}

constexpr Time kMoment = 1'000'000;

/// How many of the logins from one address, all let through before any ends, are refused.
int refusedSideBySide(LoginThrottle& throttle, const std::string& address, int logins) {
    std::vector<LoginThrottle::Try> open;
    int refused = 0;
    for (int i = 0; i < logins; ++i) {
        try {
            open.push_back(throttle.admit("player" + std::to_string(i), address, true, kMoment));
        } catch (const Refusal&) {
            ++refused;
        }
    }
    return refused;
}

TEST(LoginThrottleTries, LoginsSideBySideCloseOnlyAnAddressThatHasGuessedWrong) {
    LoginThrottle throttle;
    EXPECT_EQ(refusedSideBySide(throttle, "127.0.0.1", 8), 0) << "a family's devices at once";
    EXPECT_EQ(refusedSideBySide(throttle, "127.0.0.1", 8), 0) << "their counts were taken back";
    throttle.admit("player0", "127.0.0.2", true, kMoment).failed();
    EXPECT_EQ(refusedSideBySide(throttle, "127.0.0.2", 8), 4) << "the fifth wrong password would close it";
}

}  // namespace
}  // namespace server::test
