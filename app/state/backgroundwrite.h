#pragma once
// Writes that controllers issue without waiting for them. The write starts at
// once (so writes keep the order of the changes); when it ends, `report` hears
// how (none: stored; else why not: SaveFailure) on the UI thread, in the order
// the writes were issued. A failure also gives the debug log `logPrefix`
// followed by the error and ")". A store that answers a write it did not keep
// (WriteOutcome) counts as failed, and so does a write that throws.

#include "db/databaseexception.h"
#include "platform/savefailure.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

using WriteReport = std::function<void(std::optional<SaveFailure>)>;

namespace backgroundwrite_detail {

inline void logFailure(const QString& logPrefix, const QString& error) {
    qDebug().noquote() << logPrefix + error + QLatin1Char(')');
}

// Logs the exception in flight and answers why the write failed.
inline SaveFailure failureInFlight(const QString& logPrefix) {
    try {
        throw;
    } catch (const DatabaseException& e) {
        logFailure(logPrefix, QString::fromUtf8(e.what()));
        return e.saveFailure();
    } catch (const std::exception& e) {
        logFailure(logPrefix, QString::fromUtf8(e.what()));
    } catch (...) {
        logFailure(logPrefix, QStringLiteral("unknown error"));
    }
    return SaveFailure::Unknown;
}

template <typename T>
QCoro::Task<> watch(QCoro::Task<T> write, QString logPrefix, WriteReport report) {
    std::optional<SaveFailure> failure;
    try {
        if constexpr (std::is_same_v<T, WriteOutcome>) {
            const WriteOutcome outcome = co_await std::move(write);
            failure = outcome.failure();
            if (failure)
                logFailure(logPrefix, QStringLiteral("not stored"));
        } else {
            co_await std::move(write);
        }
    } catch (...) {
        failure = failureInFlight(logPrefix);
    }
    if (report)
        report(failure);
}

} // namespace backgroundwrite_detail

// `start` returns the write's task; it is called now.
template <typename Start>
void issueWrite(Start&& start, QString logPrefix, WriteReport report = {}) {
    try {
        backgroundwrite_detail::watch(std::forward<Start>(start)(), logPrefix, report);
    } catch (...) {
        const SaveFailure failure = backgroundwrite_detail::failureInFlight(logPrefix);
        if (report)
            report(failure);
    }
}

// A report that `owner` tells through its writeFailed(SaveFailure) and
// writeSucceeded() signals, while it lives.
template <typename Owner>
WriteReport reportTo(Owner* owner) {
    return [owner = QPointer<Owner>(owner)](std::optional<SaveFailure> failure) {
        if (!owner)
            return;
        if (failure)
            emit owner->writeFailed(*failure);
        else
            emit owner->writeSucceeded();
    };
}
