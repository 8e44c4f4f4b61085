#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database;

/// The rows of a query, read one after another.
class Rows {
public:
    Rows(Rows&&) = default;
    /// Adds the statement's work to its database's.
    ~Rows();

    /// Moves to the next row, at first to the first; false when there is none.
    bool next();
    std::string text(int column) const;
    int number(int column) const;

private:
    friend class Database;
    Rows(Database& database, sqlite3_stmt* statement);

    Database& m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

/// An SQLite file. Statements are fixed texts whose values are bound, and every fault is thrown as a
/// std::runtime_error that names the file. For one thread at a time.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// What the finished statements have done, as SQLite counts it: a cost that does not depend on the machine.
    struct Work {
        std::int64_t steps = 0;
        /// Of those, the steps through a whole table, which no index spared.
        std::int64_t scanSteps = 0;
    };

    /// Creates the file, and its folder, when they are missing.
    explicit Database(const std::filesystem::path& file);

    Rows query(const char* sql, Values values = {});
    void execute(const char* sql, Values values = {});
    /// The first column of the first row, or 0.
    int number(const char* sql, Values values = {});

    [[noreturn]] void fail(const std::string& reason) const;

    const Work& work() const { return m_work; }

private:
    friend class Rows;
    friend class Transaction;
    void check(int result) const;

    std::string m_name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    Work m_work;
};

/// Undoes all that was written during its life, unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
};

}  // namespace server
