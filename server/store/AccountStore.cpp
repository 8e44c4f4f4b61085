#include "server/store/AccountStore.h"

#include <algorithm>
#include <span>

#include "server/store/AccountJson.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

/// The schema's history: the step at index N brings a database from version N to N + 1, so a new database takes them
/// all, and one of an older version takes those after its version, in one transaction. A step is only ever appended.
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
    // Indexes for the rankings and for the walks at the start of a week and of the server, and computer players
    // that no longer keep a list of their friends, who were every player.
    {
        "ALTER TABLE accounts ADD COLUMN last_week_score INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE accounts ADD COLUMN racing INTEGER NOT NULL DEFAULT 0",
        R"(UPDATE accounts SET last_week_score = coalesce(json_extract(state, '$.lastWeekScore'), 0),
                               racing = json_extract(state, '$.race') IS NOT NULL)",
        R"(UPDATE accounts SET state = json_set(state, '$.friends', json('[]'))
           WHERE json_extract(state, '$.isComputer'))",
        // The rankings read only what these hold.
        "CREATE INDEX accounts_by_week_score ON accounts (week_score DESC, username, nickname) WHERE nickname <> ''",
        R"(CREATE INDEX accounts_by_last_login ON accounts (last_login DESC, username, nickname, week_score)
           WHERE nickname <> '')",
        "CREATE INDEX accounts_with_scores ON accounts (username) WHERE week_score > 0 OR last_week_score > 0",
        "CREATE INDEX accounts_racing ON accounts (username) WHERE racing",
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
    // How many of this week's ranked players have each prefix of a score, so that a rank adds up at most 15 counts a
    // level, however many are ahead. Level L holds the prefixes `week_score >> (4 * L)`: 8 levels of 4 bits cover
    // every score, so the top level's prefixes share one parent. Triggers keep the counts inside every transaction.
    {
        "CREATE TABLE week_score_levels (level INTEGER PRIMARY KEY)",
        "INSERT INTO week_score_levels VALUES (0), (1), (2), (3), (4), (5), (6), (7)",
        R"(CREATE TABLE week_score_counts (
               level  INTEGER NOT NULL,
               prefix INTEGER NOT NULL,
               count  INTEGER NOT NULL,
               PRIMARY KEY (level, prefix)) WITHOUT ROWID)",
        R"(INSERT INTO week_score_counts
           SELECT level, week_score >> (4 * level), count(*) FROM accounts, week_score_levels
           WHERE nickname <> '' AND week_score > 0 GROUP BY 1, 2)",
        R"(CREATE TRIGGER week_score_counts_on_insert AFTER INSERT ON accounts
           WHEN new.nickname <> '' AND new.week_score > 0 BEGIN
               INSERT INTO week_score_counts SELECT level, new.week_score >> (4 * level), 1 FROM week_score_levels
               WHERE true ON CONFLICT DO UPDATE SET count = count + 1;
           END)",
        // A save that changes neither the score nor whether there is a nickname writes nothing; one that does writes
        // only the levels whose prefix changes. Counts at 0 are left, as removing them would cost each score change
        // more than keeping them costs a rank.
        R"(CREATE TRIGGER week_score_counts_on_update AFTER UPDATE OF week_score, nickname ON accounts
           WHEN (old.week_score <> new.week_score OR (old.nickname = '') <> (new.nickname = ''))
               AND ((old.nickname <> '' AND old.week_score > 0) OR (new.nickname <> '' AND new.week_score > 0)) BEGIN
               INSERT INTO week_score_counts SELECT level, old.week_score >> (4 * level), -1 FROM week_score_levels
               WHERE old.nickname <> '' AND old.week_score > 0 AND (new.nickname = '' OR new.week_score <= 0
                   OR (new.week_score >> (4 * level)) <> (old.week_score >> (4 * level)))
               ON CONFLICT DO UPDATE SET count = count - 1;
               INSERT INTO week_score_counts SELECT level, new.week_score >> (4 * level), 1 FROM week_score_levels
               WHERE new.nickname <> '' AND new.week_score > 0 AND (old.nickname = '' OR old.week_score <= 0
                   OR (new.week_score >> (4 * level)) <> (old.week_score >> (4 * level)))
               ON CONFLICT DO UPDATE SET count = count + 1;
           END)",
        R"(CREATE TRIGGER week_score_counts_on_delete AFTER DELETE ON accounts
           WHEN old.nickname <> '' AND old.week_score > 0 BEGIN
               INSERT INTO week_score_counts SELECT level, old.week_score >> (4 * level), -1 FROM week_score_levels
               WHERE true ON CONFLICT DO UPDATE SET count = count - 1;
           END)",
    },
};
constexpr int kSchemaVersion = std::size(kSchemaSteps);

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_database(file) {
    upgradeSchema();
    m_database.execute("PRAGMA journal_mode = WAL");
    m_database.execute("PRAGMA synchronous = FULL");
}

/// A database that is not empty and has no version is not one of ours, and one of a later version is a later server's.
void AccountStore::upgradeSchema() {
    const int version = m_database.number("PRAGMA user_version");
    const bool empty = m_database.number("SELECT count(*) FROM sqlite_schema") == 0;
    if (version > kSchemaVersion || (version == 0 && !empty)) {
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
    const std::string state = rows.text(0);
    ++m_work.loads;
    m_work.bytesLoaded += std::ssize(state);
    std::optional<Account> account = accountFromJson(state);
    if (!account) m_database.fail("the account " + username + " is damaged");
    return account;
}

void AccountStore::save(const Account& account) {
    const std::string state = toJson(account);
    ++m_work.saves;
    m_work.bytesSaved += std::ssize(state);
    m_database.execute(
        R"(INSERT INTO accounts (username, state, nickname, last_login, week_score, last_week_score, racing)
           VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
           ON CONFLICT (username) DO UPDATE SET state = ?2, nickname = ?3, last_login = ?4, week_score = ?5,
                                                last_week_score = ?6, racing = ?7
           WHERE state <> ?2)",
        {account.username, state, account.nickname, account.lastLoginAt, account.weekBest.score, account.lastWeekScore,
         account.race.has_value()});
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

std::vector<std::string> AccountStore::scorersOfTwoWeeks() {
    return firstColumn("SELECT username FROM accounts WHERE week_score > 0 OR last_week_score > 0 ORDER BY username");
}

std::vector<std::string> AccountStore::racingUsernames() {
    return firstColumn("SELECT username FROM accounts WHERE racing ORDER BY username");
}

std::vector<AccountStore::Standing> AccountStore::recentPlayers(int limit) {
    return standings(R"(SELECT username, nickname, week_score FROM accounts WHERE nickname <> ''
                        ORDER BY last_login DESC, username LIMIT ?)",
                     {limit});
}

std::vector<AccountStore::Standing> AccountStore::topOfWeek(int limit) {
    return standings(R"(SELECT username, nickname, week_score FROM accounts WHERE nickname <> '' AND week_score > 0
                        ORDER BY week_score DESC, username LIMIT ?)",
                     {limit});
}

std::vector<AccountStore::Standing> AccountStore::standings(const char* sql, Database::Values values) {
    Rows rows = m_database.query(sql, values);
    std::vector<Standing> standings;
    while (rows.next()) standings.push_back({rows.text(0), rows.text(1), rows.number(2)});
    return standings;
}

int AccountStore::rankOfWeek(const Account& account) {
    // Those with a higher score are the counts of the prefixes to the right of the asker's under the same parent, at
    // each level; those with the same score and a smaller user name are counted through the ranking's index. One who
    // has not scored comes after every ranked player.
    return 1 + m_database.number(R"(SELECT
        (SELECT coalesce(sum(count), 0) FROM week_score_levels CROSS JOIN week_score_counts USING (level)
         WHERE prefix > (?1 >> (4 * level)) AND prefix <= ((?1 >> (4 * level)) | 15))
        + (SELECT count(*) FROM accounts WHERE nickname <> '' AND week_score = ?1 AND ?1 > 0 AND username < ?2))",
                                 {std::max(account.weekBest.score, 0), account.username});
}

int AccountStore::week() {
    return m_database.number("SELECT week FROM calendar");
}

void AccountStore::setWeek(int week) {
    m_database.execute("UPDATE calendar SET week = ?", {week});
    // The triggers leave a prefix whose players have all moved on, so that a score's change writes less; a new week has
    // moved nearly everybody, and without this the table would keep every prefix that was ever held.
    m_database.execute("DELETE FROM week_score_counts WHERE count = 0");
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
