/*
 * Sends a running game server requests from several threads at once and checks results that must
 * hold however the threads interleave. Accounts are set up directly through the server's service,
 * while logins and purchases go over real HTTP connections as protobuf messages. The first two
 * tests join their threads and then compare totals; the third uses a fake clock and a hook before
 * password hashing to force one particular order.
 */
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <semaphore>
#include <thread>

#include "BuyItem_Ack.pb.h"
#include "BuyItem_Req.pb.h"
#include "PlayerExit_Ack.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/model/Tables.h"

namespace {

// Opens a new connection for each call, so calls from different threads share no client. `from` is
// the local address the connection is made from, which lets one machine pose as several. A missing
// or unparsable reply fails the test but does not stop the calling thread.
template <class Ack>
Ack post(int port, const std::string& key, const google::protobuf::Message& request,
         const std::string& from = "127.0.0.1") {
    httplib::Client http("127.0.0.1", port);
    http.set_interface(from);
    http.set_read_timeout(60);
    const httplib::Result result = http.Post("/" + key, request.SerializeAsString(), "");
    Ack ack;
    EXPECT_TRUE(result && ack.ParseFromString(result->body));
    return ack;
}

TEST(GameServerThreads, RequestsSideBySideSpendEachCoinOnce) {
    // Four threads with 10 tries each make 40 purchases, and the coins pay for 25, so 15 must be
    // refused and nothing be left over.
    constexpr int kAffordable = 25;
    constexpr int kThreads = 4;
    constexpr int kTriesEach = 10;
    const int price = server::Tables::load(server::defaultTablesFolder()).items.at(server::item::kShield).amount;
    server::GameServer gameServer({.cheapPasswordHashes = true});
    gameServer.service().createAccount("busy", "secret-1", [&](server::Account& a) { a.coin = kAffordable * price; });

    protodoc::UserLogin_Req login;
    login.set_username("busy");
    login.set_password("secret-1");
    protodoc::BuyItem_Req buy;
    buy.set_token(post<protodoc::UserLogin_Ack>(gameServer.port(), "UserLogin", login).token());
    buy.set_itemid(server::item::kShield);

    std::atomic<int> granted = 0;
    std::vector<std::jthread> buyers;
    for (int i = 0; i < kThreads; ++i) {
        buyers.emplace_back([&, buy] {
            for (int attempt = 0; attempt < kTriesEach; ++attempt) {
                if (post<protodoc::BuyItem_Ack>(gameServer.port(), "BuyItem", buy).msgtype() < 1) ++granted;
                // Edits the same account between purchases. If a purchase and an edit overwrote
                // each other's result, friendship would end below 40 or the coins would not come
                // out at 0.
                gameServer.service().editAccount("busy", [](server::Account& a) { ++a.friendship; });
            }
        });
    }
    // Destroying a jthread joins it, so the numbers read below are final.
    buyers.clear();

    const server::Account account = gameServer.service().account("busy");
    EXPECT_EQ(granted, kAffordable);
    EXPECT_EQ(account.items.at(server::item::kShield), kAffordable);
    EXPECT_EQ(account.coin, 0);
    EXPECT_EQ(account.friendship, kThreads * kTriesEach);
}

TEST(GameServerThreads, LoginsSideBySideMakeOneAccountAndTurnEveryGuessAway) {
    constexpr int kThreads = 4;
    constexpr int kTriesEach = 5;
    server::GameServer gameServer({.cheapPasswordHashes = true});
    gameServer.service().createAccount("owner", "secret-1");

    std::atomic<int> admitted = 0, guessed = 0;
    std::vector<std::jthread> players;
    // Of the 8 threads, those with an odd number guess at "owner" and the others log in as
    // "newcomer", which nobody has created. Each side makes 4 * 5 = 20 attempts.
    for (int i = 0; i < 2 * kThreads; ++i) {
        const bool guessing = i % 2 == 1;
        players.emplace_back([&, guessing] {
            protodoc::UserLogin_Req login;
            login.set_username(guessing ? "owner" : "newcomer");
            login.set_password(guessing ? "guess-1" : "secret-1");
            for (int attempt = 0; attempt < kTriesEach; ++attempt) {
                const std::string from = guessing ? "127.0.0.2" : "127.0.0.1";  // The guesses close their address.
                const int type = post<protodoc::UserLogin_Ack>(gameServer.port(), "UserLogin", login, from).msgtype();
                ++(type < 1 ? admitted : guessed);
            }
        });
    }
    players.clear();

    EXPECT_EQ(admitted, kThreads * kTriesEach) << "every first login under the new name, and each after it";
    EXPECT_EQ(guessed, kThreads * kTriesEach);
    // Had two racing first logins each made an account, one would have replaced the other and its
    // logins would be missing from the 20.
    EXPECT_EQ(gameServer.service().account("newcomer").loginCount, kThreads * kTriesEach);
}

TEST(GameServerThreads, OfTheGuessersWhoArriveTogetherWhenAnAccountOpensOnlyTheFirstIsChecked) {
    constexpr int kGuessers = 8;
    constexpr auto kPatience = std::chrono::seconds(5);
    const std::string wrong = "Wrong password for that name";
    std::atomic<std::int64_t> now = 1'000'000;
    std::atomic<bool> holding = false;
    std::binary_semaphore reached{0}, opened{0};
    // The exchange lets a single caller take the hold, however many arrive together; calls made
    // while `holding` is false pass straight through. `reached` tells the test that the caller is
    // inside, `opened` lets it go on. The wait is limited, so a failing test still ends.
    const auto holdTheFirst = [&] {
        if (!holding.exchange(false)) return;
        reached.release();
        EXPECT_TRUE(opened.try_acquire_for(kPatience));
    };
    server::GameServer gameServer(
        {.clock = [&] { return now.load(); }, .cheapPasswordHashes = true, .beforeHashing = holdTheFirst});
    gameServer.service().createAccount("owner", "secret-1");
    const auto guess = [&](const std::string& from) {
        protodoc::UserLogin_Req login;
        login.set_username("owner");
        login.set_password("guess-1");
        return post<protodoc::PlayerExit_Ack>(gameServer.port(), "UserLogin", login, from).msginfo();
    };
    // These guesses share one address. The later ones come from fresh addresses, so what turns
    // them away is the state of the account and not that of their address.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(guess("127.0.0.2"), wrong);
    now += 1;  // The account's first closing has run out.

    holding = true;
    // Stays inside the server, before its password is hashed, until `opened` is released. The
    // thread is joined at the end of the test, before the server and the semaphores it uses are
    // destroyed.
    std::jthread first([&] { EXPECT_EQ(guess("127.0.1.1"), wrong); });
    ASSERT_TRUE(reached.try_acquire_for(kPatience));
    std::vector<std::string> others(kGuessers);
    {
        // The end of this block joins the guessers while the first guess is still held. Their
        // refusals therefore have to be decided without waiting for its outcome. Each thread
        // writes to its own element of `others`, so no lock is needed.
        std::vector<std::jthread> guessers;
        for (int i = 0; i < kGuessers; ++i) {
            guessers.emplace_back([&, i] { others[i] = guess("127.0.2." + std::to_string(i + 1)); });
        }
    }
    opened.release();
    for (const std::string& refusal : others) EXPECT_TRUE(refusal.starts_with("Too many wrong passwords")) << refusal;
}

}  // namespace
