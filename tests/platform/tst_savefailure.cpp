// Why a write was not kept, as the stores tell it: from the system's error
// number, from a file writer's text (in whatever language the system speaks),
// from SQLite's error and the system error behind it; and what the
// preferences store answers when its write fails.

#include "platform/savefailure.h"

#include "db/databaseexception.h"
#include "platform/filepreferencesstore.h"

#include "testsupport.h"

#include <QCoroTask>
#include <QTest>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {
QString described(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
} // namespace

class TestSaveFailure : public QObject {
    Q_OBJECT

private slots:
    void systemErrors_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("failure"); // a SaveFailure
        QTest::newRow("no space") << ENOSPC << int(SaveFailure::DiskFull);
        QTest::newRow("quota") << EDQUOT << int(SaveFailure::DiskFull);
        QTest::newRow("permission denied") << EACCES << int(SaveFailure::NotWritable);
        QTest::newRow("not permitted") << EPERM << int(SaveFailure::NotWritable);
        QTest::newRow("read-only file system") << EROFS << int(SaveFailure::NotWritable);
        QTest::newRow("file too large") << EFBIG << int(SaveFailure::TooLarge);
        QTest::newRow("input/output error") << EIO << int(SaveFailure::DiskError);
        QTest::newRow("anything else") << EISDIR << int(SaveFailure::Unknown);
        QTest::newRow("none") << 0 << int(SaveFailure::Unknown);
    }
    void systemErrors() {
        QFETCH(int, error);
        QFETCH(int, failure);
        QCOMPARE(int(saveFailureOfSystemError(error)), failure);
        // A writer's text ends with the system's description of the error.
        if (error != 0)
            QCOMPARE(int(saveFailureOfWriteError(QStringLiteral("cannot write /data/preferences.json: ") +
                                                 described(error))),
                     failure);
    }

    void writerTextsWithoutAnError() {
        QCOMPARE(saveFailureOfWriteError(QStringLiteral("cannot create the folder of /data/preferences.json")),
                 SaveFailure::Unknown);
        QCOMPARE(saveFailureOfWriteError(QString()), SaveFailure::Unknown);
    }

    void databaseErrors_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("failure");
        QTest::newRow("full") << SQLITE_FULL << 0 << int(SaveFailure::DiskFull);
        QTest::newRow("an I/O error that was a full disk")
            << SQLITE_IOERR_WRITE << ENOSPC << int(SaveFailure::DiskFull);
        QTest::newRow("an I/O error of the disk") << SQLITE_IOERR_FSYNC << EIO << int(SaveFailure::DiskError);
        QTest::newRow("an I/O error without a system error") << SQLITE_IOERR << 0 << int(SaveFailure::DiskError);
        QTest::newRow("read-only") << SQLITE_READONLY << 0 << int(SaveFailure::NotWritable);
        QTest::newRow("read-only folder") << SQLITE_READONLY_DIRECTORY << EACCES << int(SaveFailure::NotWritable);
        QTest::newRow("cannot open a journal") << SQLITE_CANTOPEN << 0 << int(SaveFailure::NotWritable);
        QTest::newRow("too big") << SQLITE_TOOBIG << 0 << int(SaveFailure::TooLarge);
        QTest::newRow("a refused record") << SQLITE_CONSTRAINT_TRIGGER << 0 << int(SaveFailure::Unknown);
        // The connection's system error outlives the failure that set it.
        QTest::newRow("a refused record after a folder error")
            << SQLITE_CONSTRAINT_TRIGGER << EACCES << int(SaveFailure::Unknown);
        QTest::newRow("a busy file after a full disk") << SQLITE_BUSY << ENOSPC << int(SaveFailure::Unknown);
        QTest::newRow("not SQLite's") << 0 << 0 << int(SaveFailure::Unknown);
    }
    void databaseErrors() {
        QFETCH(int, code);
        QFETCH(int, systemError);
        QFETCH(int, failure);
        QCOMPARE(int(DatabaseException("failed", code, systemError).saveFailure()), failure);
    }

    // A folder that cannot be made (under /proc) gives no system error the
    // store can name; a stored write answers none.
    void thePreferencesStoreAnswersWhy() {
        FilePreferencesStore failing(QStringLiteral("/proc/self/no-such-folder/preferences.json"));
        const WriteOutcome refused = QCoro::waitFor(failing.setString(QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!refused);
        QCOMPARE(refused.failure(), std::optional<SaveFailure>(SaveFailure::Unknown));

        TempAppDirectories directories;
        FilePreferencesStore store(directories);
        const WriteOutcome written = QCoro::waitFor(store.setString(QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(written.stored());
        QCOMPARE(written.failure(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
