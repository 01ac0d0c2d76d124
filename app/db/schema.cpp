#include "db/schema.h"

#include "db/appdatabase.h"
#include "db/tablequeries.h"
#include "db/tables.h"

namespace {
std::int64_t userVersion(SqliteSession& session) {
    SqliteStatement statement = session.prepare(QStringLiteral("PRAGMA user_version"));
    statement.step();
    return statement.integer("user_version");
}
} // namespace

void prepareSchema(SqliteSession& session) {
    const std::int64_t version = userVersion(session);
    if (version == AppDatabase::schemaVersion)
        return;
    if (version != 0) {
        throw DatabaseException(QStringLiteral("The database has schema version %1; this app reads version %2 "
                                               "and cannot upgrade from it")
                                    .arg(version)
                                    .arg(AppDatabase::schemaVersion)
                                    .toStdString());
    }
    // In one transaction, so an interrupted first launch leaves version 0 and the
    // next launch creates the tables again.
    session.transaction([&] {
        for (const TableInfo* table : Tables::all)
            createTable(session, *table);
        session.execute(QStringLiteral("PRAGMA user_version = %1").arg(AppDatabase::schemaVersion));
    });
}
