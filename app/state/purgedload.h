#pragma once
// The first load of a table that is emptied once, on the first start after
// install: unless the preferences flag says it was done, the purge runs and the
// flag is stored; then the rows are read.
//
// The owner may be destroyed while any step is pending, and the database and
// preferences with it, so each step checks it first: when it is gone the load
// answers nothing and touches neither again. A failed purge, flag write or read
// throws.

#include "platform/preferencesstore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <stdexcept>

// `purge()` returns QCoro::Task<>, `read()` returns QCoro::Task<Rows>; both are
// called only while `owner` lives.
template <typename Rows, typename Purge, typename Read>
QCoro::Task<std::optional<Rows>> loadAfterOneTimePurge(QPointer<QObject> owner, PreferencesStore& preferences,
                                                       QString flag, Purge purge, Read read) {
    const std::optional<bool> purged = co_await preferences.getBool(flag);
    if (!owner)
        co_return std::nullopt;
    if (!purged.value_or(false)) {
        QCoro::Task<> purging = purge();
        co_await purging;
        if (!owner)
            co_return std::nullopt;
        QCoro::Task<bool> storing = preferences.setBool(flag, true);
        if (!co_await storing)
            throw std::runtime_error("could not store " + flag.toStdString());
        if (!owner)
            co_return std::nullopt;
    }
    QCoro::Task<Rows> reading = read();
    Rows rows = co_await reading;
    if (!owner)
        co_return std::nullopt;
    co_return rows;
}
