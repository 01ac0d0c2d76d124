#pragma once
// The statements run against one table, built from its descriptor. They run on
// the worker thread. Identifiers are quoted into the SQL text; every value is a
// bound parameter.

#include "db/sqlitesession.h"
#include "db/tabledescriptor.h"

#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

// "column = value", bound as a parameter.
using Condition = BoundColumn;

// CREATE TABLE IF NOT EXISTS with the descriptor's columns and primary key.
void createTable(SqliteSession& session, const TableInfo& table);

// One INSERT of the present columns; on a conflict of the primary key it updates
// every present column (the key included) to the record's value. Answers the last
// inserted rowid SQLite reports.
std::int64_t upsertRow(SqliteSession& session, const TableInfo& table, const std::vector<BoundColumn>& columns);

// Plain INSERTs (no conflict clause), in order, reusing one prepared statement
// while the rows bind the same columns.
void insertRows(SqliteSession& session, const TableInfo& table, const std::vector<std::vector<BoundColumn>>& rows);

// DELETE of the rows matching `where`, or of every row. Answers the number deleted.
int deleteRows(SqliteSession& session, const TableInfo& table, const std::optional<Condition>& where);

// SELECT of all columns of the rows matching `where` (every row without it),
// in whatever order SQLite's scan yields.
[[nodiscard]] SqliteStatement prepareSelect(SqliteSession& session, const TableInfo& table,
                                            const std::optional<Condition>& where);
// The same of the given columns only.
[[nodiscard]] SqliteStatement prepareSelect(SqliteSession& session, const TableInfo& table,
                                            const std::optional<Condition>& where,
                                            const std::vector<const ColumnSpec*>& columns);

// Whether any row matches `where`: a SELECT of a constant that stops at the first match.
[[nodiscard]] bool anyRow(SqliteSession& session, const TableInfo& table, const Condition& where);

// How many rows the table holds.
[[nodiscard]] std::int64_t countRows(SqliteSession& session, const TableInfo& table);

template <typename Table>
QList<typename Table::Row> selectRows(SqliteSession& session, const Table& table,
                                      const std::optional<Condition>& where = std::nullopt) {
    SqliteStatement statement = prepareSelect(session, table, where);
    QList<typename Table::Row> rows;
    while (statement.step())
        rows.append(table.readRow(statement));
    return rows;
}
