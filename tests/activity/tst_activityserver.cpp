// The program's end of the socket: the endpoint directory, the requests over a
// real local socket, and what it refuses (another user, undecodable and
// oversized messages), always keeping the last good state.

#include "activityendpoint.h"
#include "activityframing.h"
#include "activityserver.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

using namespace strictjson;

namespace {
// Runs an ActivityServer in the test's own process and talks to it through a real QLocalSocket, so
// the waits in Client must keep the event loop running for both ends. initTestCase() points
// XDG_RUNTIME_DIR at a temporary directory and stores the socket path the later tests listen on;
// tests that change the variable set it again. Each socket test makes its own server, so no
// activity carries over from one to the next. The sample states differ only in completedSteps, so
// comparing the server's state tells which message took effect last.
ContentState sampleState(qint64 completed) {
    ContentState s;
    s.startedAt = ActivityDate::fromMSecsSinceEpoch(1'700'000'000'000);
    s.totalMinutes = 45;
    s.completedSteps = completed;
    s.totalSteps = 12;
    return s;
}

// A host stand-in: writes raw bytes and reads reply frames.
class Client {
public:
    explicit Client(const QString& path) { m_socket.connectToServer(path); }
    bool connected() { return m_socket.waitForConnected(2000); }
    // Skips the framing that send() adds, so tests can put broken bytes on the wire. flush()
    // writes what it can at once instead of leaving it to the event loop.
    void sendRaw(const QByteArray& bytes) {
        m_socket.write(bytes);
        m_socket.flush();
    }
    void send(const Json& message) { sendRaw(encodeActivityFrame(dumpBytes(message))); }
    // Waits up to 100 rounds of 20 ms, about 2 seconds. An empty result means either that the
    // connection closed without a further frame or that the time ran out.
    std::optional<ActivityReply> reply() {
        for (int i = 0; i < 100; ++i) {
            if (auto frame = m_reader.next())
                return ActivityReply::fromJson(parse(*frame));
            // A closed socket ends the wait only once its buffer is empty, so a reply that arrived
            // just before the close is still read.
            if (m_socket.state() != QLocalSocket::ConnectedState && m_socket.bytesAvailable() == 0)
                return std::nullopt;
            // qWait() runs the event loop, which the server in this same process needs to take the
            // request and answer; a plain sleep would stall both ends.
            QTest::qWait(20);
            m_reader.append(m_socket.readAll());
        }
        return std::nullopt;
    }
    std::optional<ActivityReply> exchange(const Json& message) {
        send(message);
        return reply();
    }
    // Also true at once for a socket that never connected, so call connected() first where that
    // matters.
    bool droppedByServer() {
        return QTest::qWaitFor([this] { return m_socket.state() == QLocalSocket::UnconnectedState; }, 2000);
    }

private:
    QLocalSocket m_socket;
    ActivityFrameReader m_reader;
};
} // namespace

class TestActivityServer : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    // Set once in initTestCase(). Servers are local to a test and gone when it returns, so the
    // next one can listen on the same path.
    QString m_socketPath;

private slots:
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        // Must come before prepare(), which derives the directory from this variable.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        const auto endpoint = ActivityEndpoint::prepare();
        QVERIFY(endpoint);
        m_socketPath = endpoint->socketPath();
    }

    void endpointDirectoryIsPrivate() {
        const auto endpoint = ActivityEndpoint::prepare();
        QVERIFY(endpoint);
        QCOMPARE(endpoint->directory(), m_runtime.path() + "/larderly");
        // lstat() describes the entry itself, so a symbolic link in the directory's place would
        // not pass for its target. The mask 0777 drops the file type bits from the mode.
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(endpoint->directory()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(st.st_uid, ::geteuid());
    }

    // Without a usable runtime directory the endpoint lives under /tmp, named with the user id.
    void endpointFallsBackToTmp_data() {
        QTest::addColumn<QByteArray>("runtime");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("relative") << QByteArray("run/user");
    }
    void endpointFallsBackToTmp() {
        QFETCH(QByteArray, runtime);
        const QString expected = QStringLiteral("/tmp/larderly-%1").arg(::geteuid());
        // Noted before prepare() may create the directory, so that the cleanup leaves alone one
        // that was there before. For user id 1000 the path is /tmp/larderly-1000.
        const bool existed = QFileInfo::exists(expected);
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        const auto endpoint = ActivityEndpoint::prepare();
        // Restored before the checks, because a failing check returns at once and would leave the
        // later tests with the wrong directory.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        QVERIFY(endpoint);
        QCOMPARE(endpoint->directory(), expected);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(expected).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        if (!existed)
            QDir().rmdir(expected);
    }

    // A directory others can enter, or a link in its place, is refused.
    void endpointRefusesUnsafeDirectory_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("group and world readable") << "open";
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("plain file") << "file";
    }
    void endpointRefusesUnsafeDirectory() {
        QFETCH(QString, kind);
        QTemporaryDir other;
        qputenv("XDG_RUNTIME_DIR", other.path().toUtf8());
        const QByteArray dir = QFile::encodeName(other.path() + "/larderly");
        if (kind == u"open") {
            QCOMPARE(::mkdir(dir.constData(), 0700), 0);
            // mkdir() filters its mode through the umask; chmod() does not, so the directory ends
            // up with exactly 0755.
            QCOMPARE(::chmod(dir.constData(), 0755), 0);
        } else if (kind == u"link") {
            // The link leads to a directory that is private in itself, so a refusal is owed to the
            // link and not to its target.
            QCOMPARE(::symlink(QFile::encodeName(m_runtime.path()).constData(), dir.constData()), 0);
        } else {
            QFile f(QFile::decodeName(dir));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString why;
        QVERIFY(!ActivityEndpoint::prepare(&why));
        QVERIFY(!why.isEmpty());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    // A lock taken is its user's alone, also where an earlier run left its
    // lock file readable by everyone.
    void locksAreOwnerOnly_data() {
        QTest::addColumn<bool>("leftBehind");
        QTest::newRow("new") << false;
        QTest::newRow("left by an earlier run") << true;
    }
    void locksAreOwnerOnly() {
        QFETCH(bool, leftBehind);
        const auto endpoint = ActivityEndpoint::prepare();
        QVERIFY(endpoint);
        const QString path = endpoint->directory() + QStringLiteral("/test.lock");
        if (leftBehind) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("12345678\n");
            old.close();
            // Gives mode 0644, so the final check for 0600 fails if the old file's mode is kept.
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ReadOther));
            // Old enough to count as stale whoever wrote it.
            QVERIFY(old.open(QIODevice::ReadWrite));
            // One hour is well past QLockFile's default stale time of 30 seconds. The file was
            // opened again because setFileTime() needs an open file.
            QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QLockFile lock(path);
        QVERIFY(tryLockPrivate(lock, std::chrono::milliseconds(0)));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    void requestsOverTheSocket() {
        ActivityServer server(::geteuid());
        QVERIFY(server.listen(m_socketPath));
        QSignalSpy changed(&server, &ActivityServer::changed);
        QSignalSpy ended(&server, &ActivityServer::ended);
        Client client(m_socketPath);
        QVERIFY(client.connected());

        // Nothing has been started on this new server, so the reply is ok but carries no activity.
        // The pid checked next is the test's own, because the server runs in this process.
        auto r = client.exchange(ActivityRequest::query().toJson());
        QVERIFY(r && r->ok && !r->live);
        QCOMPARE(r->pid, QCoreApplication::applicationPid());

        r = client.exchange(ActivityRequest::start("a1", {"Chicken Curry"}, sampleState(3)).toJson());
        QVERIFY(r && r->ok && r->live);
        QCOMPARE(r->live->id, QStringLiteral("a1"));
        QCOMPARE(r->live->attributes.title, QStringLiteral("Chicken Curry"));
        QCOMPARE(changed.count(), 1);

        r = client.exchange(ActivityRequest::update("a1", sampleState(4)).toJson());
        QVERIFY(r && r->ok);
        QCOMPARE(server.live()->state, sampleState(4));
        QCOMPARE(changed.count(), 2);

        // The same state again repaints nothing.
        r = client.exchange(ActivityRequest::update("a1", sampleState(4)).toJson());
        QVERIFY(r && r->ok);
        QCOMPARE(changed.count(), 2);

        // Another id is not the shown activity: refused, nothing changes.
        r = client.exchange(ActivityRequest::update("b2", sampleState(9)).toJson());
        QVERIFY(r && !r->ok);
        QCOMPARE(server.live()->state, sampleState(4));
        r = client.exchange(ActivityRequest::end("b2").toJson());
        QVERIFY(r && !r->ok);
        QVERIFY(server.live());
        QCOMPARE(ended.count(), 0);

        r = client.exchange(ActivityRequest::end("a1").toJson());
        QVERIFY(r && r->ok && !r->live);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!server.live());
    }

    // Messages that fail to decode are answered with an error and change nothing.
    void badMessagesKeepLastGoodState_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("not JSON") << QByteArray("{\"type\":");
        QTest::newRow("empty frame") << QByteArray();
        // The faulty states carry 9 or 9.5 completed steps while the test starts with 3, so a
        // message applied in part would show. This one leaves out nextTimerLabel.
        QTest::newRow("state lacks a key")
            << QByteArray(R"({"type":"update","id":"a1","state":{"startedAt":1,"totalMinutes":1,"completedSteps":9,)"
                          R"("totalSteps":12,"runningTimers":0,"finishedTimers":0}})");
        QTest::newRow("fraction for a count")
            << QByteArray(R"({"type":"update","id":"a1","state":{"startedAt":1,"totalMinutes":1,"completedSteps":9.5,)"
                          R"("totalSteps":12,"runningTimers":0,"finishedTimers":0,"nextTimerLabel":""}})");
        QTest::newRow("start without a title") << QByteArray(
            R"({"type":"start","id":"z","attributes":{},"state":{"startedAt":1,"totalMinutes":1,)"
            R"("completedSteps":9,"totalSteps":12,"runningTimers":0,"finishedTimers":0,"nextTimerLabel":""}})");
        QTest::newRow("unknown type") << QByteArray(R"({"type":"explode","id":"a1"})");
    }
    void badMessagesKeepLastGoodState() {
        QFETCH(QByteArray, payload);
        ActivityServer server(::geteuid());
        QVERIFY(server.listen(m_socketPath));
        Client client(m_socketPath);
        QVERIFY(client.connected());
        QVERIFY(client.exchange(ActivityRequest::start("a1", {"Soup"}, sampleState(3)).toJson())->ok);
        // Made after the start, so the count covers the bad message alone.
        QSignalSpy changed(&server, &ActivityServer::changed);

        client.sendRaw(encodeActivityFrame(payload));
        const auto r = client.reply();
        QVERIFY(r);
        QVERIFY(!r->ok);
        QVERIFY(!r->error.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(server.live()->state, sampleState(3));
        QCOMPARE(server.live()->attributes.title, QStringLiteral("Soup"));

        // The connection stays usable.
        QVERIFY(client.exchange(ActivityRequest::update("a1", sampleState(5)).toJson())->ok);
        QCOMPARE(server.live()->state, sampleState(5));
    }

    // A frame announced above the cap drops the connection; the state stays.
    void oversizedFrameDropsConnection() {
        ActivityServer server(::geteuid());
        QVERIFY(server.listen(m_socketPath));
        Client client(m_socketPath);
        QVERIFY(client.connected());
        QVERIFY(client.exchange(ActivityRequest::start("a1", {"Soup"}, sampleState(3)).toJson())->ok);

        QByteArray header(4, '\0');
        // The length goes first as four big-endian bytes. It announces one byte more than allowed
        // while just 1024 follow, so the server has to act on the header without waiting for the
        // whole body.
        qToBigEndian(quint32(kMaxActivityFrameBytes + 1), header.data());
        client.sendRaw(header + QByteArray(1024, '{'));
        QVERIFY(client.droppedByServer());
        QCOMPARE(server.live()->state, sampleState(3));

        // A second client shows that the server still listens and that the activity outlived the
        // dropped connection.
        Client next(m_socketPath);
        QVERIFY(next.connected());
        QCOMPARE(next.exchange(ActivityRequest::query().toJson())->live->id, QStringLiteral("a1"));
    }

    // A peer whose user id is not the allowed one gets no answer and is dropped.
    void peerOfAnotherUserIsRefused() {
        // The test connects as its own user, so the server is told to expect a different one: with
        // the allowed id one higher, the test's connection is the foreign one.
        ActivityServer server(::geteuid() + 1);
        QVERIFY(server.listen(m_socketPath));
        QSignalSpy changed(&server, &ActivityServer::changed);
        Client client(m_socketPath);
        // The result is not checked, since the server may already have dropped the connection.
        client.connected();
        client.send(ActivityRequest::start("x", {"Forged"}, sampleState(1)).toJson());
        QVERIFY(client.droppedByServer());
        QVERIFY(!client.reply());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!server.live());
    }

    // A socket file left by a killed run does not stop the next one from listening.
    void replacesStaleSocketFile() {
        {
            ActivityServer first(::geteuid());
            QVERIFY(first.listen(m_socketPath));
        }
        // If the socket file is gone once the first server has ended, a plain file takes its
        // place, so the second server finds something at the path either way.
        QFile stale(m_socketPath);
        if (!stale.exists()) {
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.close();
        }
        ActivityServer second(::geteuid());
        QVERIFY(second.listen(m_socketPath));
        Client client(m_socketPath);
        QVERIFY(client.connected());
    }
};

// An application object without GUI is enough: the sockets and the waits need an event loop but no
// display.
QTEST_GUILESS_MAIN(TestActivityServer)
#include "tst_activityserver.moc"
