#pragma once
// The install's device id: a random version-4 UUID made at the first launch and
// kept under `device_uuid_v1` in the preferences store for good. It is read
// once per process; calls that arrive while the first lookup is pending share
// it, so one id is stored even when the first requests start together. The log
// shows only the id's first eight characters. The object may be destroyed while
// a lookup is pending: the lookup then stores nothing and its waiters fail.
// The app makes one, shared by the backend clients and the views: a second
// one could mint a second id before the first is stored.

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <memory>
#include <optional>

class PreferencesStore;

class DeviceId : public QObject {
    Q_OBJECT

public:
    static constexpr const char* preferencesKey = "device_uuid_v1";

    explicit DeviceId(PreferencesStore& preferences, QObject* parent = nullptr);

    // The id. Fails when the store fails; nothing is kept then, so the next call
    // tries again.
    [[nodiscard]] QCoro::Task<QString> getDeviceId();

    // What the log shows of an id.
    [[nodiscard]] static QString shortForm(const QString& id);

private:
    QCoro::Task<> lookUp(std::shared_ptr<QPromise<QString>> promise);

    PreferencesStore& m_preferences;
    QString m_id;
    std::optional<QFuture<QString>> m_pending;
    // Expires with the object; a lookup checks it after each suspension.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
