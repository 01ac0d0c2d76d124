#pragma once
// Preferences held in memory, for tests. Values are kept as the store would
// keep them (texts and flags per key); a test can seed values, read them back
// directly, switch on failures, and hold reads back so that a load is
// certainly still pending while the test acts.

#include "platform/preferencesstore.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QVariant>

#include <memory>
#include <stdexcept>

class MemoryPreferences final : public PreferencesStore {
public:
    // Failure switches: failing writes answer `why` and store nothing; failing
    // reads throw, like a store whose file cannot be read.
    void setFailWrites(bool fail, SaveFailure why = SaveFailure::Unknown) {
        m_failWrites = fail;
        m_failure = why;
    }
    void setFailReads(bool fail) { m_failReads = fail; }

    // While held, reads wait (on the event loop) until releaseReads().
    void holdReads() {
        m_hold = std::make_shared<QPromise<void>>();
        m_hold->start();
    }
    void releaseReads() {
        if (m_hold)
            m_hold->finish();
        m_hold.reset();
    }

    // Direct access for set-up and checks (no coroutine needed).
    void put(const QString& key, const QVariant& value) { m_values.insert(key, value); }
    [[nodiscard]] QVariant value(const QString& key) const { return m_values.value(key); }
    [[nodiscard]] bool contains(const QString& key) const { return m_values.contains(key); }
    [[nodiscard]] const QHash<QString, QVariant>& values() const { return m_values; }
    [[nodiscard]] int writeCount() const { return m_writes; }
    [[nodiscard]] int readCount() const { return m_reads; }

    [[nodiscard]] QCoro::Task<std::optional<QString>> getString(QString key) override {
        ++m_reads;
        const QFuture<void> released = readsReleased();
        co_await released;
        checkRead();
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd() || it->typeId() != QMetaType::QString)
            co_return std::nullopt;
        co_return it->toString();
    }

    [[nodiscard]] QCoro::Task<std::optional<bool>> getBool(QString key) override {
        ++m_reads;
        const QFuture<void> released = readsReleased();
        co_await released;
        checkRead();
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd() || it->typeId() != QMetaType::Bool)
            co_return std::nullopt;
        co_return it->toBool();
    }

    QCoro::Task<WriteOutcome> setString(QString key, QString value) override { co_return write(key, QVariant(value)); }
    QCoro::Task<WriteOutcome> setBool(QString key, bool value) override { co_return write(key, QVariant(value)); }

    QCoro::Task<WriteOutcome> remove(QString key) override {
        ++m_writes;
        if (m_failWrites)
            co_return WriteOutcome(m_failure);
        m_values.remove(key);
        co_return {};
    }

private:
    // Finished at once unless reads are held.
    [[nodiscard]] QFuture<void> readsReleased() const {
        return m_hold ? m_hold->future() : QtFuture::makeReadyFuture();
    }
    void checkRead() const {
        if (m_failReads)
            throw std::runtime_error("preferences unavailable");
    }
    WriteOutcome write(const QString& key, const QVariant& value) {
        ++m_writes;
        if (m_failWrites)
            return WriteOutcome(m_failure);
        m_values.insert(key, value);
        return {};
    }

    QHash<QString, QVariant> m_values;
    std::shared_ptr<QPromise<void>> m_hold;
    bool m_failWrites = false;
    SaveFailure m_failure = SaveFailure::Unknown;
    bool m_failReads = false;
    int m_writes = 0;
    int m_reads = 0;
};
