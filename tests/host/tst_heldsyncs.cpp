// Nothing on the way to the first window waits for the disk: with every sync
// of the larderly process held (a preloaded shim, heldsyncs.cpp, holds them
// until the test lets them go), a first and a later start show their first
// content, and a start takes the one-instance lock and listens for later
// starts, while the syncs are still held. What waited for a sync meanwhile
// goes on once they are let go, and the run ends.

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kFirstContent = "self-test: first content after";

// The sanitizer's runtime has to come first among preloaded libraries: the one
// this test runs with, when it runs with one.
QString sanitizerRuntime() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains("/libasan.so"))
            return QString::fromLocal8Bit(line.mid(at));
    }
    return {};
}

// Holds every sync of the processes started with its environment while it is
// held, through a FIFO it keeps open for writing.
class SyncHold {
public:
    explicit SyncHold(const QString& fifo) : m_fifo(fifo) {
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0)
            m_fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC);
    }
    ~SyncHold() { release(); }
    [[nodiscard]] bool held() const { return m_fd >= 0; }
    void release() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    [[nodiscard]] const QString& fifo() const { return m_fifo; }

private:
    QString m_fifo;
    int m_fd = -1;
};
} // namespace

class TestHeldSyncs : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString path(const QString& name) const { return m_root->filePath(name); }
    QString syncLog() const { return path(QStringLiteral("syncs.log")); }

    // A larderly process with its own folders; its syncs wait while `hold` is held.
    std::unique_ptr<QProcess> start(const QStringList& arguments, const SyncHold& hold) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("home/cache")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString runtime = sanitizerRuntime();
        env.insert(QStringLiteral("LD_PRELOAD"),
                   (runtime.isEmpty() ? QString() : runtime + QLatin1Char(' ')) + QStringLiteral(HELD_SYNCS_LIBRARY));
        env.insert(QStringLiteral("LARDERLY_HELD_SYNCS"), hold.fifo());
        env.insert(QStringLiteral("LARDERLY_HELD_SYNCS_LOG"), syncLog());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(LARDERLY_HOST_PROGRAM), arguments);
        return process;
    }

    QByteArray syncs() const {
        QFile log(syncLog());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

private slots:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        for (const char* folder : {"runtime", "home", "tmp"})
            QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("runtime")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // The self-test's run, on a data folder of the test's: the first start
    // makes the database after its first frame; a later one opens it and
    // reads what is stored before it.
    void firstContent_data() {
        QTest::addColumn<int>("startsBefore");
        QTest::addColumn<bool>("writesAfter"); // the database it makes
        QTest::newRow("first start") << 0 << true;
        QTest::newRow("later start") << 1 << false;
    }
    void firstContent() {
        QFETCH(int, startsBefore);
        QFETCH(bool, writesAfter);
        const QStringList selfTest{QStringLiteral("--self-test=") + path(QStringLiteral("data"))};
        for (int i = 0; i < startsBefore; ++i) {
            SyncHold none(path(QStringLiteral("unheld%1").arg(i)));
            none.release();
            const auto earlier = start(selfTest, none);
            QVERIFY(earlier->waitForFinished(120'000));
            QVERIFY2(earlier->exitStatus() == QProcess::NormalExit, earlier->readAll().constData());
        }
        QFile::remove(syncLog());

        SyncHold hold(path(QStringLiteral("held")));
        QVERIFY(hold.held());
        const auto run = start(selfTest, hold);
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT(
            (output += run->readAll()).contains(kFirstContent) || run->state() == QProcess::NotRunning, 60'000);
        QVERIFY2(output.contains(kFirstContent), output.constData());
        // A first start writes once its first frame is out, and those writes wait.
        if (writesAfter) {
            QTRY_VERIFY_WITH_TIMEOUT(!syncs().isEmpty(), 60'000);
            QVERIFY(run->state() == QProcess::Running);
        }
        hold.release();
        QVERIFY(run->waitForFinished(120'000));
        output += run->readAll();
        QVERIFY2(run->exitStatus() == QProcess::NormalExit, output.constData());
    }

    // A start takes the one-instance lock, and listens for later starts, with
    // its syncs held.
    void instanceLock() {
        SyncHold hold(path(QStringLiteral("held")));
        QVERIFY(hold.held());
        const auto run = start({}, hold);
        const QString folder = path(QStringLiteral("runtime/larderly/"));
        const auto holder = [&] {
            QFile lock(folder + QStringLiteral("larderly.lock"));
            return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            (holder() == run->processId() && QFile::exists(folder + QStringLiteral("larderly.sock"))) ||
                run->state() == QProcess::NotRunning,
            60'000);
        QVERIFY2(run->state() == QProcess::Running, run->readAll().constData());
        hold.release();
        run->kill();
        QVERIFY(run->waitForFinished(60'000));
    }
};

QTEST_MAIN(TestHeldSyncs)
#include "tst_heldsyncs.moc"
