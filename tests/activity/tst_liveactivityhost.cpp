// The host's side of "larderly/live_activity": the channel's maps become the
// activity's attributes and content state, the calls become socket messages in
// order, the program is started when nobody listens, and a later host finds the
// activity that an earlier one started. Against a fake program on the socket and
// against the real LarderlyActivity program.

#include "activityendpoint.h"
#include "activityframing.h"
#include "liveactivityarguments.h"
#include "liveactivityhost.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>

using namespace std::chrono_literals;
using namespace strictjson;

namespace {
// The odd 123 milliseconds matter: a conversion that rounded the start time to whole seconds would
// fail the comparisons with expectedState().
constexpr qint64 kStartedAtMillis = 1'700'000'000'123;

// Builds the arguments as the channel delivers them, with each number held as a 64-bit integer in
// its QVariant. The fixed 45 minutes and 12 steps are repeated in expectedState(), so a change to
// one needs the same change in the other.
QVariantMap stateMap(qlonglong completed, qlonglong running = 1, qlonglong finished = 0, const QString& label = {}) {
    return QVariantMap{{"totalMinutes", qlonglong(45)},      {"completedSteps", completed},
                       {"totalSteps", qlonglong(12)},        {"runningTimers", running},
                       {"finishedTimers", finished},         {"nextTimerLabel", label},
                       {"startedAtMillis", kStartedAtMillis}};
}

QVariantMap startMap(const QString& title, qlonglong completed = 3) {
    QVariantMap m = stateMap(completed);
    m.insert("title", title);
    return m;
}

// The state that stateMap() with the same arguments must turn into. The date is worked out here
// independently of the host: 1700000000123 - 978307200000 = 721692800123 ms, which divided by
// 1000.0 gives 721692800.123 s. Dividing by an integer would lose the fraction.
ContentState expectedState(qint64 completed, qint64 running = 1, qint64 finished = 0, const QString& label = {}) {
    ContentState s;
    s.startedAt = ActivityDate::fromSecondsSinceReference((kStartedAtMillis - 978'307'200'000) / 1000.0);
    s.totalMinutes = 45;
    s.completedSteps = completed;
    s.totalSteps = 12;
    s.runningTimers = running;
    s.finishedTimers = finished;
    s.nextTimerLabel = label;
    return s;
}

// How one channel call ended. On success errorCode is empty and missingPlugin is false; value may
// still be an invalid QVariant, which is what a call without a result gives.
struct Outcome {
    QVariant value;
    QString errorCode; // of a PlatformException
    bool missingPlugin = false;
};

// Turns the two exceptions a channel call is expected to throw into plain data that QCOMPARE can
// check. The task is taken by value, so it lives in this coroutine's frame until the await is
// over. An exception of another type still passes through to the caller.
QCoro::Task<Outcome> capture(QCoro::Task<QVariant> call) {
    Outcome o;
    try {
        o.value = co_await std::move(call);
    } catch (const PlatformException& e) {
        o.errorCode = e.code();
    } catch (const MissingPluginException&) {
        o.missingPlugin = true;
    }
    co_return o;
}

// A stand-in for the program: records the requests it decodes and answers like
// the real one, or in one of the broken ways.
class FakeActivityProgram : public QObject {
public:
    // Refuse sends a well-formed reply with ok false, Garbage a correct frame around cut-off JSON,
    // Oversized a length header alone, and Silent nothing.
    enum class Mode { Normal, Refuse, Garbage, Oversized, Silent };
    Mode mode = Mode::Normal;
    // Filled before the answer is chosen, so refused and unanswered requests are listed too.
    QList<ActivityRequest> received;
    // The single activity the program holds. It belongs to the program and not to a connection, so
    // it survives a client that disconnects.
    std::optional<LiveActivitySnapshot> live;

    FakeActivityProgram() {
        // One signal may stand for several waiting connections, hence the loop. Each socket gets a
        // reader of its own because a frame can arrive in pieces, and pieces from two clients must
        // not be mixed.
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                m_readers.insert(s, {});
                connect(s, &QLocalSocket::readyRead, this, [this, s] { read(s); });
            }
        });
    }
    // The readers are destroyed before the server, which owns the sockets, and QObject drops this
    // object's connections only after both. Disconnecting first keeps a late readyRead from
    // reaching a destroyed hash.
    ~FakeActivityProgram() override {
        for (QLocalSocket* s : m_readers.keys())
            s->disconnect(this);
    }

    // A socket file left behind by an earlier listener would make listen() fail, so it is removed
    // first.
    bool listen(const QString& path) {
        QLocalServer::removeServer(path);
        return m_server.listen(path);
    }

private:
    // A read may bring half a frame or several at once. The reader keeps an incomplete rest for
    // the next call, and the loop answers each complete frame in the order received.
    void read(QLocalSocket* s) {
        ActivityFrameReader& reader = m_readers[s];
        reader.append(s->readAll());
        while (auto payload = reader.next()) {
            const ActivityRequest request = ActivityRequest::fromJson(parse(*payload));
            received.append(request);
            s->write(answer(request));
            s->flush();
        }
    }

    QByteArray answer(const ActivityRequest& r) {
        // Writing an empty array sends nothing, so the caller is left to run into its reply
        // timeout.
        if (mode == Mode::Silent)
            return {};
        if (mode == Mode::Garbage)
            return encodeActivityFrame("{\"ok\":");
        // Only the four big-endian length bytes are sent, announcing one byte more than the limit.
        // The announced payload never follows.
        if (mode == Mode::Oversized) {
            QByteArray header(4, '\0');
            qToBigEndian(quint32(kMaxActivityFrameBytes + 1), header.data());
            return header;
        }
        ActivityReply reply;
        reply.pid = 4242;
        // An update or end must name the live activity, otherwise it is refused. A start needs no
        // match and replaces whatever was live, and a query passes through the branches without
        // changing anything.
        const bool matches = live && live->id == r.id;
        if (mode == Mode::Refuse ||
            ((r.type == ActivityRequest::Type::Update || r.type == ActivityRequest::Type::End) && !matches)) {
            reply.ok = false;
            reply.error = "refused";
        } else if (r.type == ActivityRequest::Type::Start) {
            live = LiveActivitySnapshot{r.id, *r.attributes, *r.state};
        } else if (r.type == ActivityRequest::Type::Update) {
            live->state = *r.state;
        } else if (r.type == ActivityRequest::Type::End) {
            live.reset();
        }
        // Set after the request has taken effect: the reply to a start already carries the new
        // activity, and the reply to a successful end carries none.
        reply.live = live;
        return encodeActivityFrame(dumpBytes(reply.toJson()));
    }

    QLocalServer m_server;
    QHash<QLocalSocket*, ActivityFrameReader> m_readers;
};

// Asks the program on the socket directly, as a second host would.
std::optional<ActivityReply> queryProgram(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000))
        return std::nullopt;
    socket.write(encodeActivityFrame(dumpBytes(ActivityRequest::query().toJson())));
    ActivityFrameReader reader;
    // Waits up to 50 times 100 ms, about five seconds. A wait that times out is harmless, as
    // readAll() is then empty and the next round tries again. These blocking waits run no event
    // loop, so this works only with a program in another process, not with FakeActivityProgram on
    // the same thread.
    for (int i = 0; i < 50; ++i) {
        socket.waitForReadyRead(100);
        reader.append(socket.readAll());
        if (auto frame = reader.next())
            return ActivityReply::fromJson(parse(*frame));
    }
    return std::nullopt;
}

// Signal 0 delivers nothing and only checks that the process can be signalled. The test for a
// positive pid comes first because kill() takes 0 and negative numbers as process groups. A
// process that has exited but was not yet reaped still counts as alive.
bool processAlive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }
} // namespace

// Drives LiveActivityHost through DesktopMethodChannels, as the app's bridge would, and checks
// both the outcome and what arrived at the program. The tests share one socket path, so each has
// to leave it free for the next; cleanup() sees to the socket file.
class TestLiveActivityHost : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    // Set once in initTestCase(); the fake program listens here, and the real one is queried here.
    QString m_socketPath;
    // Stays 0 until the real program has answered, and lets cleanupTestCase() end it if a test
    // stops early.
    qint64 m_programPid = 0;

    // Options under which no real process is started: launch only counts and runs the callback.
    // Without a callback it returns false, which tells the host that starting failed. The counter
    // is held by pointer and must outlive the host.
    LiveActivityHost::Options fakeOptions(int* launches = nullptr, std::function<void()> onLaunch = {}) {
        LiveActivityHost::Options o;
        o.programPath = "/nonexistent/LarderlyActivity";
        o.launch = [launches, onLaunch](const QString&) {
            if (launches)
                ++*launches;
            if (onLaunch)
                onLaunch();
            return bool(onLaunch);
        };
        // Must stay well above the 200 ms after which startsProgramWhenNobodyListens() begins to
        // listen, while the shorter reply timeout keeps the silent case quick.
        o.launchTimeout = 1500ms;
        o.replyTimeout = 800ms;
        return o;
    }

    // waitFor() runs an event loop until the call is over. That loop is also what lets a
    // FakeActivityProgram on this same thread read the request and answer it.
    Outcome call(DesktopMethodChannels& channels, const QString& method, const QVariant& arguments = {}) {
        return QCoro::waitFor(capture(channels.invoke(LiveActivityHost::channelName, method, arguments)));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        // Has to be set before prepare() is asked for the socket path. Child processes inherit the
        // environment by default, so a program started later sees the same folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        const auto endpoint = ActivityEndpoint::prepare();
        QVERIFY(endpoint);
        m_socketPath = endpoint->socketPath();
    }

    // Needed only when realProgramOutlivesHost() fails midway. After a normal run the process is
    // gone and the check skips the kill.
    void cleanupTestCase() {
        if (processAlive(m_programPid))
            ::kill(pid_t(m_programPid), SIGKILL);
    }

    // Runs after each test function and each data row, so a socket file left by one does not look
    // like a listener to the next.
    void cleanup() { QLocalServer::removeServer(m_socketPath); }

    // ---- channel arguments ------------------------------------------------------

    void startArguments_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value"); // invalid QVariant: remove the key
        QTest::addColumn<bool>("accepted");
        const QStringList keys = {"title",         "totalMinutes",   "completedSteps", "totalSteps",
                                  "runningTimers", "finishedTimers", "nextTimerLabel", "startedAtMillis"};
        // Absent, null and of the wrong type are three separate cases for all eight keys. The null
        // is a valid QVariant holding nullptr, so startArguments() inserts it instead of removing
        // the key.
        for (const QString& key : keys) {
            QTest::addRow("%s missing", qPrintable(key)) << key << QVariant() << false;
            QTest::addRow("%s null", qPrintable(key)) << key << QVariant::fromValue(nullptr) << false;
            QTest::addRow("%s bool", qPrintable(key)) << key << QVariant(true) << false;
        }
        // mid(1, 5) picks totalMinutes to finishedTimers; with startedAtMillis these are the six
        // integer keys. A double is refused even when whole, such as 2.0, while a 32-bit int is
        // accepted. The last row holds 2^63, one more than the largest signed 64-bit value.
        for (const QString& key : keys.mid(1, 5) + QStringList{"startedAtMillis"}) {
            QTest::addRow("%s fraction", qPrintable(key)) << key << QVariant(2.5) << false;
            QTest::addRow("%s whole double", qPrintable(key)) << key << QVariant(2.0) << false;
            QTest::addRow("%s text", qPrintable(key)) << key << QVariant("2") << false;
            QTest::addRow("%s int", qPrintable(key)) << key << QVariant(int(2)) << true;
            QTest::addRow("%s above 64 bits", qPrintable(key)) << key << QVariant(qulonglong(1) << 63) << false;
        }
        QTest::newRow("title a number") << "title" << QVariant(qlonglong(3)) << false;
        QTest::newRow("label a number") << "nextTimerLabel" << QVariant(qlonglong(3)) << false;
        // A key the host does not know is ignored, not refused.
        QTest::newRow("extra key") << "colour" << QVariant("red") << true;
    }
    void startArguments() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        // Starts from a complete, valid map and changes one key, so a refusal can only come from
        // that key.
        QVariantMap map = startMap("Chicken Curry");
        if (value.isValid())
            map.insert(key, value);
        else
            map.remove(key);
        try {
            // If a bad value is accepted, no exception is thrown and the next check fails the row.
            // A refusal must carry the code bad-arguments and name the offending key in its
            // message.
            const LiveActivityStart start = liveActivityStartFromChannel(map);
            QVERIFY(accepted);
            QCOMPARE(start.attributes.title, QStringLiteral("Chicken Curry"));
        } catch (const PlatformException& e) {
            QVERIFY2(!accepted, e.what());
            QCOMPARE(e.code(), QStringLiteral("bad-arguments"));
            QVERIFY(QString::fromUtf8(e.what()).contains(key));
        }
    }

    // The channel's milliseconds become the state's date; everything else one to one.
    void startArgumentsConvert() {
        const LiveActivityStart start = liveActivityStartFromChannel(startMap("2 recipes", 5));
        QCOMPARE(start.attributes.title, QStringLiteral("2 recipes"));
        QCOMPARE(start.state, expectedState(5));
        // Checks the way back as well: the date is kept as fractional seconds, and the 123 ms must
        // survive the round trip.
        QCOMPARE(start.state.startedAt.toMSecsSinceEpoch(), kStartedAtMillis);
        QCOMPARE(liveActivityStateFromChannel(stateMap(5)), expectedState(5));
        // Arguments that are not a map at all are refused with the same exception type.
        QVERIFY_THROWS_EXCEPTION(PlatformException, (void)liveActivityStateFromChannel(QVariantList{}));
    }

    // ---- against a fake program --------------------------------------------------

    void callsInOrderProduceMessages() {
        FakeActivityProgram program;
        QVERIFY(program.listen(m_socketPath));
        int launches = 0;
        LiveActivityHost host(fakeOptions(&launches));
        DesktopMethodChannels channels;
        channels.setHandler(LiveActivityHost::channelName, host.handler());

        const Outcome started = call(channels, "start", startMap("Chicken Curry"));
        QVERIFY(started.errorCode.isEmpty());
        const QString id = started.value.toString();
        // fromString() gives a null id for text that is no UUID, so this also proves that start
        // returned a well-formed one.
        QVERIFY(!QUuid::fromString(id).isNull());
        QCOMPARE(call(channels, "update", stateMap(4, 0, 1, "Rice ready")).value, QVariant());
        QCOMPARE(host.currentId(), id);
        QCOMPARE(call(channels, "end").value, QVariant());
        QVERIFY(host.currentId().isEmpty());
        // Nothing is current any more: the next end only asks.
        QCOMPARE(call(channels, "end").value, QVariant());

        QCOMPARE(launches, 0);
        // The fourth request is the second end: with no current activity the host sends a query
        // rather than an end. The launch count stays 0 because the program was listening from the
        // beginning.
        QCOMPARE(program.received,
                 (QList<ActivityRequest>{ActivityRequest::start(id, {"Chicken Curry"}, expectedState(3)),
                                         ActivityRequest::update(id, expectedState(4, 0, 1, "Rice ready")),
                                         ActivityRequest::end(id), ActivityRequest::query()}));
    }

    void startsProgramWhenNobodyListens() {
        FakeActivityProgram program;
        int launches = 0;
        // The launch reports success at once, but the program listens only 200 ms later. The host
        // therefore has to keep trying to connect within its launch timeout instead of giving up
        // on the first refusal.
        LiveActivityHost host(
            fakeOptions(&launches, [&] { QTimer::singleShot(200, [&] { program.listen(m_socketPath); }); }));
        DesktopMethodChannels channels;
        channels.setHandler(LiveActivityHost::channelName, host.handler());

        // attach never starts the program.
        QCOMPARE(call(channels, "attach").value, QVariant());
        QCOMPARE(launches, 0);

        const Outcome started = call(channels, "start", startMap("Soup"));
        QVERIFY(started.errorCode.isEmpty());
        QCOMPARE(launches, 1);
        QVERIFY(call(channels, "update", stateMap(6)).errorCode.isEmpty());
        QCOMPARE(launches, 1);
        // Just the start and the update: the earlier attach found no listener, so it left no
        // request behind.
        QCOMPARE(program.received.size(), 2);
        QCOMPARE(program.received.at(1).state, expectedState(6));
    }

    void failuresReachTheBridge_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("code");
        QTest::newRow("program cannot be started") << "no program"
                                                   << "start"
                                                   << "unavailable";
        QTest::newRow("program refuses") << "refuse"
                                         << "start"
                                         << "refused";
        // A reply that cannot be parsed, one that is too long and one that never comes all reach
        // the bridge as unavailable. Only a readable reply with ok false becomes refused.
        QTest::newRow("forged reply") << "garbage"
                                      << "start"
                                      << "unavailable";
        QTest::newRow("oversized reply") << "oversized"
                                         << "start"
                                         << "unavailable";
        QTest::newRow("no reply") << "silent"
                                  << "start"
                                  << "unavailable";
        // The code is no-activity rather than refused, so the bridge can tell a missing activity
        // from a program that said no.
        QTest::newRow("update without an activity") << "normal"
                                                    << "update"
                                                    << "no-activity";
        QTest::newRow("bad arguments") << "normal"
                                       << "start-bad"
                                       << "bad-arguments";
    }
    void failuresReachTheBridge() {
        QFETCH(QString, situation);
        QFETCH(QString, method);
        QFETCH(QString, code);
        FakeActivityProgram program;
        if (situation != u"no program")
            QVERIFY(program.listen(m_socketPath));
        // The situations "no program" and "normal" both fall through to Normal; in the first the
        // mode has no effect, since nothing listens.
        program.mode = situation == u"refuse"      ? FakeActivityProgram::Mode::Refuse
                       : situation == u"garbage"   ? FakeActivityProgram::Mode::Garbage
                       : situation == u"oversized" ? FakeActivityProgram::Mode::Oversized
                       : situation == u"silent"    ? FakeActivityProgram::Mode::Silent
                                                   : FakeActivityProgram::Mode::Normal;
        LiveActivityHost host(fakeOptions());
        DesktopMethodChannels channels;
        channels.setHandler(LiveActivityHost::channelName, host.handler());

        QVariant arguments = method == u"update" ? QVariant(stateMap(1)) : QVariant(startMap("Soup"));
        // "start-bad" is no channel method. It marks the row whose completedSteps is the double
        // 2.0, and the call below sends it as a plain start.
        if (method == u"start-bad") {
            QVariantMap bad = startMap("Soup");
            bad.insert("completedSteps", 2.0);
            arguments = bad;
        }
        const Outcome outcome = call(channels, method == u"start-bad" ? QStringLiteral("start") : method, arguments);
        QCOMPARE(outcome.errorCode, code);
        // A failed call must not leave an id behind, or later updates would be aimed at an
        // activity that does not exist.
        QVERIFY(host.currentId().isEmpty());
        // Arguments are checked before anything is sent, so the program must not have seen a
        // request.
        if (code == u"bad-arguments")
            QVERIFY(program.received.isEmpty());
    }

    void unknownMethodIsMissing() {
        LiveActivityHost host(fakeOptions());
        DesktopMethodChannels channels;
        channels.setHandler(LiveActivityHost::channelName, host.handler());
        // The channel has a handler here, yet an unknown method must end in MissingPluginException
        // and not in a PlatformException with some code.
        QVERIFY(call(channels, "pause").missingPlugin);
    }

    // ---- against the real program -------------------------------------------------

    // The activity outlives the host that started it; a new host attaches to it,
    // updates and ends it; the program refuses forged and oversized messages.
    void realProgramOutlivesHost() {
        // launch is left at its default here, so the host itself starts the program named by
        // programPath.
        LiveActivityHost::Options options;
        options.programPath = QStringLiteral(LARDERLY_ACTIVITY_PROGRAM);
        // Declared outside the block so that it outlives the first host and can be compared with
        // what the second one finds.
        QString id;
        {
            LiveActivityHost first(options);
            DesktopMethodChannels channels;
            channels.setHandler(LiveActivityHost::channelName, first.handler());
            QCOMPARE(call(channels, "attach").value, QVariant());
            const Outcome started = call(channels, "start", startMap("Chicken Curry"));
            QVERIFY2(started.errorCode.isEmpty(), qPrintable(started.errorCode));
            id = started.value.toString();
            QVERIFY(!id.isEmpty());
        }

        // Asks over a separate connection after the first host is destroyed, so the answer can
        // only come from the program's own state.
        auto shown = queryProgram(m_socketPath);
        QVERIFY(shown && shown->live);
        // Stored before the remaining checks, so that a failure further down still lets
        // cleanupTestCase() end the process.
        m_programPid = shown->pid;
        struct stat lock {};
        QCOMPARE(::stat(QFile::encodeName(ActivityEndpoint::prepare()->lockPath()).constData(), &lock), 0);
        QCOMPARE(lock.st_mode & 0777, 0600u); // the program's lock is its user's alone
        QVERIFY(processAlive(m_programPid));
        QCOMPARE(shown->live->id, id);
        QCOMPARE(shown->live->attributes.title, QStringLiteral("Chicken Curry"));
        QCOMPARE(shown->live->state, expectedState(3));

        LiveActivityHost second(options);
        DesktopMethodChannels channels;
        channels.setHandler(LiveActivityHost::channelName, second.handler());
        // The second host was never told the id; attach has to learn it from the running program,
        // and the update then goes to that activity.
        QCOMPARE(call(channels, "attach").value.toString(), id);
        QVERIFY(call(channels, "update", stateMap(7, 0, 2)).errorCode.isEmpty());
        QCOMPARE(queryProgram(m_socketPath)->live->state, expectedState(7, 0, 2));

        // Forged and oversized messages straight to the program change nothing.
        {
            QLocalSocket forger;
            forger.connectToServer(m_socketPath);
            QVERIFY(forger.waitForConnected(2000));
            // The frame and the id are right, but completedSteps is 1.5 and most of the state's
            // fields are absent, so the content alone has to get it refused.
            forger.write(encodeActivityFrame(R"({"type":"update","id":")" + id.toUtf8() +
                                             R"(","state":{"startedAt":0,"completedSteps":1.5}})"));
            QByteArray header(4, '\0');
            // Announces four times the allowed length but brings only 512 bytes. The program is
            // expected to hang up within three seconds instead of waiting for the rest.
            qToBigEndian(quint32(kMaxActivityFrameBytes * 4), header.data());
            forger.write(header + QByteArray(512, 'x'));
            forger.flush();
            QVERIFY(QTest::qWaitFor([&] { return forger.state() == QLocalSocket::UnconnectedState; }, 3000));
        }
        QCOMPARE(queryProgram(m_socketPath)->live->state, expectedState(7, 0, 2));

        // End: the program leaves, and nothing is there to attach to.
        QCOMPARE(call(channels, "end").value, QVariant());
        // The end call returns before the process has gone, so its exit is awaited for up to ten
        // seconds. Only then does the third host's empty attach show that nothing was left behind.
        QVERIFY(QTest::qWaitFor([&] { return !processAlive(m_programPid); }, 10'000));
        LiveActivityHost third(options);
        DesktopMethodChannels later;
        later.setHandler(LiveActivityHost::channelName, third.handler());
        QCOMPARE(call(later, "attach").value, QVariant());
    }
};

QTEST_MAIN(TestLiveActivityHost)
#include "tst_liveactivityhost.moc"
