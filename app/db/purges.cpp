/*
 * Keeps the purge records as rows keyed by a table's SQL name, so a purge counts as recorded
 * exactly when its row is there. Writers create the table first; the reader tolerates its absence.
 */
#include "db/purges.h"

#include "db/sqlitesession.h"
#include "db/tablequeries.h"

namespace {

constexpr ColumnSpec purgesColumns[] = {{"table_name", "tableName", SqlType::Text, false, true}};
constexpr TableInfo purgesTable{"purges", purgesColumns, "table_name"};

bool purgesTableExists(SqliteSession& session) {
    SqliteStatement statement = session.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                                               "AND name = ?1"));
    statement.bind(1, QString::fromLatin1(purgesTable.sqlName));
    return statement.step();
}

Condition rowOf(const TableInfo& table) { return {"table_name", QString::fromLatin1(table.sqlName)}; }

} // namespace

namespace Purges {

const TableInfo& table() { return purgesTable; }

// Opens no transaction of its own, since SQLite refuses a BEGIN inside another; this lets runOnce
// and carryOver call it inside theirs.
void record(SqliteSession& session, const TableInfo& table) {
    createTable(session, purgesTable);
    if (!anyRow(session, purgesTable, rowOf(table)))
        insertRows(session, purgesTable, {{rowOf(table)}});
}

bool recorded(SqliteSession& session, const TableInfo& table) {
    // The existence check must come first: preparing a SELECT on a missing table throws.
    return purgesTableExists(session) && anyRow(session, purgesTable, rowOf(table));
}

std::int64_t runOnce(SqliteSession& session, const TableInfo& table) {
    // Stays 0 when the lambda returns early; that return still commits.
    std::int64_t kept = 0;
    session.transaction([&] {
        createTable(session, purgesTable);
        if (anyRow(session, purgesTable, rowOf(table)))
            return;
        kept = countRows(session, table);
        record(session, table);
    });
    return kept;
}

} // namespace Purges
