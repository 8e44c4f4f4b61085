#pragma once

#include <string>

#include "tool/Singleton.h"
#include "util/DBResults.h"

struct sqlite3;

/// The local SQLite database, which the first launch creates in the writable directory. The game keeps nothing in it
/// yet. Statements are run as they stand, so they must be the program's own. Failures are logged.
class DBUtil : public Singleton<DBUtil> {
public:
    static constexpr const char* kFileName = "j123temp";

    ~DBUtil();
    /// Opens the game's database file.
    bool init();

    bool Open(const std::string& path);
    /// False, and still open, while a query or statement is alive.
    bool Close();
    /// Whether a database is open.
    bool CheckDB() const;

    /// The number of changed rows, or -1.
    int ExecDML(const std::string& sql);
    /// On its first row; at its end when there is none or the query failed.
    CppSQLite3Query ExecQuery(const std::string& sql);
    CppSQLite3Table GetTable(const std::string& sql);
    CppSQLite3Statement CompileStatement(const std::string& sql) { return CppSQLite3Statement(Compile(sql)); }
    /// Null when the statement cannot be prepared.
    DBStatementHandle Compile(const std::string& sql);

private:
    sqlite3* m_connection = nullptr;
};
