#include "deviceid.h"

#include "platform/preferencesstore.h"

#include <QCoroFuture>
#include <QDebug>
#include <QPromise>
#include <QUuid>

#include <stdexcept>

DeviceId::DeviceId(PreferencesStore& preferences) : m_preferences(preferences) {}

QString DeviceId::shortForm(const QString& id) { return id.left(8) + QStringLiteral("…"); }

QCoro::Task<QString> DeviceId::getDeviceId() {
    if (!m_id.isEmpty())
        co_return m_id;
    if (!m_pending) {
        auto promise = std::make_shared<QPromise<QString>>();
        promise->start();
        m_pending = promise->future();
        const QFuture<QString> future = *m_pending;
        lookUp(promise);
        co_return co_await future;
    }
    const QFuture<QString> future = *m_pending;
    co_return co_await future;
}

QCoro::Task<> DeviceId::lookUp(std::shared_ptr<QPromise<QString>> promise) {
    try {
        const QString key = QString::fromLatin1(preferencesKey);
        const std::optional<QString> stored = co_await m_preferences.getString(key);
        QString id;
        if (stored && !stored->isEmpty()) {
            id = *stored;
            qDebug().noquote() << QStringLiteral("[DeviceID] loaded: ") + shortForm(id);
        } else {
            id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (!co_await m_preferences.setString(key, id))
                throw std::runtime_error("the device id could not be stored");
            qDebug().noquote() << QStringLiteral("[DeviceID] generated: ") + shortForm(id);
        }
        m_id = id;
        m_pending.reset();
        promise->addResult(id);
    } catch (...) {
        m_pending.reset();
        promise->setException(std::current_exception());
    }
    promise->finish();
}
