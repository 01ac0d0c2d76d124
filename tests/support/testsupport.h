#pragma once
// Test doubles for the platform seams.

#include "platform/appdirectories.h"
#include "platform/assetbundle.h"
#include "platform/clock.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// A clock the test sets and advances. Advancing moves both clocks and makes
// the waits (`callAfter`) that end on the way, in the order they end, each at
// its own time; setting the wall clock (a jump) leaves the monotonic one, and
// the waits, where they are. Nothing waits in real time.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000)) : m_now(std::move(start)) {}
    [[nodiscard]] QDateTime now() const override { return m_now; }
    [[nodiscard]] qint64 monotonicMillis() const override { return m_monotonic; }
    void callAfter(qint64 ms, const QObject* context, std::function<void()> then) const override {
        m_waits.push_back({m_monotonic + std::max<qint64>(ms, 0), m_order++,
                           QPointer<QObject>(const_cast<QObject*>(context)), std::move(then)});
    }
    void set(const QDateTime& now) { m_now = now; }
    void advanceMs(qint64 ms) {
        const qint64 end = m_monotonic + ms;
        for (;;) {
            const auto next = std::min_element(m_waits.begin(), m_waits.end(), [](const Wait& a, const Wait& b) {
                return std::pair(a.due, a.order) < std::pair(b.due, b.order);
            });
            if (next == m_waits.end() || next->due > end)
                break;
            Wait wait = std::move(*next);
            m_waits.erase(next);
            step(wait.due - m_monotonic);
            if (wait.context)
                wait.then();
        }
        step(end - m_monotonic);
    }
    void advanceSeconds(qint64 s) { advanceMs(s * 1000); }

private:
    struct Wait {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    void step(qint64 ms) {
        m_now = m_now.addMSecs(ms);
        m_monotonic += ms;
    }

    QDateTime m_now;
    qint64 m_monotonic = 0;
    mutable std::vector<Wait> m_waits;
    mutable quint64 m_order = 0;
};

// App directories inside a fresh temporary folder, removed with the object.
class TempAppDirectories final : public AppDirectories {
public:
    TempAppDirectories() : m_fixed(m_dir.path()) {}
    [[nodiscard]] QString documentsPath() const override { return m_fixed.documentsPath(); }
    [[nodiscard]] QString temporaryPath() const override { return m_fixed.temporaryPath(); }
    [[nodiscard]] QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    FixedAppDirectories m_fixed;
};

// Assets held in memory; unknown paths throw like the real bundle.
class FakeAssetBundle final : public AssetBundle {
public:
    void put(const QString& path, const QByteArray& bytes) { m_assets.insert(path, bytes); }
    [[nodiscard]] QByteArray load(const QString& assetPath) const override {
        const auto it = m_assets.constFind(assetPath);
        if (it == m_assets.constEnd())
            throw AssetNotFound(assetPath);
        return *it;
    }

private:
    QHash<QString, QByteArray> m_assets;
};

// The app's files and folders are its user's alone (0600 files, 0700 folders):
// the group and everyone else get none of these.
constexpr QFile::Permissions anyoneElse =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Whether the file or folder at `path` is there, and no one but its owner may
// read, write or enter it.
inline bool ownerOnly(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & anyoneElse);
}

// The permission bits of the file or folder at `path` (0600), -1 when it is missing.
inline int modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// A node of the zero device (what /dev/zero is) at `path`; false where no
// device node can be made.
inline bool makeZeroDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
}

// Dates the entry at `path` (a link itself, not what it points to) `secondsAgo`
// before now.
inline bool setModifiedSecondsAgo(const QString& path, qint64 secondsAgo) {
    const auto when = time_t(QDateTime::currentSecsSinceEpoch() - secondsAgo);
    const timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Runs the event loop until `done` is true or the time-out passes.
template <typename Pred>
bool waitUntil(Pred done, int timeoutMs = 5000);

// Runs the event loop until every event posted before the call has been
// handled (posted events are handled in order), so that a coroutine resumed by
// one of them (a finished future, a released hold) has run up to its next
// suspension or its end.
inline bool drainPostedEvents();

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

inline bool drainPostedEvents() {
    bool reached = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
    return waitUntil([&reached] { return reached; });
}

// The most of something that happened within one turn of the event loop: a
// call posted anew each turn (posted events handled in a turn wait for the next
// one) starts the count again.
class TurnCounter {
public:
    TurnCounter() { turn(); }
    void count() { m_most = std::max(m_most, ++m_now); }
    [[nodiscard]] int most() const { return m_most; }

private:
    void turn() {
        m_now = 0;
        QMetaObject::invokeMethod(
            &m_context, [this] { turn(); }, Qt::QueuedConnection);
    }

    QObject m_context; // takes the posted call along when the counter goes
    int m_now = 0;
    int m_most = 0;
};

template <typename Pred>
bool waitUntil(Pred done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
