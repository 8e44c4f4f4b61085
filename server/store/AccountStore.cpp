#include "server/store/AccountStore.h"

#include "server/store/AccountJson.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr int kSchemaVersion = 1;

constexpr const char* kSchema[] = {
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
    "PRAGMA user_version = 1",
};

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_database(file) {
    if (m_database.number("SELECT count(*) FROM sqlite_schema") == 0) createSchema();
    if (const int version = m_database.number("PRAGMA user_version"); version != kSchemaVersion) {
        m_database.fail("its schema has version " + std::to_string(version) + ", and this server reads version " +
                        std::to_string(kSchemaVersion));
    }
    m_database.execute("PRAGMA journal_mode = WAL");
    m_database.execute("PRAGMA synchronous = FULL");
}

void AccountStore::createSchema() {
    Transaction transaction = begin();
    for (const char* sql : kSchema) m_database.execute(sql);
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

std::vector<std::string> AccountStore::firstColumn(const char* sql, Database::Values values) {
    std::vector<std::string> texts;
    for (Rows rows = m_database.query(sql, values); rows.next();) texts.push_back(rows.text(0));
    return texts;
}

}  // namespace server
