// Replacing a file on a disk that fills up: the old file stays whole, the
// writer learns of the failure, and no half-written file is left beside it;
// once there is room again the write goes through. Nothing is written past the
// bound its reader keeps. Files come out readable by their owner only, in
// folders only their owner may enter. Any name the file system takes is written.

#include "platform/atomicfile.h"
#include "platform/desktopnotifications.h"
#include "platform/filepreferencesstore.h"
#include "platform/shareservice.h"
#include "platform/storedfiles.h"

#include "awaittask.h"
#include "recordingclipboard.h"
#include "smallfilesystem.h"
#include "testsupport.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Everything in the folder but the filler of the full disk.
QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

ScheduledNotification reminder(int id) {
    const QTimeZone berlin("Europe/Berlin");
    return {id,
            "Lunch time 🥙",
            "Your meal prep is in the fridge.",
            QDateTime(QDate(2024, 5, 16), QTime(12, 0), berlin),
            berlin,
            ScheduledNotification::Repeat::Daily,
            QTime()};
}

// One of the app's writers over a file in `folder`; write() answers whether it
// reported success.
class Writer {
public:
    Writer(const QString& kind, const QString& folder) : m_kind(kind), m_dirs(folder) {
        if (kind == u"schedule")
            m_schedule = std::make_unique<DesktopNotifications>(m_dirs, m_clock, [](const QString&, const QString&) {});
        else if (kind == u"preferences")
            m_preferences = std::make_unique<FilePreferencesStore>(path());
        else if (kind == u"share")
            m_share = std::make_unique<DesktopShareService>(m_clipboard);
    }

    [[nodiscard]] QString path() const {
        if (m_kind == u"schedule")
            return QDir(m_dirs.documentsPath()).filePath(QString::fromLatin1(DesktopNotifications::fileName));
        return QDir(m_dirs.documentsPath()).filePath(QStringLiteral("data.json"));
    }

    bool write(int round, const QByteArray& value) {
        if (m_preferences)
            return QCoro::waitFor(m_preferences->setString(QStringLiteral("profile"), QString::fromLatin1(value)));
        if (m_share) // "Save image" of a card drawn on another disk
            return saveShared(round, value);
        if (m_schedule) {
            try {
                awaitTask(m_schedule->schedule(reminder(200 + round)));
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
        return writeFileAtomically(path(), value).isEmpty();
    }

private:
    bool saveShared(int round, const QByteArray& value) {
        const QString card = m_cards.filePath(QStringLiteral("card-%1.png").arg(round));
        QFile file(card);
        if (!file.open(QIODevice::WriteOnly) || file.write(value) != value.size())
            return false;
        file.close();
        QSignalSpy requested(m_share.get(), &DesktopShareService::requested);
        QCoro::Task<> sharing = m_share->share({card, "image/png", "Lemon Pasta", "card.png"});
        const int id = requested.first().at(0).toInt();
        const bool saved = m_share->saveTo(id, QUrl::fromLocalFile(path()));
        m_share->complete(id);
        return waitUntil([&] { return sharing.isReady(); }) && saved;
    }

    QString m_kind;
    FixedAppDirectories m_dirs;
    QTemporaryDir m_cards;
    RecordingClipboard m_clipboard;
    std::unique_ptr<DesktopShareService> m_share;
    FakeClock m_clock{QDateTime(QDate(2024, 5, 16), QTime(9, 0), QTimeZone("Europe/Berlin"))};
    std::unique_ptr<FilePreferencesStore> m_preferences;
    std::unique_ptr<DesktopNotifications> m_schedule;
};

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<qint64>("room"); // bytes left on the disk
        QTest::addColumn<int>("newSize"); // of the value written onto it
        QTest::newRow("preferences, disk full") << "preferences" << qint64(0) << 40;
        QTest::newRow("preferences, larger than the room left") << "preferences" << qint64(8192) << 64 * 1024;
        QTest::newRow("reminder schedule, disk full") << "schedule" << qint64(0) << 0;
        QTest::newRow("plain file, disk full") << "plain" << qint64(0) << 100;
        QTest::newRow("plain file, larger than the room left") << "plain" << qint64(8192) << 200 * 1024;
        QTest::newRow("saved picture, disk full") << "share" << qint64(0) << 9000;
        QTest::newRow("saved picture, larger than the room left") << "share" << qint64(8192) << 200 * 1024;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, writer);
        QFETCH(qint64, room);
        QFETCH(int, newSize);
        SmallFileSystem disk;
        QVERIFY(disk.isValid());
        qInfo().noquote() << "filling:" << disk.kind();
        Writer w(writer, disk.path());
        QVERIFY(w.write(0, "{\"name\":\"Ada\",\"household\":2}"));
        const QByteArray before = readFile(w.path());
        QVERIFY(before.size() > 10);
        const QString folder = QFileInfo(w.path()).absolutePath();
        const QStringList filesBefore = filesIn(folder);

        disk.fill(room);
        QVERIFY2(!w.write(1, QByteArray(newSize, 'n')), "a write the disk refused was reported as stored");
        QCOMPARE(readFile(w.path()), before);
        QCOMPARE(filesIn(folder), filesBefore); // no half-written file left beside it

        disk.release();
        QVERIFY(w.write(2, QByteArray(newSize, 'm')));
        QVERIFY(readFile(w.path()) != before);
        QCOMPARE(filesIn(folder), filesBefore);
    }

    // A file the app reads back within a bound is never written past it: the
    // next start would set it aside unread, with all that was in it. The write
    // is refused, the old file kept, and nothing is left beside it; a store's
    // refused value is taken back, so what is read stays what is stored.
    void aWritePastTheReadersBoundKeepsTheOldFile_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<qint64>("overBound"); // the bytes the new file would hold past the bound
        const struct {
            const char* name;
            const char* writer;
        } writers[] = {{"stored file", "stored"}, {"file worker", "worker"}, {"preferences", "preferences"}};
        for (const auto& w : writers) {
            QTest::addRow("%s, at the bound", w.name) << w.writer << qint64(0);
            QTest::addRow("%s, one byte past it", w.name) << w.writer << qint64(1);
        }
        QTest::newRow("preferences, twice the bound") << "preferences" << FileLimits::preferences;
    }
    void aWritePastTheReadersBoundKeepsTheOldFile() {
        QFETCH(QString, writer);
        QFETCH(qint64, overBound);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("data.json"));
        const QByteArray before = "{\"profile\":\"Ada\"}";
        QCOMPARE(writeFileAtomically(path, before), QString());
        const bool stored = overBound <= 0;
        if (writer == u"preferences") {
            FilePreferencesStore store(path);
            // The new file: {"profile":"Ada","cook":"<value>"}
            const qint64 value =
                FileLimits::preferences + overBound - before.size() - qint64(sizeof ",\"cook\":\"\"") + 1;
            QCOMPARE(QCoro::waitFor(store.setString(QStringLiteral("cook"), QString(qsizetype(value), u'x'))), stored);
            const auto read = QCoro::waitFor(store.getString(QStringLiteral("cook")));
            QCOMPARE(read ? read->size() : -1, stored ? value : -1);
            if (!stored) {
                QCOMPARE(readFile(path), before);
                // The store goes on: a later change is stored beside what was there.
                QVERIFY(QCoro::waitFor(store.setBool(QStringLiteral("welcome_dismissed"), true)));
                QCOMPARE(readFile(path), QByteArray("{\"profile\":\"Ada\",\"welcome_dismissed\":true}"));
            }
        } else {
            const qint64 bound = 4096;
            const QByteArray bytes(qsizetype(bound + overBound), 'x');
            const QString error = writer == u"stored" ? writeStoredFile(path, bytes, bound)
                                                      : SerialFileWorker().write(path, bytes, bound).result();
            QVERIFY2(error.isEmpty() == stored, qPrintable(error));
            QCOMPARE(readFile(path), stored ? bytes : before);
            if (!stored)
                QVERIFY2(error.startsWith(path + QStringLiteral(" would hold ")), qPrintable(error));
        }
        QCOMPARE(filesIn(root.path()), QStringList{QStringLiteral("data.json")});
    }

    void writtenFilesAreTheOwnersAlone() {
        const mode_t previous = ::umask(022); // the usual default, which gave 0644 and 0755
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("new/folder/preferences.json"));
        QCOMPARE(writeFileAtomically(path, "{}"), QString());
        const QString source = root.filePath(QStringLiteral("photo.jpg"));
        QFile(source).open(QIODevice::WriteOnly);
        QCOMPARE(copyFileAtomically(source, root.filePath(QStringLiteral("copies/photo.jpg")), 1024), QString());
        ::umask(previous);
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(root.filePath(QStringLiteral("new"))), 0700);
        QCOMPARE(modeOf(root.filePath(QStringLiteral("new/folder"))), 0700);
        QCOMPARE(modeOf(root.filePath(QStringLiteral("copies/photo.jpg"))), 0600);
        QCOMPARE(modeOf(root.filePath(QStringLiteral("copies"))), 0700);
    }

    // Any name the file system takes is written, however long: the hidden
    // temporary beside it is cut short to fit (between two characters, never
    // inside one), and the start-up tidy still knows it for a writer's.
    void aNameAsLongAsTheFileSystemTakes_data() {
        QTest::addColumn<bool>("usersSave"); // "Save image", else the app's own file
        QTest::addColumn<QByteArray>("name");
        const QByteArray twoBytes = QStringLiteral("\u00e9").toUtf8();
        for (const bool usersSave : {false, true}) {
            const char* writer = usersSave ? "a user's save" : "the app's file";
            QTest::addRow("%s, 234 bytes", writer) << usersSave << QByteArray(230, 'a') + ".png";
            QTest::addRow("%s, 235 bytes", writer) << usersSave << QByteArray(231, 'a') + ".png";
            QTest::addRow("%s, 255 bytes", writer) << usersSave << QByteArray(251, 'a') + ".png";
            QTest::addRow("%s, 255 bytes of two-byte letters", writer)
                << usersSave << "a" + twoBytes.repeated(125) + ".png";
        }
    }
    void aNameAsLongAsTheFileSystemTakes() {
        QFETCH(bool, usersSave);
        QFETCH(QByteArray, name);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("out")));
        const QByteArray folder = QFile::encodeName(root.filePath(QStringLiteral("out")));
        if (::pathconf(folder.constData(), _PC_NAME_MAX) < name.size())
            QSKIP("the file system here takes shorter names");
        const QByteArray target = folder + '/' + name;
        // Every file made in the folder, the temporary among them.
        const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(events >= 0);
        const auto closing = qScopeGuard([events] { ::close(events); });
        QVERIFY(::inotify_add_watch(events, folder.constData(), IN_CREATE) >= 0);

        QString error;
        if (usersSave) {
            const QString source = root.filePath(QStringLiteral("card.png"));
            QFile card(source);
            QVERIFY(card.open(QIODevice::WriteOnly) && card.write("picture") == 7);
            card.close();
            error = copyFileAsUserSaves(source, target, 1024);
        } else {
            error = writeFileAtomically(QFile::decodeName(target), "picture");
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(readFile(QFile::decodeName(target)), QByteArray("picture"));
        QCOMPARE(filesIn(QFile::decodeName(folder)), QStringList{QFile::decodeName(name)});

        QByteArrayList made;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(events, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                made.append(QByteArray(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        made.removeAll(name);
        QCOMPARE(made.size(), 1);
        const QByteArray temporary = made.first();
        QVERIFY2(isWriterTemporary(QFile::decodeName(temporary)), temporary.constData());
        QCOMPARE(QFile::encodeName(QFile::decodeName(temporary)), temporary);
    }

    void copyOfAMissingFileFailsAndWritesNothing() {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("copy.jpg"));
        QVERIFY(copyFileAtomically(root.filePath(QStringLiteral("gone.jpg")), target, 1024).startsWith("cannot read "));
        QVERIFY(!QFile::exists(target));
    }

    // At the end of a run a write may still be on its worker: waiting for every
    // worker's jobs lets the posted events resume the coroutine awaiting it, so
    // its frame ends instead of waiting for an event loop that has stopped.
    void theEndResumesWhoAwaitsAWrite() {
        QTemporaryDir root;
        SerialFileWorker worker;
        QSemaphore gate;
        (void)QtConcurrent::run(&worker.pool(), [&gate] { gate.acquire(); });
        bool resumed = false;
        auto awaiting = [](SerialFileWorker& w, QString path, bool& done) -> QCoro::Task<> {
            co_await w.write(path, "{}", 1024);
            done = true;
        };
        awaiting(worker, root.filePath(QStringLiteral("late.json")), resumed);
        std::thread opener([&gate] { gate.release(); });
        SerialFileWorker::finishAllQueuedJobs();
        QCoreApplication::sendPostedEvents();
        opener.join();
        QVERIFY(resumed);
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
