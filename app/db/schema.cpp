#include "db/schema.h"

#include "db/appdatabase.h"
#include "db/purges.h"
#include "db/tablequeries.h"
#include "db/tables.h"

#include <QStringList>

namespace {
using FileProblem = DatabaseException::FileProblem;

std::int64_t userVersion(SqliteSession& session) {
    SqliteStatement statement = session.prepare(QStringLiteral("PRAGMA user_version"));
    statement.step();
    return statement.integer("user_version");
}

// SQLite's own check of every page of the file (its b-trees, their free
// lists); a file cut short or overwritten fails it before any row is read.
void checkPages(SqliteSession& session) {
    SqliteStatement statement = session.prepare(QStringLiteral("PRAGMA quick_check(1)"));
    const QString verdict = statement.step() ? statement.text("quick_check") : QString();
    if (verdict != QLatin1String("ok"))
        throw DatabaseException(("The database is damaged: " + verdict).toStdString(), FileProblem::Damaged);
}

// A table's columns as "name TYPE notnull pk", in order.
QStringList storedColumns(SqliteSession& session, const char* table) {
    SqliteStatement statement = session.prepare(
        QStringLiteral("SELECT name, type, \"notnull\" AS required, pk FROM pragma_table_info(?1) ORDER BY cid"));
    statement.bind(1, QString::fromLatin1(table));
    QStringList columns;
    while (statement.step())
        columns << QStringLiteral("%1 %2 %3 %4")
                       .arg(statement.text("name"), statement.text("type"))
                       .arg(statement.integer("required"))
                       .arg(statement.integer("pk"));
    return columns;
}

QStringList expectedColumns(const TableInfo& table) {
    QStringList columns;
    for (const ColumnSpec& column : table.columns)
        columns << QStringLiteral("%1 %2 %3 %4")
                       .arg(QLatin1String(column.name),
                            column.type == SqlType::Text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER"))
                       .arg(column.nullable ? 0 : 1)
                       .arg(QByteArrayView(column.name) == QByteArrayView(table.primaryKey) ? 1 : 0);
    return columns;
}

// Every table the app reads must have the columns it made it with: a table
// of another shape would fail each statement on it for good. (The record of
// the purges is made by the first purge, so it may be missing.)
void checkTables(SqliteSession& session) {
    for (const TableInfo* table : Tables::all) {
        if (storedColumns(session, table->sqlName) != expectedColumns(*table))
            throw DatabaseException(QStringLiteral("The database's table %1 is not the app's")
                                        .arg(QLatin1String(table->sqlName))
                                        .toStdString(),
                                    FileProblem::Damaged);
    }
    const TableInfo& purges = Purges::table();
    const QStringList stored = storedColumns(session, purges.sqlName);
    if (!stored.isEmpty() && stored != expectedColumns(purges))
        throw DatabaseException("The database's table purges is not the app's", FileProblem::Damaged);
}
} // namespace

void prepareSchema(SqliteSession& session) {
    const std::int64_t version = userVersion(session);
    if (version > AppDatabase::schemaVersion) {
        throw DatabaseException(QStringLiteral("The database has schema version %1; this app reads version %2 "
                                               "and cannot upgrade from it")
                                    .arg(version)
                                    .arg(AppDatabase::schemaVersion)
                                    .toStdString(),
                                FileProblem::NewerVersion);
    }
    if (version < 0)
        throw DatabaseException(QStringLiteral("The database has schema version %1, which no version of the app "
                                               "wrote")
                                    .arg(version)
                                    .toStdString(),
                                FileProblem::Damaged);
    checkPages(session);
    if (version == AppDatabase::schemaVersion) {
        checkTables(session);
        return;
    }
    // In one transaction, so an interrupted first launch leaves version 0 and the
    // next launch creates the tables again.
    session.transaction([&] {
        for (const TableInfo* table : Tables::all)
            createTable(session, *table);
        checkTables(session);
        session.execute(QStringLiteral("PRAGMA user_version = %1").arg(AppDatabase::schemaVersion));
    });
}
