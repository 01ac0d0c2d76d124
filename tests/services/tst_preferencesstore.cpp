// The desktop preferences store and atomic file replacement: values survive a
// restart, writes land in call order, an unreadable file is set aside (each
// kept apart), a link to the user's own file is followed, and a
// process killed at any moment while writing leaves a file that still parses.

#include "logcapture.h"
#include "testsupport.h"

#include "platform/atomicfile.h"
#include "platform/filepreferencesstore.h"
#include "strictjson.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The child side of the kill test: writes through the real code until killed.
int writeForever(const QString& mode, const QString& path) {
    QByteArray filler(20000, 'x');
    if (mode == u"prefs") {
        FilePreferencesStore store(path);
        QTextStream out(stdout);
        for (int i = 0;; ++i) {
            filler[i % filler.size()] = char('a' + i % 26);
            QCoro::waitFor(store.setString(QStringLiteral("key_%1").arg(i % 7), QString::fromLatin1(filler)));
            if (i == 0) {
                out << "ready\n";
                out.flush();
            }
        }
    }
    for (int i = 0;; ++i) {
        strictjson::Json catalog = strictjson::Json::object();
        catalog["version"] = i;
        catalog["items"] = strictjson::Json::array({std::string(size_t(20000 + i % 100), 'y')});
        if (!writeFileAtomically(path, strictjson::dumpBytes(catalog)).isEmpty())
            return 2;
        if (i == 0) {
            fputs("ready\n", stdout);
            fflush(stdout);
        }
    }
}

} // namespace

class TstPreferencesStore : public QObject {
    Q_OBJECT

private slots:
    void valuesSurviveARestart() {
        TempAppDirectories dirs;
        {
            FilePreferencesStore store(dirs);
            QVERIFY(QCoro::waitFor(store.setString("user_profile_v1", "{\"name\":\"Ada\"}")));
            QVERIFY(QCoro::waitFor(store.setBool("welcome_dismissed", true)));
            QVERIFY(QCoro::waitFor(store.setString("gone", "x")));
            QVERIFY(QCoro::waitFor(store.remove("gone")));
            QVERIFY(QCoro::waitFor(store.remove("never-there")));
        }
        FilePreferencesStore store(dirs);
        QCOMPARE(QCoro::waitFor(store.getString("user_profile_v1")), std::optional<QString>("{\"name\":\"Ada\"}"));
        QCOMPARE(QCoro::waitFor(store.getBool("welcome_dismissed")), std::optional<bool>(true));
        QCOMPARE(QCoro::waitFor(store.getString("gone")), std::nullopt);
        QCOMPARE(QCoro::waitFor(store.getString("welcome_dismissed")), std::nullopt); // a flag is no text
        QCOMPARE(readFile(store.filePath()),
                 QByteArray("{\"user_profile_v1\":\"{\\\"name\\\":\\\"Ada\\\"}\",\"welcome_dismissed\":true}"));
    }

    void writesOfOneKeyLandInCallOrder() {
        TempAppDirectories dirs;
        FilePreferencesStore store(dirs);
        int answered = 0;
        QList<int> order;
        auto write = [&](int i) -> QCoro::Task<> {
            const bool ok = co_await store.setString("cook_session_v1", QString::number(i));
            if (ok)
                order.append(i);
            ++answered;
        };
        for (int i = 0; i < 50; ++i)
            write(i); // not awaited, as controllers do
        // A read issued after them sees the last one.
        QCOMPARE(QCoro::waitFor(store.getString("cook_session_v1")), std::optional<QString>("49"));
        QVERIFY(waitUntil([&] { return answered == 50; }));
        QList<int> expected;
        for (int i = 0; i < 50; ++i)
            expected.append(i);
        QCOMPARE(order, expected);
        FilePreferencesStore reopened(store.filePath());
        QCOMPARE(QCoro::waitFor(reopened.getString("cook_session_v1")), std::optional<QString>("49"));
    }

    void unreadableFileIsSetAside() {
        TempAppDirectories dirs;
        const QString path = dirs.documentsPath() + "/preferences.json";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("{\"a\":");
        file.close();
        LogCapture log;
        FilePreferencesStore store(dirs);
        QCOMPARE(QCoro::waitFor(store.getString("a")), std::nullopt);
        QVERIFY(QFile::exists(path + ".unreadable"));
        QVERIFY(
            waitUntil([&] { return log.startingWith("[prefs] unreadable preferences file set aside: ").size() == 1; }));
        QVERIFY(QCoro::waitFor(store.setString("a", "b")));
        QCOMPARE(readFile(path), QByteArray("{\"a\":\"b\"}"));
    }

    // Each start that finds the file unreadable sets it aside under a name of
    // its own, so an earlier one (perhaps the only profile that still reads
    // elsewhere) is not lost; the log says where it went. A few are kept, the
    // oldest going first.
    void eachUnreadableFileIsKeptApart() {
        TempAppDirectories dirs;
        const QString path = dirs.documentsPath() + "/preferences.json";
        const QStringList asides{path + ".unreadable", path + ".unreadable.2", path + ".unreadable.3",
                                 path + ".unreadable.4"};
        for (int start = 0; start < asides.size(); ++start) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"start\":" + QByteArray::number(start));
            file.close();
            LogCapture log;
            FilePreferencesStore store(dirs);
            QCOMPARE(QCoro::waitFor(store.getString("start")), std::nullopt);
            const QStringList lines = log.startingWith("[prefs] unreadable preferences file set aside: ");
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].endsWith(" (kept as " + asides[start] + ')'), qPrintable(lines[0]));
        }
        QVERIFY(!QFile::exists(asides[0])); // the oldest went
        for (int start = 1; start < asides.size(); ++start)
            QCOMPARE(readFile(asides[start]), "{\"start\":" + QByteArray::number(start));
    }

    // A preferences file that is a link to a regular file of the user's own,
    // kept elsewhere, is read and written where it leads, and the link stays;
    // a link to anything else is set aside (the link, not what it leads to)
    // and a new file begun.
    void aLinkedFileIsReadWhereItLeads_data() {
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<bool>("followed");
        QTest::newRow("the user's own file") << "own file" << true;
        QTest::newRow("another user's file") << "not mine" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("nothing") << "nothing" << false;
    }
    void aLinkedFileIsReadWhereItLeads() {
        QFETCH(QString, leadsTo);
        QFETCH(bool, followed);
        TempAppDirectories dirs;
        QTemporaryDir elsewhere;
        const QString path = dirs.documentsPath() + "/preferences.json";
        QDir().mkpath(dirs.documentsPath());
        const QString target = elsewhere.filePath("preferences.json");
        const QByteArray kept = "{\"user_profile_v1\":\"Ada\"}";
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
        file.close();
        if (leadsTo == u"not mine") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        }
        const QString to = leadsTo == u"folder"    ? elsewhere.path()
                           : leadsTo == u"nothing" ? elsewhere.filePath("gone.json")
                                                   : target;
        QVERIFY(QFile::link(to, path));
        {
            FilePreferencesStore store(path);
            QCOMPARE(QCoro::waitFor(store.getString("user_profile_v1")),
                     followed ? std::optional<QString>("Ada") : std::nullopt);
            QVERIFY(QCoro::waitFor(store.setString("device_id", "d-1")));
        }
        QCOMPARE(QFileInfo(path).isSymLink(), followed);
        QCOMPARE(QFileInfo(path + ".unreadable").isSymLink(), !followed);
        QCOMPARE(readFile(target), followed ? QByteArray("{\"user_profile_v1\":\"Ada\",\"device_id\":\"d-1\"}") : kept);
        FilePreferencesStore next(path);
        QCOMPARE(QCoro::waitFor(next.getString("device_id")), std::optional<QString>("d-1"));
    }

    void failedWriteAnswersFalse() {
        FilePreferencesStore store(QStringLiteral("/proc/self/no-such-folder/preferences.json")); // cannot be created
        LogCapture log;
        QVERIFY(!QCoro::waitFor(store.setString("k", "v")));
        QVERIFY(waitUntil([&] { return log.startingWith("[prefs] write failed: ").size() == 1; }));
        QCOMPARE(QCoro::waitFor(store.getString("k")), std::optional<QString>("v")); // kept in memory
    }

    void killedWhileWritingLeavesAParsableFile_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("preferences") << "prefs";
        QTest::newRow("catalog cache") << "cache";
    }
    void killedWhileWritingLeavesAParsableFile() {
        QFETCH(QString, mode);
        TempAppDirectories dirs;
        const QString path = dirs.documentsPath() + (mode == u"prefs" ? "/preferences.json" : "/catalog_v1.json");
        QRandomGenerator random(20240515);
        for (int round = 0; round < 12; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--write-forever", mode, path});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000)); // "ready": at least one write done
            QThread::msleep(random.bounded(1, 40));
            child.kill();
            QVERIFY(child.waitForFinished(5000));
            const QByteArray bytes = readFile(path);
            const strictjson::Json json = strictjson::parse(bytes); // throws if torn
            QVERIFY(json.is_object());
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--write-forever") == 0) {
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TstPreferencesStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferencesstore.moc"
