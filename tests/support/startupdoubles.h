/*
 * Stands in for assets, notifications, analytics and preferences while a test starts the app. The
 * logging doubles append to a list the test owns and passes by reference, so that list must
 * outlive them. The two preferences wrappers likewise borrow an inner store and pass writes
 * straight to it; being stores themselves, they can be stacked.
 */
#pragma once
// Doubles for start-up tests that write one shared log, so the order of the
// steps can be read off it. The slow ones wait a little before they finish,
// so a step that was not awaited would show up interleaved.

#include "platform/analyticssdk.h"
#include "platform/assetbundle.h"
#include "platform/localnotifications.h"
#include "platform/preferencesstore.h"

#include <QCoroTimer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <optional>

// Suspends the caller for about 30 ms, so other work can run meanwhile; it resumes only if an
// event loop is running. The timer lives in the coroutine's frame and so survives the suspension.
inline QCoro::Task<> shortPause() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(30));
    co_await timer;
}

// The bundled assets, with ".env" replaced (or taken away) and every load logged.
class LoggingAssets final : public AssetBundle {
public:
    explicit LoggingAssets(QStringList& log) : m_log(log) {}
    // Set to nullopt, it makes `load` throw AssetNotFound; an empty array still counts as a file
    // that is there.
    std::optional<QByteArray> env = QByteArray("BACKEND_URL=\nAPI_TOKEN=\nMIXPANEL_TOKEN=test-token\n");
    [[nodiscard]] QByteArray load(const QString& path) const override {
        // Logged before the lookup, so a load that throws leaves its line too.
        m_log.append(QStringLiteral("asset ") + path);
        if (path == QLatin1String(".env")) {
            if (!env)
                throw AssetNotFound(path);
            return *env;
        }
        return m_bundle.load(path);
    }

private:
    QStringList& m_log;
    ResourceAssetBundle m_bundle;
};

class LoggingNotifications final : public LocalNotifications {
public:
    explicit LoggingNotifications(QStringList& log) : m_log(log) {}
    bool fail = false;
    QCoro::Task<> initialize() override {
        m_log.append(QStringLiteral("notifications begin"));
        co_await shortPause();
        m_log.append(QStringLiteral("notifications end"));
        // Checked after the pause, so a failing start still logs both lines before the exception
        // reaches the awaiting caller.
        if (fail)
            throw std::runtime_error("no notification facility");
    }
    QCoro::Task<bool> requestPermission() override { co_return false; }
    QCoro::Task<> schedule(ScheduledNotification) override { co_return; }
    QCoro::Task<> cancel(int) override { co_return; }
    [[nodiscard]] QCoro::Task<QList<ScheduledNotification>> pending() override { co_return {}; }

private:
    QStringList& m_log;
};

class LoggingAnalyticsSdk final : public AnalyticsSdk {
public:
    explicit LoggingAnalyticsSdk(QStringList& log) : m_log(log) {}
    bool fail = false;
    QCoro::Task<> initialize(QString, bool, bool) override {
        m_log.append(QStringLiteral("analytics begin"));
        co_await shortPause();
        m_log.append(QStringLiteral("analytics end"));
        if (fail)
            throw std::runtime_error("analytics unreachable");
    }
    void track(const QString&, const AnalyticsProperties&) override {}
    void setOptedOut(bool) override {}

private:
    QStringList& m_log;
};

// Preferences that log the first read of each key.
class LoggingPreferences final : public PreferencesStore {
public:
    explicit LoggingPreferences(PreferencesStore& inner, QStringList& log) : m_inner(inner), m_log(log) {}
    // Not a coroutine itself: the key is noted when the read is asked for, before the inner store
    // is called.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getString(QString key) override {
        note(key);
        return m_inner.getString(key);
    }
    [[nodiscard]] QCoro::Task<std::optional<bool>> getBool(QString key) override {
        note(key);
        return m_inner.getBool(key);
    }
    QCoro::Task<WriteOutcome> setString(QString key, QString value) override { return m_inner.setString(key, value); }
    QCoro::Task<WriteOutcome> setBool(QString key, bool value) override { return m_inner.setBool(key, value); }
    QCoro::Task<WriteOutcome> remove(QString key) override { return m_inner.remove(key); }

private:
    // Reading "a" twice, even once as a string and once as a bool, leaves a single "read a".
    void note(const QString& key) {
        const QString line = QStringLiteral("read ") + key;
        if (!m_log.contains(line))
            m_log.append(line);
    }
    PreferencesStore& m_inner;
    QStringList& m_log;
};

// Preferences that answer reads only after a short pause, like a store on disk.
class SlowPreferences final : public PreferencesStore {
public:
    explicit SlowPreferences(PreferencesStore& inner) : m_inner(inner) {}
    // `key` is taken by value, so the coroutine keeps its own copy across the pause. The inner
    // store is asked only afterwards: a LoggingPreferences inside logs the read late, one wrapped
    // around this logs it at once.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getString(QString key) override {
        co_await shortPause();
        co_return co_await m_inner.getString(key);
    }
    [[nodiscard]] QCoro::Task<std::optional<bool>> getBool(QString key) override {
        co_await shortPause();
        co_return co_await m_inner.getBool(key);
    }
    // Writes skip the pause, so one made while a read is still pausing reaches the inner store
    // before that read does.
    QCoro::Task<WriteOutcome> setString(QString key, QString value) override { return m_inner.setString(key, value); }
    QCoro::Task<WriteOutcome> setBool(QString key, bool value) override { return m_inner.setBool(key, value); }
    QCoro::Task<WriteOutcome> remove(QString key) override { return m_inner.remove(key); }

private:
    PreferencesStore& m_inner;
};
