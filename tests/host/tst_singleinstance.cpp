// One larderly per user, with real processes: a later start hands over to the
// running one (which raises its window) and exits 0, also when several start at
// once; once the running one has gone, even without cleaning up, the next start
// runs the app; a start while the running one is in its end (it still saves)
// waits for it and then runs the app, or past its bound says why; with no room
// in the runtime folder a start says so, also in a desktop notification. The
// lock is its user's alone, and a run leaves nothing in the temporary folder.
// Each test case has runtime, data and temporary folders of its own.

#include "singleinstance.h"
#include "smallfilesystem.h"
#include "testsupport.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {
const QString kRaised = QStringLiteral("another start handed over: window raised");
const QByteArray kWaiting = "the running larderly is ending: waiting for it to finish saving";

// A larderly process whose output is kept.
struct Larderly {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray output;

    [[nodiscard]] bool running() const { return process->state() != QProcess::NotRunning; }
    [[nodiscard]] bool exitedWith(int code) const {
        return !running() && process->exitStatus() == QProcess::NormalExit && process->exitCode() == code;
    }
    [[nodiscard]] int raises() const { return int(output.count(kRaised.toUtf8())); }
};

// The desktop's notification service, on a session bus of the test's own.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown; // "<summary>: <body>"

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
                const QVariantMap&, int) {
        shown.append(summary + QStringLiteral(": ") + body);
        return uint(shown.size());
    }
};

struct PrivateSessionBus {
    QProcess daemon;
    QString address;
    FakeNotifications notifications;

    // Starts the bus and takes the notification service's name on it.
    bool start() {
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (!waitUntil([this] { return daemon.canReadLine() || daemon.state() == QProcess::NotRunning; }, 30'000) ||
            !daemon.canReadLine())
            return false;
        address = QString::fromUtf8(daemon.readLine().trimmed());
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-session"));
        return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~PrivateSessionBus() {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-session"));
        daemon.kill();
        daemon.waitForFinished(10'000);
    }
};
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;
    std::vector<std::unique_ptr<Larderly>> m_started;

    QString runtimeFolder() const { return m_runtime; }
    QString socketPath() const { return runtimeFolder() + QStringLiteral("/larderly/larderly.sock"); }
    QString lockPath() const { return runtimeFolder() + QStringLiteral("/larderly/larderly.lock"); }
    QString temporaryFolder() const { return m_root->filePath(QStringLiteral("tmp")); }
    // The process id written into the lock by the process holding it; 0 when none.
    qint64 lockHolder() const {
        QFile lock(lockPath());
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    }

    Larderly& start(const QString& program = QStringLiteral(LARDERLY_HOST_PROGRAM), const QString& sessionBus = {}) {
        auto l = std::make_unique<Larderly>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!sessionBus.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
        // Nothing of the user's: runtime, data, settings and cache folders of this test.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root->filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root->filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root->filePath(QStringLiteral("home/cache")));
        env.insert(QStringLiteral("TMPDIR"), temporaryFolder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        l->process->setProcessEnvironment(env);
        l->process->setProcessChannelMode(QProcess::MergedChannels);
        Larderly* raw = l.get();
        connect(raw->process.get(), &QProcess::readyRead, this, [raw] { raw->output += raw->process->readAll(); });
        raw->process->start(program, QStringList{});
        m_started.push_back(std::move(l));
        return *raw;
    }

    // An instance that ran the app and is now in its end: its loop has quit,
    // it holds the lock until its input closes.
    Larderly& instanceInItsEnd() {
        Larderly& held = start(QStringLiteral(HELD_INSTANCE_PROGRAM));
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(held.output.contains("primary\n") || !held.running(), 60'000);
            QVERIFY2(held.running(), held.output.constData());
            held.process->write("q");
            QTRY_VERIFY_WITH_TIMEOUT(held.output.contains("ending\n") || !held.running(), 60'000);
            QVERIFY2(held.running(), held.output.constData());
        }();
        return held;
    }

    // A run that held the lock and was killed.
    void killedRun() {
        Larderly& run = start();
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder() == run.process->processId() && QFile::exists(socketPath()), 60'000);
        run.process->kill();
        QVERIFY(run.process->waitForFinished(10'000));
    }

    // The app runs in `l`: it listens, and a later start is handed over to it.
    void expectRunsTheApp(Larderly& l) {
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder() == l.process->processId() || !l.running(), 60'000);
        QVERIFY2(l.running(), l.output.constData());
        QCOMPARE(modeOf(lockPath()), 0600);
        const int before = l.raises();
        Larderly& later = start();
        QTRY_VERIFY_WITH_TIMEOUT(!later.running(), 60'000);
        QVERIFY2(later.exitedWith(0), later.output.constData());
        QTRY_COMPARE_WITH_TIMEOUT(l.raises(), before + 1, 10'000);
        QVERIFY(l.running());
    }

private slots:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_runtime = m_root->filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(temporaryFolder()));
        QVERIFY(QDir().mkpath(runtimeFolder()));
        QVERIFY(QFile::setPermissions(runtimeFolder(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void cleanup() {
        for (const auto& l : m_started) {
            if (l->running()) {
                l->process->kill();
                l->process->waitForFinished(10'000);
            }
        }
        m_started.clear();
        m_root.reset();
    }

    void laterStartHandsOverAndExits() { expectRunsTheApp(start()); }

    // Started together: exactly one runs the app, the others hand over to it.
    void simultaneousStartsLeaveOne() {
        std::vector<Larderly*> all;
        for (int i = 0; i < 3; ++i)
            all.push_back(&start());
        const auto finished = [&] {
            return std::count_if(all.begin(), all.end(), [](Larderly* l) { return !l->running(); });
        };
        QTRY_COMPARE_WITH_TIMEOUT(finished(), 2, 60'000);
        for (Larderly* l : all)
            if (!l->running())
                QVERIFY2(l->exitedWith(0), l->output.constData());
        Larderly* running = *std::find_if(all.begin(), all.end(), [](Larderly* l) { return l->running(); });
        QTRY_COMPARE_WITH_TIMEOUT(running->raises(), 2, 10'000);
    }

    // Killed, the running app leaves its lock and socket files, and nothing in
    // the temporary folder; the next start takes over.
    void startAfterTheRunningOneWasKilled() {
        killedRun();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::exists(socketPath()));
        QCOMPARE(QDir(temporaryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        expectRunsTheApp(start());
    }

    // A start while the running one is in its end waits for it, and runs the
    // app once it has gone, whether it ended or was killed meanwhile.
    void startDuringTheRunningOnesEnd_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("it ends") << false;
        QTest::newRow("it is killed") << true;
    }
    void startDuringTheRunningOnesEnd() {
        QFETCH(bool, killed);
        Larderly& held = instanceInItsEnd();
        if (QTest::currentTestFailed())
            return;
        Larderly& later = start();
        QTRY_VERIFY_WITH_TIMEOUT(later.output.contains(kWaiting) || !later.running(), 60'000);
        QVERIFY2(later.running(), later.output.constData());
        if (killed)
            held.process->kill();
        else
            held.process->closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(!held.running(), 60'000);
        QVERIFY(killed || held.exitedWith(0));
        expectRunsTheApp(later);
    }

    // One that stays in its end past the bound: the start gives up and says why.
    void startGivesUpOnAnEndPastItsBound() {
        instanceInItsEnd();
        if (QTest::currentTestFailed())
            return;
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtimeFolder().toLocal8Bit());
        SingleInstance instance;
        QString error;
        const SingleInstance::Role role = instance.claim(5s, 300ms, &error);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(role, SingleInstance::Role::Failed);
        QCOMPARE(error, QStringLiteral("the running larderly has not ended after 0.3 s (it may still be saving); "
                                       "start it again once it has closed"));
    }

    // With no room left in the runtime folder the lock cannot be taken, nor a
    // killed run's lock taken over: the start says why, on stderr and in a
    // desktop notification (started from the launcher, it has no console), and
    // fails.
    void fullRuntimeFolder_data() {
        QTest::addColumn<bool>("killedRunBefore");
        QTest::newRow("empty folder") << false;
        QTest::newRow("a killed run's lock in it") << true;
    }
    void fullRuntimeFolder() {
        QFETCH(bool, killedRunBefore);
        SmallFileSystem small;
        QVERIFY(small.isValid());
        m_runtime = small.path();
        QVERIFY(QDir().mkdir(runtimeFolder() + QStringLiteral("/larderly")));
        QVERIFY(QFile::setPermissions(runtimeFolder() + QStringLiteral("/larderly"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        if (killedRunBefore)
            killedRun();
        if (QTest::currentTestFailed())
            return;
        PrivateSessionBus bus;
        QVERIFY(bus.start());
        small.fill(0);
        Larderly& later = start(QStringLiteral(LARDERLY_HOST_PROGRAM), bus.address);
        QTRY_VERIFY_WITH_TIMEOUT(!later.running(), 60'000);
        small.release();
        QVERIFY2(later.exitedWith(1), later.output.constData());
        const QString why = QStringLiteral("no space left in the runtime folder ") + runtimeFolder();
        QVERIFY2(later.output.contains(why.toUtf8()), later.output.constData());
        QCOMPARE(bus.notifications.shown.size(), 1);
        QVERIFY2(bus.notifications.shown.first().startsWith(QStringLiteral("Larderly cannot start: ")),
                 qPrintable(bus.notifications.shown.first()));
        QVERIFY2(bus.notifications.shown.first().contains(why), qPrintable(bus.notifications.shown.first()));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
