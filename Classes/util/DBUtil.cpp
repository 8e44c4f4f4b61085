/*
 * Owns the single SQLite connection and turns SQL text into the result objects. Each way of
 * running SQL first checks that a database is open and logs its own failures. Queries go through
 * Compile() and read their rows later from a shared statement, while GetTable() copies everything
 * before it returns. Those statements hold the connection: Close(), and with it Open(), fails
 * until the last one is gone.
 */
#include "util/DBUtil.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

DBUtil::~DBUtil() {
    // This form waits for statements that are still alive.
    sqlite3_close_v2(m_connection);
}

bool DBUtil::init() {
    return Open(engine::Files::writableFolder() + kFileName);
}

bool DBUtil::Open(const std::string& path) {
    if (!Close()) return false;
    if (sqlite3_open(path.c_str(), &m_connection) == SQLITE_OK) return true;
    engine::log("sqllite:[%s][%s]", path.c_str(), sqlite3_errmsg(m_connection));
    // SQLite usually hands out a connection even when opening fails. It carries the error message,
    // so it is closed only after logging.
    sqlite3_close(std::exchange(m_connection, nullptr));
    return false;
}

bool DBUtil::Close() {
    // Closing a null connection succeeds, so this also works before the first Open(). After a
    // failure the connection stays in use.
    if (sqlite3_close(m_connection) != SQLITE_OK) {
        engine::log("sqllite:[%s][%s]", "close", sqlite3_errmsg(m_connection));
        return false;
    }
    m_connection = nullptr;
    return true;
}

bool DBUtil::CheckDB() const {
    if (!m_connection) engine::log("Database not open");
    return m_connection != nullptr;
}

int DBUtil::ExecDML(const std::string& sql) {
    if (!CheckDB()) return -1;
    if (sqlite3_exec(m_connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::log("sqllite:[%s][%s]", sql.c_str(), sqlite3_errmsg(m_connection));
        return -1;
    }
    // With several statements in the text, this is the count of the last INSERT, UPDATE or DELETE,
    // not their sum.
    return sqlite3_changes(m_connection);
}

CppSQLite3Query DBUtil::ExecQuery(const std::string& sql) {
    DBStatementHandle statement = Compile(sql);
    return statement ? CppSQLite3Query(std::move(statement)) : CppSQLite3Query();
}

CppSQLite3Table DBUtil::GetTable(const std::string& sql) {
    if (!CheckDB()) return {};
    char** cells = nullptr;
    int rows = 0;
    int fields = 0;
    if (sqlite3_get_table(m_connection, sql.c_str(), &cells, &rows, &fields, nullptr) != SQLITE_OK) {
        engine::log("GetTable, query:[%s]", sqlite3_errmsg(m_connection));
        return {};
    }
    // The table makes its own copies, so SQLite's array can be freed right after.
    CppSQLite3Table table(cells, rows, fields);
    sqlite3_free_table(cells);
    return table;
}

DBStatementHandle DBUtil::Compile(const std::string& sql) {
    if (!CheckDB()) return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        engine::log("sqllite, query:[%s]", sqlite3_errmsg(m_connection));
    }
    // The statement is also null, without an error, for a text that holds no SQL. Otherwise the
    // last holder of the handle finalizes it.
    return statement ? DBStatementHandle(statement, sqlite3_finalize) : nullptr;
}
