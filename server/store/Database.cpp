/*
 * Runs SQL on one SQLite file. Database::query prepares a statement, binds its values and hands
 * back a Rows that owns it, and execute and number are built on query. The result codes of
 * opening, preparing, binding and stepping go through check, which throws with SQLite's own
 * message. Rows and Transaction keep a reference to their Database, so it must stay in place and
 * outlive them.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

/// How long to wait for another program that is writing to the same file.
constexpr int kBusyMilliseconds = 3000;

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// SQLITE_TRANSIENT has SQLite copy the text, so the caller's string may go away before the rows
// are read.
int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL in place of the empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

}  // namespace

Rows::Rows(Database& database, sqlite3_stmt* statement)
    : m_database(database), m_statement(statement, sqlite3_finalize) {}

Rows::~Rows() {
    // A Rows that was moved from has no statement; the one that took it over reports the work.
    if (!m_statement) return;
    m_database.m_work.steps += sqlite3_stmt_status(m_statement.get(), SQLITE_STMTSTATUS_VM_STEP, 0);
    m_database.m_work.scanSteps += sqlite3_stmt_status(m_statement.get(), SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
}

bool Rows::next() {
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) m_database.check(result);
    return result == SQLITE_ROW;
}

std::string Rows::text(int column) const {
    // The text is fetched before its length, so that the length is that of the UTF-8 form. NULL
    // reads as an empty text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement.get(), column)) : std::string();
}

int Rows::number(int column) const {
    return sqlite3_column_int(m_statement.get(), column);
}

Database::Database(const std::filesystem::path& file) : m_name(file.string()), m_handle(nullptr, sqlite3_close) {
    if (m_name.empty()) fail("a file name is needed");  // SQLite would silently make a temporary database.
    std::error_code ignored;                            // Opening the file reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open(m_name.c_str(), &handle);
    // Even a failed open usually yields a handle, which holds the message for check and must be
    // closed.
    m_handle.reset(handle);
    check(result);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

Rows Database::query(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
    // Rows owns the statement from here on, so a bind that fails and throws still finalizes it.
    Rows rows(*this, statement);
    int index = 0;
    for (const auto& value : values) {
        check(std::visit([&](auto bound) { return bind(statement, ++index, bound); }, value));
    }
    return rows;
}

void Database::execute(const char* sql, Values values) {
    for (Rows rows = query(sql, values); rows.next();) {
    }
}

int Database::number(const char* sql, Values values) {
    Rows rows = query(sql, values);
    return rows.next() ? rows.number(0) : 0;
}

void Database::fail(const std::string& reason) const {
    throw std::runtime_error("database " + m_name + ": " + reason);
}

void Database::check(int result) const {
    if (result != SQLITE_OK) fail(sqlite3_errmsg(m_handle.get()));
}

Transaction::Transaction(Database& database) : m_database(database) {
    // IMMEDIATE takes the write lock at once, so the wait for another writer happens here and not
    // at the first write.
    m_database.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* handle = m_database.m_handle.get();
    // Autocommit is back on after a commit, which leaves nothing to undo. sqlite3_exec returns its
    // error, where execute would throw out of a destructor.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    m_database.execute("COMMIT");
}

}  // namespace server
