// The server as a program, and what it leaves on disk.
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "MyItems_Ack.pb.h"
#include "server/store/AccountJson.h"
#include "server/store/Database.h"
#include "server/store/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

/// A running pomble-server, with both of its output streams on one pipe.
class Program {
public:
    explicit Program(const std::filesystem::path& database, int port = 0) {
        const auto binary = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pomble-server");
        const std::string command = "echo $$; exec '" + binary.string() + "' --pvp-port 0 --port " +
                                    std::to_string(port) + " --db '" + database.string() + "' 2>&1";
        m_output = popen(command.c_str(), "r");
        m_process = std::stoi(readLine());
        firstLine = readLine();
    }
    ~Program() {
        if (m_output) end(SIGKILL);
    }

    int port() const { return std::stoi(firstLine.substr(firstLine.find("127.0.0.1:") + 10)); }

    /// Sends a signal, or none for 0, and returns the wait status. The first line must have been the only one.
    int end(int signal) {
        kill(m_process, signal);
        EXPECT_EQ(readLine(), "");
        return pclose(std::exchange(m_output, nullptr));
    }

    std::string firstLine;

private:
    std::string readLine() {
        char line[1024];
        return std::fgets(line, sizeof line, m_output) ? line : "";
    }

    FILE* m_output;
    pid_t m_process;
};

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ServerProgram, AKillLosesNoAcknowledgedPurchaseAndHalvesNone) {
    const TemporaryFolder folder;
    const auto database = folder / "new folder/server.db";
    constexpr int kFortune = 100'000'000;
    Service({.databaseFile = database}).createAccount("buyer", kPassword, [](Account& a) { a.coin = kFortune; });

    Program killed(database);
    Client me(killed.port());
    me.logIn("buyer");
    std::atomic<int> acknowledged = 0;
    std::thread buying([&] {
        try {
            while (me.typeOf("BuyItem", "itemid: 2") < 1) ++acknowledged;
        } catch (const std::runtime_error&) {  // The server is gone.
        }
    });
    while (acknowledged < 20) std::this_thread::yield();
    killed.end(SIGKILL);
    buying.join();

    Program restarted(database);
    me.port = restarted.port();
    const int bought = me.ask<MyItems_Ack>().myitems(0).num();  // The token has survived too.
    EXPECT_THAT(bought - acknowledged, ::testing::AnyOf(0, 1));
    EXPECT_EQ(me.logIn("buyer").coin(), kFortune - bought * Tables::load(defaultTablesFolder()).items.at(2).amount);
    EXPECT_EQ(restarted.end(SIGTERM), 0);

    const std::string stored = contentsOf(database);
    EXPECT_THAT(stored, HasSubstr("$argon2"));
    EXPECT_THAT(stored, Not(HasSubstr(kPassword)));
    EXPECT_THAT(stored, Not(HasSubstr(me.token)));
}

TEST(ServerProgram, ATakenPortOrABadDatabaseIsOneLineAndAFailure) {
    const TemporaryFolder folder;
    Program running(folder / "first.db");
    std::ofstream(folder / "letter.txt") << "These words are not a database, and must stay as they are.";
    Database(folder / "future.db").execute("CREATE TABLE accounts (x)");
    Database(folder / "future.db").execute("PRAGMA user_version = 9");

    const std::tuple<const char*, int, const char*> cases[] = {
        {"second.db", running.port(), "the port is taken"},
        {"letter.txt", 0, "letter.txt: file is not a database"},
        {"future.db", 0, "schema has version 9"},
        {"letter.txt/below.db", 0, "unable to open"},
    };
    for (const auto& [file, port, complaint] : cases) {
        Program failed(folder / file, port);
        ASSERT_THAT(failed.firstLine, HasSubstr(complaint));
        EXPECT_EQ(WEXITSTATUS(failed.end(0)), 1);
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "first.db").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(contentsOf(folder / "letter.txt"), ::testing::StartsWith("These words"));
    EXPECT_EQ(running.end(SIGINT), 0);
}

/// A database as the server of the first schema version wrote it.
void writeFirstVersion(const std::filesystem::path& file, const Account& account) {
    Database database(file);
    const char* schema[] = {
        R"(CREATE TABLE accounts (username TEXT PRIMARY KEY, password_hash TEXT, token_hash TEXT UNIQUE,
               state TEXT NOT NULL, nickname TEXT NOT NULL, last_login INTEGER NOT NULL, week_score INTEGER NOT NULL))",
        "CREATE TABLE feedback (username TEXT NOT NULL, time INTEGER NOT NULL, text TEXT NOT NULL)",
        "CREATE TABLE calendar (week INTEGER NOT NULL)",
        "INSERT INTO calendar VALUES (0)",
        "PRAGMA user_version = 1",
    };
    for (const char* sql : schema) database.execute(sql);
    database.execute(R"(INSERT INTO accounts (username, password_hash, state, nickname, last_login, week_score)
                        VALUES (?, ?, ?, ?, 0, 0))",
                     {account.username, secrets::hashPassword(kPassword, true), toJson(account), account.nickname});
}

TEST(ServerStore, ADatabaseOfAnOlderSchemaIsUpgradedAndItsAccountsStillLogIn) {
    const TemporaryFolder folder;
    const auto file = folder / "old.db";
    Account veteran;
    veteran.username = "veteran";
    veteran.nickname = "Vet";
    veteran.coin = 1234;
    writeFirstVersion(file, veteran);

    for (int start = 0; start < 2; ++start) {
        GameServer server({.databaseFile = file, .cheapPasswordHashes = true});
        Client client(server.port());
        EXPECT_EQ(client.logIn("veteran").coin(), 1234) << "start " << start;
        client.from = "127.0.0.2";
        EXPECT_EQ(client.logIn("newcomer").coin(), Account().coin) << "a new account, with the new columns";
    }
    EXPECT_EQ(Database(file).number("PRAGMA user_version"), 2);
}

TEST(ServerTables, AFaultIsReportedWithItsPlace) {
    const TemporaryFolder folder;
    std::filesystem::copy(defaultTablesFolder(), folder / "config");
    std::ofstream(folder / "config/PVP_INFO.json") << R"({"value_goldFee": -5})";
    EXPECT_THAT([&] { Tables::load(folder / "config"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("PVP_INFO.json > value_goldFee")));
}

}  // namespace
}  // namespace server::test
