#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/model/Account.h"
#include "server/store/Database.h"

namespace server {

/// The accounts on disk, and the only code that speaks SQL. An account is one row: its state as JSON, its secrets as
/// hashes, and copies of the few members that are searched or sorted by. Faults are thrown as std::runtime_error.
class AccountStore {
public:
    /// One row of the world ranking.
    struct Standing {
        std::string username;
        std::string nickname;
        int score;
    };

    /// The accounts' states that were read and written, and the work of the statements, since the store was opened.
    struct Work {
        Database::Work statements;
        int loads = 0;
        int saves = 0;
        std::int64_t bytesLoaded = 0;
        std::int64_t bytesSaved = 0;
    };

    /// Brings an older database up to this server's schema.
    explicit AccountStore(const std::filesystem::path& file);

    Transaction begin() { return Transaction(m_database); }

    std::optional<Account> load(const std::string& username);
    /// Adds the account when it is new. Nobody can log in to it until it has a password.
    void save(const Account& account);

    /// Nothing when there is no such account, and an empty text when it has no password.
    std::optional<std::string> passwordHash(const std::string& username);
    void setPasswordHash(const std::string& username, const std::string& hash);
    /// The account's earlier token stops working.
    std::string issueToken(const std::string& username);
    std::optional<std::string> holderOfToken(const std::string& token);

    /// Those with a score this week or last week, who are all that a new week changes.
    std::vector<std::string> scorersOfTwoWeeks();
    /// Those whose race is under way.
    std::vector<std::string> racingUsernames();
    /// Players with a nickname, latest login first, as stored when the transaction began.
    std::vector<Standing> recentPlayers(int limit);

    /// This week's scorers, best first; equal scores go by user name.
    std::vector<Standing> topOfWeek(int limit);
    /// From 1, in the same order; after every ranked player for one who has not scored. Its work is bounded by the
    /// levels of a table of counts by score prefix, and by the players with the same score ahead.
    int rankOfWeek(const Account& account);
    /// The week to which the stored scores belong; 0 in a new database.
    int week();
    /// Also forgets the score prefixes that nobody holds.
    void setWeek(int week);

    void addFeedback(const std::string& username, Time time, const std::string& text);

    /// Records the address whose login made the account.
    void setOrigin(const std::string& username, const std::string& address, Time time);
    /// The accounts that logins from the address have made since the time.
    int accountsMadeFrom(const std::string& address, Time since);

    /// Whether the address is among the latest that have entered the account.
    bool hasEntered(const std::string& username, const std::string& address);
    /// Adds the address to those that have entered the account, and keeps only the latest `kept`.
    void addEntrance(const std::string& username, const std::string& address, Time time, int kept);

    Work work() const {
        Work work = m_work;
        work.statements = m_database.work();
        return work;
    }

private:
    /// Creates the schema, or brings an older one up to this server's version.
    void upgradeSchema();
    std::vector<std::string> firstColumn(const char* sql, Database::Values values = {});
    std::vector<Standing> standings(const char* sql, Database::Values values);

    Database m_database;
    Work m_work;
};

}  // namespace server
