// What a request costs the server must not grow with the number of accounts. The work is counted, not timed: the
// statements' steps as SQLite counts them, and the account states read and written.

#include "WorldRanklist_Ack.pb.h"
#include "server/rules/ComputerPlayers.h"
#include "server/rules/World.h"
#include "server/store/AccountJson.h"
#include "server/store/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using Cost = ServerTest;
using Work = AccountStore::Work;

/// Enough players to fill the world ranking and the players nearby, so that more can only add work that grows.
constexpr int kFullLists = 120;
constexpr int kCrowd = kFullLists + 300;
constexpr int kMyScore = 2'000'000;
constexpr int kLowestCrowdScore = 100;

/// The part of the work that a test compares.
auto counted(const Work& work) {
    return std::tuple(work.statements.steps, work.statements.scanSteps, work.loads, work.saves, work.bytesLoaded,
                      work.bytesSaved);
}

Work operator-(const Work& after, const Work& before) {
    return {
        {after.statements.steps - before.statements.steps, after.statements.scanSteps - before.statements.scanSteps},
        after.loads - before.loads,
        after.saves - before.saves,
        after.bytesLoaded - before.bytesLoaded,
        after.bytesSaved - before.bytesSaved};
}

class Crowded : public Cost {
protected:
    Work storeWork() {
        Work work;
        service().transact([&](World& world) { work = world.store.work(); });
        return work;
    }

    template <class Request>
    Work workOf(Request request) {
        const Work before = storeWork();
        request();
        return storeWork() - before;
    }

    /// Players with a nickname who scored less this week than the one who asks at the top, `spacing` apart.
    void addPlayers(int count, const std::string& stem = "crowd", int spacing = 1) {
        for (int i = 0; i < count; ++i) {
            service().createAccount(stem + std::to_string(i), kPassword, [&](Account& account) {
                account.nickname = "N" + std::to_string(i % 100);
                account.weekBest.score = kLowestCrowdScore + i * spacing;
            });
        }
    }

    /// Players who have never played, as most accounts of a large server are.
    void addIdlePlayers(int count) {
        for (int i = 0; i < count; ++i) service().createAccount("idle" + std::to_string(i), kPassword);
    }
};

struct Request {
    const char* key;
    const char* fields;
};

constexpr Request kEverydayRequests[] = {
    {"WorldRanklist", "wrtime: 0 ranktype: 1"},
    {"NearPlayer", "lng: 0 lat: 0"},
    {"FriendRanklist", ""},
    {"FriendHelp", ""},
    {"LastRanklist", ""},
    {"FriendSearch", "otherusername: 'vqk'"},
    {"PlayerInfo", "username: 'crowd2'"},
    {"SendPower", "othusername: 'crowd1'"},
};

TEST_F(Crowded, EverydayRequestsAndLoginsDoAsMuchWorkAmongManyAccountsAsAmongFew) {
    const auto costs = [&](int players) {
        start();
        addPlayers(players);
        Client me = player("myself", [](Account& account) { account.weekBest.score = kMyScore; });
        for (int i = 0; i < 5; ++i) service().makeFriends("myself", "crowd" + std::to_string(i));
        std::vector<std::tuple<std::string, decltype(counted(Work()))>> costs;
        for (const auto& [key, fields] : kEverydayRequests) {
            const Work work = workOf([&] { EXPECT_LT(me.typeOf(key, fields), 1) << key; });
            costs.emplace_back(key, counted(work));
        }
        costs.emplace_back("first login", counted(workOf([&] { Client(server->port()).logIn("newcomer"); })));
        costs.emplace_back("login", counted(workOf([&] { me.logIn("myself"); })));
        return costs;
    };
    const auto few = costs(kFullLists);
    EXPECT_EQ(costs(kCrowd), few);
}

/// However many players are ahead, a place is added up from as many counts. The larger crowd holds the same scores as
/// the smaller one, each held by more players, and none the asker's, so that no tie adds work.
TEST_F(Crowded, AWorldRankingAmidOrBelowACrowdDoesAsMuchWorkAsAmidOrBelowAFew) {
    constexpr int kSpacing = 2;
    constexpr int kMoreRounds = 4;
    struct Place {
        const char* name;
        int score;
        int playersAheadInARound;
    };
    constexpr Place kPlaces[] = {
        {"amid", kLowestCrowdScore + kFullLists / 2 * kSpacing + 1, kFullLists / 2 - 1},
        {"below", 1, kFullLists},
    };
    for (const auto& [name, score, ahead] : kPlaces) {
        const auto work = [&](int rounds) {
            start();
            for (int round = 0; round < rounds; ++round) {
                addPlayers(kFullLists, "round" + std::to_string(round) + "_", kSpacing);
            }
            Client me = player("myself", [&](Account& account) { account.weekBest.score = score; });
            WorldRanklist_Ack ack;
            const Work work = workOf([&] { ack = me.ask<WorldRanklist_Ack>(kEverydayRequests[0].fields); });
            return std::pair(ack.myrank(), counted(work));
        };
        const auto [fewRank, fewWork] = work(1);
        const auto [manyRank, manyWork] = work(kMoreRounds);
        EXPECT_EQ(manyRank - fewRank, (kMoreRounds - 1) * ahead) << name << ": each player ahead counts";
        EXPECT_EQ(manyWork, fewWork) << name;
    }
}

TEST_F(Crowded, AWeekTurnAndAStartWalkOnlyTheAccountsThatNeedIt) {
    const TemporaryFolder folder;
    const auto loads = [&](int idle) {
        start(folder / (std::to_string(idle) + ".db"));
        addPlayers(3, "scorer");
        service().editAccount("scorer0", [](Account& account) { account.race = RaceEntry{{asset::kCoin, 100}, ""}; });
        addIdlePlayers(idle);
        const Work weekTurn = workOf([&] {
            now += kWeek;
            service().account("scorer0");
        });
        EXPECT_GE(weekTurn.loads, 3 + std::ssize(computerUsernames())) << "the scorers and the computers are closed";
        start(folder / (std::to_string(idle) + ".db"));
        const int atStart = storeWork().loads;
        EXPECT_FALSE(service().account("scorer0").race) << "the race that was under way is cancelled";
        return std::pair(weekTurn.loads, atStart);
    };
    EXPECT_EQ(loads(300), loads(0));
}

TEST_F(Crowded, ANewAccountLeavesTheCoachAsItWas) {
    const auto coach = [&] { return toJson(service().account(kCoachName)); };
    const std::string before = coach();
    for (int i = 0; i < 10; ++i) {
        Client newcomer(server->port());
        newcomer.from = "127.0.3." + std::to_string(i + 1);
        newcomer.logIn("newcomer" + std::to_string(i));
    }
    EXPECT_EQ(coach(), before);
    EXPECT_TRUE(service().account("newcomer0").friends.contains(kCoachName));
}

/// The schema as the first server wrote it, with a player, her friend the coach, a race under way, and others who
/// scored this week: one ahead of her, one without a nickname, and one with her score and a later name.
void writeFirstVersion(const std::filesystem::path& file, Time now) {
    Database old(file);
    for (const char* sql : {
             R"(CREATE TABLE accounts (username TEXT PRIMARY KEY, password_hash TEXT, token_hash TEXT UNIQUE,
                    state TEXT NOT NULL, nickname TEXT NOT NULL, last_login INTEGER NOT NULL,
                    week_score INTEGER NOT NULL))",
             "CREATE TABLE feedback (username TEXT NOT NULL, time INTEGER NOT NULL, text TEXT NOT NULL)",
             "CREATE TABLE calendar (week INTEGER NOT NULL)",
             "PRAGMA user_version = 1",
         }) {
        old.execute(sql);
    }
    old.execute("INSERT INTO calendar VALUES (?)", {weekOf(now)});
    Account ann{.username = "ann", .nickname = "Ann", .lastLoginAt = now, .weekBest = {600}, .lastWeekScore = 500};
    ann.friends = {kCoachName};
    ann.race = RaceEntry{{asset::kCoin, 100}, "127.0.0.1"};
    Account coach{.username = kCoachName, .nickname = "Coach Pip", .isComputer = true};
    coach.friends = {"ann", "bob"};
    const auto insert = "INSERT INTO accounts VALUES (?, ?, NULL, ?, ?, ?, ?)";
    old.execute(insert, {"ann", secrets::hashPassword(kPassword, true), toJson(ann), "Ann", now, 600});
    old.execute(insert, {kCoachName, "", toJson(coach), "Coach Pip", 0, 0});
    for (const auto& [username, nickname, score] :
         {std::tuple("cy", "Cy", 900), std::tuple("dee", "", 950), std::tuple("eve", "Eve", 600)}) {
        const Account scorer{.username = username, .nickname = nickname, .weekBest = {score}};
        old.execute(insert, {username, "", toJson(scorer), nickname, now, score});
    }
}

TEST_F(Cost, ADatabaseOfTheFirstVersionIsUpgradedAndItsPlayersLogIn) {
    const TemporaryFolder folder;
    writeFirstVersion(folder / "old.db", now);
    start(folder / "old.db");
    Client ann(server->port());
    EXPECT_EQ(ann.logIn("ann").nickname(), "Ann");
    EXPECT_TRUE(service().account(kCoachName).friends.empty()) << "a computer player's list of friends is emptied";
    EXPECT_TRUE(service().account("ann").friends.contains(kCoachName));
    EXPECT_FALSE(service().account("ann").race) << "the race under way at the upgrade is cancelled";
    Client newcomer(server->port());
    newcomer.from = "127.0.0.2";
    EXPECT_EQ(newcomer.logIn("newcomer").coin(), Account().coin) << "a new account, with the new columns";
    EXPECT_EQ(Database(folder / "old.db").number("PRAGMA user_version"), 4) << "the latest version";
    const auto worldRank = [&] { return ann.ask<WorldRanklist_Ack>(kEverydayRequests[0].fields).myrank(); };
    EXPECT_EQ(worldRank(), 2) << "after the one with a higher score, before the one with a later name";
    service().editAccount("eve", [](Account& account) { account.weekBest.score = 1000; });
    EXPECT_EQ(worldRank(), 3) << "a score after the upgrade counts too";

    now += kWeek;
    EXPECT_EQ(service().account("ann").lastWeekScore, 600) << "her score of this week becomes last week's";
    start(folder / "old.db");
    EXPECT_EQ(Client(server->port()).logIn("ann").username(), "ann");
}

}  // namespace
}  // namespace server::test
