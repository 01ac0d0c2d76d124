#include "db/databaserecovery.h"

#include "db/databaseexception.h"
#include "db/purges.h"
#include "db/schema.h"
#include "db/sqlitesession.h"
#include "db/tablequeries.h"
#include "db/tables.h"
#include "platform/storedfiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Whether `value` may stand in `column`: of the column's type, NULL only where
// it admits NULL.
bool fits(const ColumnSpec& column, const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return column.nullable;
    if (column.type == SqlType::Integer)
        return std::holds_alternative<std::int64_t>(value);
    return std::holds_alternative<QString>(value);
}

// The names of the columns `table` has in the damaged file; empty when it has
// none or its schema cannot be read.
QStringList columnsIn(SqliteSession& damaged, const char* table) {
    QStringList names;
    try {
        SqliteStatement statement = damaged.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        statement.bind(1, QString::fromLatin1(table));
        while (statement.step())
            names << statement.text("name");
    } catch (const DatabaseException&) {
        return {};
    }
    return names;
}

// Carries the rows of `table` that can still be read, and that fit the
// table's columns, from `damaged` into `made` (inside its transaction). Stops
// at the first page that cannot be read and keeps what came before it.
// `keep(row)` picks the rows to carry.
template <typename Keep>
void carryRows(SqliteSession& damaged, SqliteSession& made, const TableInfo& table, Keep keep) {
    const QStringList present = columnsIn(damaged, table.sqlName);
    std::vector<const ColumnSpec*> read;
    for (const ColumnSpec& column : table.columns) {
        if (present.contains(QLatin1String(column.name)))
            read.push_back(&column);
        else if (!column.nullable)
            return; // no row of it could be whole
    }
    try {
        SqliteStatement rows = prepareSelect(damaged, table, std::nullopt, read);
        while (rows.step()) {
            std::vector<BoundColumn> columns;
            for (const ColumnSpec* column : read) {
                const std::optional<SqlValue> value = rows.storedValue(column->name);
                if (!value || !fits(*column, *value)) {
                    columns.clear();
                    break;
                }
                columns.push_back({column->name, *value});
            }
            if (!columns.empty() && keep(columns))
                upsertRow(made, table, columns);
        }
    } catch (const DatabaseException& error) {
        qDebug().noquote() << QStringLiteral("[database] the rest of %1 could not be read: %2")
                                  .arg(QLatin1String(table.sqlName), QString::fromUtf8(error.what()));
    }
}

bool isImported(const std::vector<BoundColumn>& columns) {
    for (const BoundColumn& column : columns)
        if (QByteArrayView(column.name) == "source")
            return column.value == SqlValue(QStringLiteral("imported"));
    return false;
}

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Fills the new file at `madePath` with what `damagedPath` still holds.
RecoveredRows carryOver(const QString& damagedPath, const QString& madePath) {
    const auto made = SqliteSession::open(madePath);
    prepareSchema(*made);
    std::unique_ptr<SqliteSession> damaged;
    try {
        damaged = SqliteSession::openToRead(damagedPath);
    } catch (const DatabaseException& error) {
        qDebug().noquote() << QStringLiteral("[database] nothing of %1 can be read: %2")
                                  .arg(damagedPath, QString::fromUtf8(error.what()));
    }
    const auto all = [](const std::vector<BoundColumn>&) { return true; };
    RecoveredRows rows;
    made->transaction([&] {
        if (damaged) {
            carryRows(*damaged, *made, Tables::pantryItems, all);
            carryRows(*damaged, *made, Tables::savedRecipes, all);
            carryRows(*damaged, *made, Tables::preps, all);
            carryRows(*damaged, *made, Tables::recipes, isImported);
        }
        Purges::record(*made, Tables::pantryItems);
        Purges::record(*made, Tables::preps);
        rows.pantryItems = countRows(*made, Tables::pantryItems);
        rows.savedRecipes = countRows(*made, Tables::savedRecipes);
        rows.preps = countRows(*made, Tables::preps);
        rows.importedRecipes = countRows(*made, Tables::recipes);
    });
    return rows;
}

} // namespace

Recovery recoverDamagedDatabase(const QString& path) {
    const QFileInfo info(path);
    // A writer's temporary name: one a kill leaves behind is tidied away at a
    // later start, and the next mend starts it anew.
    const QString madePath =
        info.absoluteDir().filePath(u'.' + info.fileName() + QStringLiteral(".larderly-tmp-mended"));
    removeWithJournal(madePath);
    Recovery recovery;
    try {
        recovery.rows = carryOver(path, madePath);
    } catch (...) {
        removeWithJournal(madePath);
        throw;
    }
    // A journal or a log of the damaged file must not be taken for the new one's.
    for (const char* suffix : {"-journal", "-wal"}) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            (void)setAside(path + QLatin1String(suffix));
    }
    QFile::remove(path + QStringLiteral("-shm"));
    const QString aside = setAside(path);
    if (aside.isEmpty()) {
        removeWithJournal(madePath);
        throw DatabaseException(QStringLiteral("%1 could not be set aside").arg(path).toStdString(),
                                DatabaseException::FileProblem::Damaged);
    }
    if (std::rename(QFile::encodeName(madePath).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        throw DatabaseException(QStringLiteral("the new database could not be named %1: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(error)))
                                    .toStdString(),
                                0, error);
    }
    recovery.keptAs = QFileInfo(aside).fileName();
    return recovery;
}
