#pragma once
// The first load of a table that is emptied once, on the first start after
// install. Whether that purge has run is recorded in the database itself, in
// the purge's own transaction (AppDatabase::purgeOnce), so a preferences file
// that is lost or set aside as unreadable never empties the table again.
// Stores made by earlier versions noted the purge as a preferences flag: it is
// read only while the database has no record yet, and turned into one.
//
// The owner may be destroyed while any step is pending, and the database and
// preferences with it, so each step checks it first: when it is gone the load
// answers nothing and touches neither again. A failed question, flag read,
// purge or read throws, and the table keeps its rows.

#include "db/appdatabase.h"
#include "platform/preferencesstore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// `read()` returns QCoro::Task<Rows>; it is called only while `owner` lives.
template <typename Rows, typename Read>
QCoro::Task<std::optional<Rows>> loadAfterOneTimePurge(QPointer<QObject> owner, AppDatabase& database,
                                                       AppDatabase::PurgedTable table, PreferencesStore& preferences,
                                                       QString earlierFlag, Read read) {
    QCoro::Task<bool> asking = database.hasPurged(table);
    const bool purged = co_await asking;
    if (!owner)
        co_return std::nullopt;
    if (!purged) {
        QCoro::Task<std::optional<bool>> flagReading = preferences.getBool(earlierFlag);
        const std::optional<bool> earlier = co_await flagReading;
        const bool purgedEarlier = earlier.value_or(false);
        if (!owner)
            co_return std::nullopt;
        QCoro::Task<> purging = database.purgeOnce(table, purgedEarlier);
        co_await purging;
        if (!owner)
            co_return std::nullopt;
    }
    QCoro::Task<Rows> reading = read();
    Rows rows = co_await reading;
    if (!owner)
        co_return std::nullopt;
    co_return rows;
}
