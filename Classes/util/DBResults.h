#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;

// What DBUtil hands out. Nothing here throws: a failure is logged and shows in the result.

/// A database error as a value.
class CppSQLite3Exception {
public:
    /// The code of an error that is the wrapper's own.
    static constexpr int kWrapperError = 1000;

    CppSQLite3Exception(int code, const std::string& text);

    int code() const { return m_code; }
    const std::string& message() const { return m_message; }
    static const char* ErrorCodeAsString(int code);

private:
    int m_code;
    std::string m_message;
};

/// A column, by its index from 0 or by its name.
struct DBField {
    DBField(int columnIndex) : index(columnIndex) {}
    DBField(const char* columnName) : name(columnName) {}

    int index = -1;
    const char* name = nullptr;
};

using DBStatementHandle = std::shared_ptr<sqlite3_stmt>;

/// The rows of a query, read one after another.
class CppSQLite3Query {
public:
    CppSQLite3Query() = default;
    /// Steps to the first row.
    explicit CppSQLite3Query(DBStatementHandle statement);
    CppSQLite3Query(CppSQLite3Query&&) = default;
    CppSQLite3Query& operator=(CppSQLite3Query&&) = default;

    int FieldNums() const;
    /// -1 for an unknown name.
    int FieldIndex(const std::string& name) const;
    std::string FieldName(int index) const;
    /// SQLite's type code of the value in this row.
    int FieldDataType(int index) const;
    std::string FieldDeclType(int index) const;

    /// Null for a null value and for a field that does not exist. Valid until the next row.
    const char* FieldValue(DBField field) const;
    bool FieldIsNull(DBField field) const { return !valueColumn(field); }
    /// These leave `value` alone and return false where FieldValue() is null.
    bool GetIntValue(DBField field, int& value) const;
    bool GetFloatValue(DBField field, double& value) const;
    bool GetStringValue(DBField field, std::string& value) const;

    bool Eof() const { return m_atEnd || !m_statement; }
    void NextRow();
    void Finalize() { m_statement.reset(); }

private:
    bool isValidIndex(int index) const;
    /// The field's index, when it holds a value in this row.
    std::optional<int> valueColumn(DBField field) const;

    DBStatementHandle m_statement;
    bool m_atEnd = true;
};

/// A prepared statement that can be run many times.
class CppSQLite3Statement {
public:
    explicit CppSQLite3Statement(DBStatementHandle statement = {}) : m_statement(std::move(statement)) {}

    /// The number of changed rows, or -1.
    int ExecDML();
    /// Starts over; an earlier query of this statement must no longer be read.
    CppSQLite3Query ExecQuery();
    void Reset();
    void Finalize() { m_statement.reset(); }

private:
    DBStatementHandle m_statement;
};

/// The whole result of a query in memory, with a current row.
class CppSQLite3Table {
public:
    CppSQLite3Table() = default;
    /// Copies SQLite's table form: the column names, then the rows.
    CppSQLite3Table(const char* const* cells, int rows, int fields);

    int NumOfFields() const { return static_cast<int>(m_names.size()); }
    int NumOfRows() const { return static_cast<int>(m_rows.size()); }
    std::string NameOfField(int index) const;
    /// False for a row that does not exist.
    bool SetRow(int row);

    /// Null for a null value and for a field that does not exist.
    const char* ValueOfField(DBField field) const;
    bool FieldIsNull(DBField field) const { return ValueOfField(field) == nullptr; }
    bool GetIntField(DBField field, int& value) const;
    bool GetFloatField(DBField field, double& value) const;
    bool GetStringField(DBField field, std::string& value) const;

    void finalize() { *this = {}; }

private:
    std::vector<std::string> m_names;
    std::vector<std::vector<std::optional<std::string>>> m_rows;
    int m_row = 0;
};
