#include "server/store/AccountStore.h"

#include <span>

#include "server/store/AccountJson.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

/// The schema, one step for each version. A new database takes every step; one of an older version takes those after
/// its version, in one transaction.
constexpr std::initializer_list<const char*> kSchemaSteps[] = {
    {
        R"(CREATE TABLE accounts (
               username      TEXT PRIMARY KEY,
               password_hash TEXT,
               token_hash    TEXT UNIQUE,
               state         TEXT NOT NULL,
               nickname      TEXT NOT NULL,
               last_login    INTEGER NOT NULL,
               week_score    INTEGER NOT NULL))",
        "CREATE TABLE feedback (username TEXT NOT NULL, time INTEGER NOT NULL, text TEXT NOT NULL)",
        "CREATE TABLE calendar (week INTEGER NOT NULL)",
        "INSERT INTO calendar VALUES (0)",
    },
    {
        // Where and when a player's login made the account; empty for one that a tool made.
        "ALTER TABLE accounts ADD COLUMN made_from TEXT",
        "ALTER TABLE accounts ADD COLUMN made_at INTEGER",
        "CREATE INDEX accounts_by_origin ON accounts (made_from, made_at)",
        R"(CREATE TABLE entrances (
               username TEXT NOT NULL,
               address  TEXT NOT NULL,
               time     INTEGER NOT NULL,
               PRIMARY KEY (username, address)))",
    },
};
constexpr int kSchemaVersion = std::size(kSchemaSteps);

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_database(file) {
    upgradeSchema();
    m_database.execute("PRAGMA journal_mode = WAL");
    m_database.execute("PRAGMA synchronous = FULL");
}

void AccountStore::upgradeSchema() {
    const int version = m_database.number("PRAGMA user_version");
    if (version > kSchemaVersion) {
        m_database.fail("its schema has version " + std::to_string(version) + ", and this server reads version " +
                        std::to_string(kSchemaVersion) + " at most");
    }
    if (version == kSchemaVersion) return;
    Transaction transaction = begin();
    for (const auto& step : std::span(kSchemaSteps).subspan(version)) {
        for (const char* sql : step) m_database.execute(sql);
    }
    m_database.execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    transaction.commit();
}

std::optional<Account> AccountStore::load(const std::string& username) {
    Rows rows = m_database.query("SELECT state FROM accounts WHERE username = ?", {username});
    if (!rows.next()) return std::nullopt;
    std::optional<Account> account = accountFromJson(rows.text(0));
    if (!account) m_database.fail("the account " + username + " is damaged");
    return account;
}

void AccountStore::save(const Account& account) {
    m_database.execute(
        R"(INSERT INTO accounts (username, state, nickname, last_login, week_score) VALUES (?1, ?2, ?3, ?4, ?5)
           ON CONFLICT (username) DO UPDATE SET state = ?2, nickname = ?3, last_login = ?4, week_score = ?5
           WHERE state <> ?2)",
        {account.username, toJson(account), account.nickname, account.lastLoginAt, account.weekBest.score});
}

std::optional<std::string> AccountStore::passwordHash(const std::string& username) {
    const auto hashes = firstColumn("SELECT coalesce(password_hash, '') FROM accounts WHERE username = ?", {username});
    return hashes.empty() ? std::nullopt : std::optional(hashes.front());
}

void AccountStore::setPasswordHash(const std::string& username, const std::string& hash) {
    m_database.execute("UPDATE accounts SET password_hash = ? WHERE username = ?", {hash, username});
}

std::string AccountStore::issueToken(const std::string& username) {
    std::string token = secrets::newToken();
    m_database.execute("UPDATE accounts SET token_hash = ? WHERE username = ?", {secrets::hashToken(token), username});
    return token;
}

std::optional<std::string> AccountStore::holderOfToken(const std::string& token) {
    const auto names = firstColumn("SELECT username FROM accounts WHERE token_hash = ?", {secrets::hashToken(token)});
    return names.empty() ? std::nullopt : std::optional(names.front());
}

std::vector<std::string> AccountStore::allUsernames() {
    return firstColumn("SELECT username FROM accounts ORDER BY username");
}

std::vector<std::string> AccountStore::recentUsernames(int limit) {
    return firstColumn("SELECT username FROM accounts WHERE nickname <> '' ORDER BY last_login DESC, username LIMIT ?",
                       {limit});
}

std::vector<AccountStore::Standing> AccountStore::topOfWeek(int limit) {
    Rows rows = m_database.query(R"(SELECT username, nickname, week_score FROM accounts
                                    WHERE nickname <> '' AND week_score > 0
                                    ORDER BY week_score DESC, username LIMIT ?)",
                                 {limit});
    std::vector<Standing> standings;
    while (rows.next()) standings.push_back({rows.text(0), rows.text(1), rows.number(2)});
    return standings;
}

int AccountStore::rankOfWeek(const Account& account) {
    return 1 + m_database.number(R"(SELECT count(*) FROM accounts WHERE nickname <> '' AND week_score > 0
                                    AND (week_score > ?1 OR (week_score = ?1 AND username < ?2)))",
                                 {account.weekBest.score, account.username});
}

int AccountStore::week() {
    return m_database.number("SELECT week FROM calendar");
}

void AccountStore::setWeek(int week) {
    m_database.execute("UPDATE calendar SET week = ?", {week});
}

void AccountStore::addFeedback(const std::string& username, Time time, const std::string& text) {
    m_database.execute("INSERT INTO feedback VALUES (?, ?, ?)", {username, time, text});
}

void AccountStore::setOrigin(const std::string& username, const std::string& address, Time time) {
    m_database.execute("UPDATE accounts SET made_from = ?, made_at = ? WHERE username = ?", {address, time, username});
}

int AccountStore::accountsMadeFrom(const std::string& address, Time since) {
    return m_database.number("SELECT count(*) FROM accounts WHERE made_from = ? AND made_at >= ?", {address, since});
}

bool AccountStore::hasEntered(const std::string& username, const std::string& address) {
    return m_database.number("SELECT count(*) FROM entrances WHERE username = ? AND address = ?", {username, address}) >
           0;
}

void AccountStore::addEntrance(const std::string& username, const std::string& address, Time time, int kept) {
    // Replacing gives the row a new rowid, so the rowids of an account's rows are in the order of their entrances.
    m_database.execute("INSERT OR REPLACE INTO entrances (username, address, time) VALUES (?, ?, ?)",
                       {username, address, time});
    m_database.execute(R"(DELETE FROM entrances WHERE username = ?1 AND rowid NOT IN
                              (SELECT rowid FROM entrances WHERE username = ?1 ORDER BY rowid DESC LIMIT ?2))",
                       {username, kept});
}

std::vector<std::string> AccountStore::firstColumn(const char* sql, Database::Values values) {
    std::vector<std::string> texts;
    for (Rows rows = m_database.query(sql, values); rows.next();) texts.push_back(rows.text(0));
    return texts;
}

}  // namespace server
