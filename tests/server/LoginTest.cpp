// Logging in among strangers: a password that everybody knows, a guesser, and the slow hash.
#include <semaphore>
#include <thread>

#include "BuildSettings.h"
#include "MyItems_Ack.pb.h"
#include "PlayerExit_Ack.pb.h"
#include "server/PvpDesk.h"
#include "server/rules/World.h"
#include "server/store/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using ::testing::ElementsAre;

constexpr auto kPatience = std::chrono::seconds(5);
constexpr const char* kWrongPassword = "Wrong password for that name";

class Logins : public ServerTest {
protected:
    /// The refusal's text, or "" when the login went through.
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
};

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

}  // namespace
}  // namespace server::test
