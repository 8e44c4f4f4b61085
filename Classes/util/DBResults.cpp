/*
 * Reads SQLite results in two ways. A query holds a share of a prepared statement and steps
 * through it row by row, so its values come from SQLite at the moment they are asked for. A table
 * copies the whole result at once and needs no database afterwards. In both, a field given by name
 * is first turned into an index, and a bad field ends up looking like a null value, with a log
 * line to tell the two apart.
 */
#include "util/DBResults.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tool/QelFormat.h"
#include "tool/Strings.h"

namespace {

/// By result code, from SQLITE_OK.
constexpr std::array kCodeNames{
    "SQLITE_OK",       "SQLITE_ERROR",      "SQLITE_INTERNAL", "SQLITE_PERM",      "SQLITE_ABORT", "SQLITE_BUSY",
    "SQLITE_LOCKED",   "SQLITE_NOMEM",      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR", "SQLITE_CORRUPT",
    "SQLITE_NOTFOUND", "SQLITE_FULL",       "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",  "SQLITE_EMPTY", "SQLITE_SCHEMA",
    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS", "SQLITE_AUTH",
    "SQLITE_FORMAT",   "SQLITE_RANGE"};
// The names are looked up by code, so a missing or extra entry would shift them or let a lookup
// run past the end.
static_assert(kCodeNames.size() == SQLITE_RANGE + 1);

constexpr const char* kBadName = "Invalid field name requested";
constexpr const char* kBadIndex = "Invalid field index requested";

// Passes the condition through, so a test and its log line fit into one expression.
bool check(bool condition, const char* error) {
    if (!condition) engine::log("%s", error);
    return condition;
}

bool isPrepared(const DBStatementHandle& statement) {
    return check(statement != nullptr, "Invalid Stmt Pointer");
}

void logLastError(const DBStatementHandle& statement) {
    engine::log("sqllite, query:[%s]", sqlite3_errmsg(sqlite3_db_handle(statement.get())));
}

// A std::string must not be built from a null pointer, which SQLite returns for a column without a
// declared type, for example.
std::string textOrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

CppSQLite3Exception::CppSQLite3Exception(int code, const std::string& text)
    : m_code(code), m_message(QelFormat("%s[%d]: %s", ErrorCodeAsString(code), code, text.c_str())) {}

const char* CppSQLite3Exception::ErrorCodeAsString(int code) {
    switch (code) {
        case SQLITE_ROW: return "SQLITE_ROW";
        case SQLITE_DONE: return "SQLITE_DONE";
        case kWrapperError: return "CPPSQLITE_ERROR";
        // Only the basic codes have names here; an extended code such as 2067 gives UNKNOWN_ERROR.
        default: return code >= SQLITE_OK && code <= SQLITE_RANGE ? kCodeNames[code] : "UNKNOWN_ERROR";
    }
}

// The end flag has to start as false, because NextRow() does nothing once it is set.
CppSQLite3Query::CppSQLite3Query(DBStatementHandle statement) : m_statement(std::move(statement)), m_atEnd(false) {
    NextRow();
}

int CppSQLite3Query::FieldNums() const {
    return isPrepared(m_statement) ? sqlite3_column_count(m_statement.get()) : 0;
}

bool CppSQLite3Query::isValidIndex(int index) const {
    // Without a statement FieldNums() is 0, so every index is refused.
    return check(index >= 0 && index < FieldNums(), kBadIndex);
}

int CppSQLite3Query::FieldIndex(const std::string& name) const {
    for (int index = 0, count = FieldNums(); index < count; ++index) {
        // The match is exact, including case, and the first of several columns with the same name
        // wins.
        if (FieldName(index) == name) return index;
    }
    engine::log("%s", kBadName);
    return -1;
}

std::string CppSQLite3Query::FieldName(int index) const {
    return textOrEmpty(isValidIndex(index) ? sqlite3_column_name(m_statement.get(), index) : nullptr);
}

int CppSQLite3Query::FieldDataType(int index) const {
    // Answering SQLITE_NULL for a bad index lets valueColumn() treat it as a null value.
    return isValidIndex(index) ? sqlite3_column_type(m_statement.get(), index) : SQLITE_NULL;
}

std::string CppSQLite3Query::FieldDeclType(int index) const {
    return textOrEmpty(isValidIndex(index) ? sqlite3_column_decltype(m_statement.get(), index) : nullptr);
}

std::optional<int> CppSQLite3Query::valueColumn(DBField field) const {
    // A name takes precedence over the index. An unknown one becomes -1, which FieldDataType()
    // refuses, so the result is empty.
    const int index = field.name ? FieldIndex(field.name) : field.index;
    if (FieldDataType(index) == SQLITE_NULL) return std::nullopt;
    return index;
}

const char* CppSQLite3Query::FieldValue(DBField field) const {
    const auto column = valueColumn(field);
    return column ? reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), *column)) : nullptr;
}

bool CppSQLite3Query::GetIntValue(DBField field, int& value) const {
    const auto column = valueColumn(field);
    if (column) value = sqlite3_column_int(m_statement.get(), *column);
    return column.has_value();
}

bool CppSQLite3Query::GetFloatValue(DBField field, double& value) const {
    const auto column = valueColumn(field);
    if (column) value = sqlite3_column_double(m_statement.get(), *column);
    return column.has_value();
}

bool CppSQLite3Query::GetStringValue(DBField field, std::string& value) const {
    const char* text = FieldValue(field);
    if (text) value = text;
    return text != nullptr;
}

void CppSQLite3Query::NextRow() {
    // One more step after the last row would run the statement again.
    if (!isPrepared(m_statement) || m_atEnd) return;
    const int result = sqlite3_step(m_statement.get());
    // Set for the regular end and for errors alike, so a loop on Eof() stops in both cases.
    m_atEnd = result != SQLITE_ROW;
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        // Must come before Finalize(), since the message is found through the statement.
        logLastError(m_statement);
        Finalize();
    }
}

// Runs the statement with a single step, so one that yields a row counts as failed and gives -1.
int CppSQLite3Statement::ExecDML() {
    if (!isPrepared(m_statement)) return -1;
    const bool done = sqlite3_step(m_statement.get()) == SQLITE_DONE;
    if (!done) logLastError(m_statement);
    // Makes the statement ready for its next run, after a failure too.
    Reset();
    return done ? sqlite3_changes(sqlite3_db_handle(m_statement.get())) : -1;
}

CppSQLite3Query CppSQLite3Statement::ExecQuery() {
    // The new query takes its first step at once, so the statement must be back at its start by
    // then.
    Reset();
    // The query shares the statement and keeps it alive even if this object is finalized first.
    return CppSQLite3Query(m_statement);
}

void CppSQLite3Statement::Reset() {
    if (m_statement) sqlite3_reset(m_statement.get());
}

CppSQLite3Table::CppSQLite3Table(const char* const* cells, int rows, int fields) : m_rows(rows) {
    // One pointer runs through the flat array, so names must be read before rows. With 2 fields
    // and 3 rows there are 8 cells: 0 and 1 are names, 2 and 3 the first row.
    for (int field = 0; field < fields; ++field) m_names.push_back(textOrEmpty(*cells++));
    for (auto& row : m_rows) {
        row.resize(fields);
        for (auto& value : row) {
            // A null cell leaves the value unset, which keeps it distinct from an empty text.
            if (const char* cell = *cells++) value = cell;
        }
    }
}

std::string CppSQLite3Table::NameOfField(int index) const {
    return check(index >= 0 && index < NumOfFields(), kBadIndex) ? m_names[index] : std::string();
}

bool CppSQLite3Table::SetRow(int row) {
    // A refused row leaves the current one selected.
    if (!check(row >= 0 && row < NumOfRows(), "[DBUtil] the table has no such row")) return false;
    m_row = row;
    return true;
}

const char* CppSQLite3Table::ValueOfField(DBField field) const {
    const auto index =
        field.name ? std::find(m_names.begin(), m_names.end(), field.name) - m_names.begin() : field.index;
    // An unknown name gives the index just past the last column, 3 of 3 for example, and is
    // refused here. The test for rows is needed because the current row is 0 even in an empty
    // table.
    if (!check(index >= 0 && index < NumOfFields(), field.name ? kBadName : kBadIndex) || m_rows.empty())
        return nullptr;
    const auto& value = m_rows[m_row][index];
    // Points into this table's own copy, so it must not be used after finalize() or the table's
    // end.
    return value ? value->c_str() : nullptr;
}

bool CppSQLite3Table::GetIntField(DBField field, int& value) const {
    const char* text = ValueOfField(field);
    if (text) value = tool::toInt(text);
    return text != nullptr;
}

bool CppSQLite3Table::GetFloatField(DBField field, double& value) const {
    const char* text = ValueOfField(field);
    // A text that does not begin with a number gives 0 and still counts as success.
    if (text) value = std::strtod(text, nullptr);
    return text != nullptr;
}

bool CppSQLite3Table::GetStringField(DBField field, std::string& value) const {
    const char* text = ValueOfField(field);
    if (text) value = text;
    return text != nullptr;
}
