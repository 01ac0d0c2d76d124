#pragma once
// The first load of a table that starts empty on an installation's first start.
// Whether that one-time purge has run is recorded in the database itself, in
// the purge's own transaction (AppDatabase::purgeOnce), so a preferences file
// that is lost or set aside as unreadable never empties the table again. A
// table that holds rows but no record (a store an earlier version made, which
// noted its purge only in the preferences) keeps them: the record is written
// and the rows kept, with a log line.
//
// The owner may be destroyed while any step is pending, and the database with
// it, so each step checks it first: when it is gone the load answers nothing
// and touches the database no more. A failed question, purge or read throws,
// and the table keeps its rows.

#include "db/appdatabase.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// `read()` returns QCoro::Task<Rows>; it is called only while `owner` lives.
template <typename Rows, typename Read>
QCoro::Task<std::optional<Rows>> loadAfterOneTimePurge(QPointer<QObject> owner, AppDatabase& database,
                                                       AppDatabase::PurgedTable table, QString logPrefix, Read read) {
    QCoro::Task<bool> asking = database.hasPurged(table);
    const bool purged = co_await asking;
    if (!owner)
        co_return std::nullopt;
    if (!purged) {
        QCoro::Task<std::int64_t> purging = database.purgeOnce(table);
        const std::int64_t kept = co_await purging;
        if (!owner)
            co_return std::nullopt;
        if (kept > 0)
            qDebug().noquote() << logPrefix +
                                      QStringLiteral("the one-time purge is recorded now; the %1 stored rows were "
                                                     "written after an earlier one and are kept")
                                          .arg(kept);
    }
    QCoro::Task<Rows> reading = read();
    Rows rows = co_await reading;
    if (!owner)
        co_return std::nullopt;
    co_return rows;
}
