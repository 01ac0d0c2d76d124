/*
 * Answers with one stored id, creating it when the store holds none. The first caller sets
 * m_pending and starts lookUp, callers arriving meanwhile await the same future, and later ones
 * get m_id directly. lookUp reports through the shared promise, so its outcome, value or
 * exception, reaches every waiter.
 */
#include "deviceid.h"

#include "platform/preferencesstore.h"

#include <QCoroFuture>
#include <QDebug>
#include <QPromise>
#include <QUuid>

#include <stdexcept>

DeviceId::DeviceId(PreferencesStore& preferences, QObject* parent) : QObject(parent), m_preferences(preferences) {}

QString DeviceId::shortForm(const QString& id) { return id.left(8) + QStringLiteral("…"); }

QCoro::Task<QString> DeviceId::getDeviceId() {
    if (!m_id.isEmpty())
        co_return QString(m_id); // a copy: co_return would move the member out
    if (!m_pending) {
        auto promise = std::make_shared<QPromise<QString>>();
        promise->start();
        m_pending = promise->future();
        // Copied before lookUp starts: the coroutine runs at once and, if it never has to suspend,
        // resets m_pending before control returns here.
        const QFuture<QString> future = *m_pending;
        lookUp(promise);
        co_return co_await future;
    }
    const QFuture<QString> future = *m_pending;
    co_return co_await future;
}

QCoro::Task<> DeviceId::lookUp(std::shared_ptr<QPromise<QString>> promise) {
    // This and the store reference are locals because the object may be gone after a co_await,
    // when its members can no longer be read.
    const std::weak_ptr<int> alive = m_alive;
    PreferencesStore& preferences = m_preferences;
    try {
        const QString key = QString::fromLatin1(preferencesKey);
        const std::optional<QString> stored = co_await preferences.getString(key);
        if (alive.expired())
            throw std::runtime_error("the device id was discarded");
        QString id;
        if (stored && !stored->isEmpty()) {
            id = *stored;
            qDebug().noquote() << QStringLiteral("[DeviceID] loaded: ") + shortForm(id);
        } else {
            id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            const bool written = co_await preferences.setString(key, id);
            if (alive.expired())
                throw std::runtime_error("the device id was discarded");
            if (!written)
                throw std::runtime_error("the device id could not be stored");
            qDebug().noquote() << QStringLiteral("[DeviceID] generated: ") + shortForm(id);
        }
        // A new id gets here after the store has confirmed the write. Both members are settled
        // before the promise is, so a caller resumed by the result finds the finished state.
        m_id = id;
        m_pending.reset();
        promise->addResult(id);
    } catch (...) {
        if (!alive.expired())
            m_pending.reset();
        promise->setException(std::current_exception());
    }
    promise->finish();
}
