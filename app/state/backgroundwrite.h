#pragma once
// Writes that controllers issue without waiting for them. The write starts at
// once (so writes keep the order of the changes); when it fails, the debug log
// gets `logPrefix` followed by the error and ")", and nothing else happens. A
// preferences write that answers false counts as failed.

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace backgroundwrite_detail {

inline void logFailure(const QString& logPrefix, const QString& error) {
    qDebug().noquote() << logPrefix + error + QLatin1Char(')');
}

template <typename T>
QCoro::Task<> watch(QCoro::Task<T> write, QString logPrefix) {
    try {
        if constexpr (std::is_same_v<T, bool>) {
            if (!co_await std::move(write))
                logFailure(logPrefix, QStringLiteral("not stored"));
        } else {
            co_await std::move(write);
        }
    } catch (const std::exception& e) {
        logFailure(logPrefix, QString::fromUtf8(e.what()));
    } catch (...) {
        logFailure(logPrefix, QStringLiteral("unknown error"));
    }
}

} // namespace backgroundwrite_detail

// `start` returns the write's task; it is called now.
template <typename Start>
void issueWrite(Start&& start, QString logPrefix) {
    try {
        backgroundwrite_detail::watch(std::forward<Start>(start)(), logPrefix);
    } catch (const std::exception& e) {
        backgroundwrite_detail::logFailure(logPrefix, QString::fromUtf8(e.what()));
    }
}
