// The app's own files as outside input: only regular files are read, each
// within its bound, without waiting on a FIFO; removals reach only regular
// files in a folder of the user's own, never through a link; the start-up tidy
// removes only the writers' leftovers and narrows what an earlier version left
// open.

#include "platform/storedfiles.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, int mode = 0600) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// Makes an entry of `kind` at `path`: "file" (holding `bytes`), "sparse" (of
// `bytes.size()` GiB, holding nothing), "fifo", "device" (a node of /dev/zero),
// "link" (to `target`), "folder".
void make(const QString& kind, const QString& path, const QByteArray& bytes = {}, const QString& target = {}) {
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == u"file") {
        writeFile(path, bytes);
    } else if (kind == u"sparse") {
        writeFile(path, {});
        QCOMPARE(::truncate(native.constData(), off_t(bytes.size()) << 30), 0);
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == u"device") {
        if (!makeZeroDevice(path))
            QSKIP("no device nodes can be made here");
    } else if (kind == u"link") {
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFAIL(qPrintable(kind));
    }
}

} // namespace

class TestStoredFiles : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyRegularFilesWithinTheirBound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        using O = StoredFile::Outcome;
        QTest::newRow("a file") << "file" << QByteArray("hello") << int(O::Read);
        QTest::newRow("an empty file") << "file" << QByteArray() << int(O::Read);
        QTest::newRow("a file at the bound") << "file" << QByteArray(64, 'x') << int(O::Read);
        QTest::newRow("a file one byte past it") << "file" << QByteArray(65, 'x') << int(O::TooLarge);
        QTest::newRow("a sparse file of 1 GiB") << "sparse" << QByteArray(1, 'x') << int(O::TooLarge);
        QTest::newRow("nothing") << "none" << QByteArray() << int(O::Missing);
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a device") << "device" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a link to a file") << "link to a file" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a link to a device") << "link to a device" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a folder") << "folder" << QByteArray() << int(O::NotRegular);
    }
    void readsOnlyRegularFilesWithinTheirBound() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("preferences.json"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere.json"));
        if (kind == u"link to a file") {
            make(QStringLiteral("file"), elsewhere, "{}");
            make(QStringLiteral("link"), path, {}, elsewhere);
        } else if (kind == u"link to a device") {
            make(QStringLiteral("link"), path, {}, QStringLiteral("/dev/zero"));
        } else if (kind != u"none") {
            make(kind, path, bytes);
        }
        const StoredFile file = readStoredFile(path, 64);
        QCOMPARE(int(file.outcome), outcome);
        QCOMPARE(file.bytes, outcome == int(StoredFile::Outcome::Read) ? bytes : QByteArray());
        if (outcome != int(StoredFile::Outcome::Read) && outcome != int(StoredFile::Outcome::Missing))
            QVERIFY2(file.problem.startsWith(path + u' '), qPrintable(file.problem));
    }

    // A sweep removes what it picks (here: everything), but only regular files
    // directly in a folder of the user's own, and nothing where the folder is a link (to a folder of
    // the test's own, outside the app's), lies below one, or is not the user's.
    void sweepsRemoveOnlyTheAppsOwnFiles_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("left"); // of the swept folder's entries
        QTest::addColumn<QString>("refusal");  // the end of the reason, or empty
        QTest::addColumn<int>("removed");
        const QStringList all{"holiday.jpg", "link.jpg", "notes.txt", "pipe.jpg", "sub.jpg"};
        QTest::newRow("the app's own folder") << "own" << QStringList{"link.jpg", "pipe.jpg", "sub.jpg"} << "" << 2;
        QTest::newRow("the folder is a link") << "linked" << all << "is a link, not a folder" << 0;
        QTest::newRow("a folder on the way is a link") << "below a link" << all << "is a link, not a folder" << 0;
        QTest::newRow("outside the app's folder") << "outside" << all << "lies outside" << 0;
        QTest::newRow("another user's folder") << "not mine" << all << "belongs to another user" << 0;
    }
    void sweepsRemoveOnlyTheAppsOwnFiles() {
        QFETCH(QString, layout);
        QFETCH(QStringList, left);
        QFETCH(QString, refusal);
        QFETCH(int, removed);
        QTemporaryDir root;
        QTemporaryDir mine; // the user's own, outside the app's folder
        const QString app = root.filePath(QStringLiteral("documents"));
        QDir().mkpath(app);
        const QString content =
            layout == u"own" || layout == u"not mine" ? app + QStringLiteral("/imported_images") : mine.path();
        make(QStringLiteral("file"), content + QStringLiteral("/holiday.jpg"), "jpeg");
        make(QStringLiteral("file"), content + QStringLiteral("/notes.txt"), "text");
        const QString linked = root.filePath(QStringLiteral("kept.jpg"));
        make(QStringLiteral("file"), linked, "jpeg");
        make(QStringLiteral("link"), content + QStringLiteral("/link.jpg"), {}, linked);
        make(QStringLiteral("fifo"), content + QStringLiteral("/pipe.jpg"));
        make(QStringLiteral("folder"), content + QStringLiteral("/sub.jpg"));
        QString folder = app + QStringLiteral("/imported_images");
        if (layout == u"linked") {
            make(QStringLiteral("link"), folder, {}, mine.path());
        } else if (layout == u"below a link") {
            make(QStringLiteral("link"), app + QStringLiteral("/pictures"), {}, QFileInfo(mine.path()).absolutePath());
            folder = app + QStringLiteral("/pictures/") + QFileInfo(mine.path()).fileName();
        } else if (layout == u"outside") {
            folder = app + QStringLiteral("/../../") + QFileInfo(mine.path()).fileName();
        } else if (layout == u"not mine") {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        const Sweep sweep = removeOwnFiles(app, folder, [](const QString&) { return true; });
        QVERIFY2(refusal.isEmpty() ? sweep.refused.isEmpty() : sweep.refused.contains(refusal),
                 qPrintable(sweep.refused));
        QCOMPARE(QDir(content).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), left);
        QCOMPARE(sweep.removed, removed);
        QVERIFY(QFile::exists(linked));
    }

    // What a kill left of an unfinished write (".<name>.XXXXXX", last written
    // before the start) goes; nothing else does.
    void theTidyRemovesOnlyLeftovers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the catalog's") << ".catalog_v1.json.Ab12Cd"
                                       << "file" << 3600 << true;
        QTest::newRow("the preferences'") << ".preferences.json.x9Y8z7"
                                          << "file" << 60 << true;
        QTest::newRow("a picture's copy") << "imported_images/.r1.jpg.Ab12Cd"
                                          << "file" << 3600 << true;
        QTest::newRow("one this run writes") << ".preferences.json.Ab12Cd"
                                             << "file" << 0 << false;
        QTest::newRow("a hidden file of another name") << ".notes.txt"
                                                       << "file" << 3600 << false;
        QTest::newRow("not hidden") << "catalog_v1.json.Ab12Cd"
                                    << "file" << 3600 << false;
        QTest::newRow("a link by that name") << ".catalog_v1.json.Ab12Cd"
                                             << "link" << 3600 << false;
        QTest::newRow("a FIFO by that name") << ".catalog_v1.json.Ab12Cd"
                                             << "fifo" << 3600 << false;
        QTest::newRow("in a linked folder") << "linked/.catalog_v1.json.Ab12Cd"
                                            << "file" << 3600 << false;
    }
    void theTidyRemovesOnlyLeftovers() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(int, secondsAgo);
        QFETCH(bool, removed);
        QTemporaryDir root;
        QTemporaryDir mine;
        const QDir app(root.filePath(QStringLiteral("documents")));
        QDir().mkpath(app.path());
        make(QStringLiteral("link"), app.filePath(QStringLiteral("linked")), {}, mine.path());
        make(QStringLiteral("file"), mine.filePath(QStringLiteral("target")), "mine");
        const QString entry = app.filePath(path);
        make(kind, entry, QByteArray(1024, 'x'), mine.filePath(QStringLiteral("target")));
        QVERIFY(setModifiedSecondsAgo(entry, secondsAgo));
        const int gone = tidyOwnFolder(app.path(), QDateTime::currentDateTimeUtc().addSecs(-2));
        QCOMPARE(gone, removed ? 1 : 0);
        QCOMPARE(QFileInfo(entry).exists() || QFileInfo(entry).isSymLink(), !removed);
        QVERIFY(QFile::exists(mine.filePath(QStringLiteral("target"))));
    }

    // An earlier version made the files 0644 and the folders 0755: the tidy
    // narrows the user's own to 0600 and 0700, not through a link.
    void theTidyNarrowsWhatWasLeftOpen_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("mode");  // made with
        QTest::addColumn<int>("after"); // found with
        QTest::newRow("the schedule") << "notifications_v1.json" << false << 0644 << 0600;
        QTest::newRow("the preferences") << "preferences.json" << false << 0640 << 0600;
        QTest::newRow("the pictures' folder") << "imported_images" << true << 0755 << 0700;
        QTest::newRow("a picture") << "imported_images/r1.jpg" << false << 0644 << 0600;
        QTest::newRow("the user's own folder behind a link") << "linked" << true << 0755 << 0755;
        QTest::newRow("a file behind a link") << "linked/photo.jpg" << false << 0644 << 0644;
        QTest::newRow("already narrow") << "catalog_v1.json" << false << 0600 << 0600;
    }
    void theTidyNarrowsWhatWasLeftOpen() {
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QFETCH(int, mode);
        QFETCH(int, after);
        QTemporaryDir root;
        QTemporaryDir mine;
        const QDir app(root.filePath(QStringLiteral("documents")));
        QDir().mkpath(app.path());
        make(QStringLiteral("link"), app.filePath(QStringLiteral("linked")), {}, mine.path());
        // Through the link, the entry is made in the user's own folder.
        const QString made = path == u"linked" ? mine.path() : app.filePath(path);
        if (folder)
            QDir().mkpath(made);
        else
            make(QStringLiteral("file"), made, "{}");
        QCOMPARE(::chmod(QFile::encodeName(made).constData(), mode_t(mode)), 0);
        tidyOwnFolder(app.path(), QDateTime::currentDateTimeUtc());
        QCOMPARE(modeOf(made), after);
    }
};

QTEST_GUILESS_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
