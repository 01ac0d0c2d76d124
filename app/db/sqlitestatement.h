#pragma once
// A prepared statement on the worker's connection. Values only ever reach SQL as
// bound parameters; the SQL text itself is built from identifiers alone.
//
// Columns of a result row are read by their SQL name. Every failure throws
// DatabaseException with SQLite's message.

#include "db/sqlvalue.h"

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    void bind(int index, const SqlValue& value);
    // Runs to the next result row: true while a row is available, false when done.
    bool step();
    // Ready to run again with new bindings.
    void reset();

    // Column readers for the current row. A NULL where text or an integer is
    // expected is an error; optionalText answers none for NULL.
    [[nodiscard]] QString text(const char* column) const;
    [[nodiscard]] std::int64_t integer(const char* column) const;
    [[nodiscard]] std::optional<QString> optionalText(const char* column) const;
    // The column's value as stored, NULL as std::monostate; none for a real
    // number or a blob, which no column of the app holds.
    [[nodiscard]] std::optional<SqlValue> storedValue(const char* column) const;

private:
    [[nodiscard]] int columnIndex(const char* column) const;
    [[nodiscard]] int nonNullColumn(const char* column) const;

    sqlite3_stmt* m_statement = nullptr;
};

// Throws DatabaseException carrying the connection's last error message.
[[noreturn]] void throwSqliteError(sqlite3* db, int code);
