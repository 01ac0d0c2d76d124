/*
 * Wraps one prepared SQLite statement from compilation to finalizing, turning SQLite's error codes
 * into DatabaseException. Values are bound first, then each step that answers true makes a row
 * current, whose columns are read by name. To run again with other values, a statement is reset
 * and bound anew.
 */
#include "db/sqlitestatement.h"

#include "db/databaseexception.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

// Never returns, which is why step() can end with this call. The message and codes describe the
// connection's latest call, so it must run before any other call on that connection.
void throwSqliteError(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    throw DatabaseException(
        QStringLiteral("%1 (SQLite code %2)").arg(QString::fromUtf8(message)).arg(extended).toStdString(), extended,
        db ? sqlite3_system_errno(db) : 0);
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    // On failure SQLite leaves the statement null, so the throwing constructor leaks nothing
    // although the destructor won't run.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

// The source is left null, which sqlite3_finalize accepts as a no-op, so the statement is
// finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

// Parameters count from 1, matching ?1 in the SQL.
void SqliteStatement::bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(m_statement, index);
    } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(m_statement, index, *number);
    } else {
        // A null QString is empty text, never SQL NULL: SQLite binds NULL for a null pointer.
        const QByteArray utf8 = std::get<QString>(value).toUtf8();
        const char* bytes = utf8.isNull() ? "" : utf8.constData();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 dies at the end of this
        // block, before the statement is stepped.
        rc = sqlite3_bind_text64(m_statement, index, bytes, sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK)
        throwSqliteError(sqlite3_db_handle(m_statement), rc);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwSqliteError(sqlite3_db_handle(m_statement), rc);
}

void SqliteStatement::reset() {
    // The code returned repeats the last step's failure, which was reported then.
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps bound values; without this, a parameter left unbound next time would
    // silently reuse the old one.
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::columnIndex(const char* column) const {
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        // The match is exact and case-sensitive, so an expression needs its alias, as "notnull" AS
        // required does in storedColumns.
        if (std::strcmp(sqlite3_column_name(m_statement, i), column) == 0)
            return i;
    }
    throw DatabaseException(QStringLiteral("The result has no column %1").arg(QLatin1String(column)).toStdString());
}

int SqliteStatement::nonNullColumn(const char* column) const {
    const int index = columnIndex(column);
    // SQLite would read NULL as 0 or a null pointer, hiding it from the caller.
    if (sqlite3_column_type(m_statement, index) == SQLITE_NULL)
        throw DatabaseException(QStringLiteral("Column %1 is NULL").arg(QLatin1String(column)).toStdString());
    return index;
}

QString SqliteStatement::text(const char* column) const {
    const int index = nonNullColumn(column);
    // Text is fetched before its length, since fetching may convert the value and change the byte
    // count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, index));
}

std::int64_t SqliteStatement::integer(const char* column) const {
    return sqlite3_column_int64(m_statement, nonNullColumn(column));
}

std::optional<QString> SqliteStatement::optionalText(const char* column) const {
    const int index = columnIndex(column);
    if (sqlite3_column_type(m_statement, index) == SQLITE_NULL)
        return std::nullopt;
    return text(column);
}

// Goes by the type of the stored value, not the column's declared one. NULL comes back as a
// present monostate, while an absent result means a type SqlValue cannot hold.
std::optional<SqlValue> SqliteStatement::storedValue(const char* column) const {
    const int index = columnIndex(column);
    // Made in place: g++ 12 takes a variant moved into an optional for one read uninitialised.
    std::optional<SqlValue> stored;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        stored.emplace(std::in_place_type<std::monostate>);
        break;
    case SQLITE_INTEGER:
        stored.emplace(std::in_place_type<std::int64_t>, sqlite3_column_int64(m_statement, index));
        break;
    case SQLITE_TEXT:
        stored.emplace(std::in_place_type<QString>, text(column));
        break;
    // A REAL or BLOB ends here: 2.5 stored in an INTEGER column gives nullopt, and carryRows then
    // skips that row.
    default:
        break;
    }
    return stored;
}
