// The app's own files as outside input: only regular files are read, each
// within its bound, without waiting on a FIFO; removals reach only regular
// files in a folder of the user's own, never through a link; the start-up tidy
// removes only the writers' leftovers and narrows what an earlier version left
// open. What is set aside is kept, a few of each; a link is followed only to
// a regular file of the user's own.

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

// Makes the parent folders too, so a test can name a nested path directly. The mode is set by
// chmod after writing, because the umask would otherwise take bits from it.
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
    // The POSIX calls below take bytes in the file system's encoding and not a QString.
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == u"file") {
        writeFile(path, bytes);
    } else if (kind == u"sparse") {
        writeFile(path, {});
        // Extending by truncate() sets the length without writing data. One byte in `bytes` gives
        // 1 << 30, or 1073741824 bytes, and uses next to no disk space.
        QCOMPARE(::truncate(native.constData(), off_t(bytes.size()) << 30), 0);
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading normally blocks until someone writes. Nobody does here, so a
        // reader that opened it plainly would hang the test.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == u"device") {
        // Making a device node usually takes privileges the test does not have, so the row is
        // skipped and not counted as a failure.
        if (!makeZeroDevice(path))
            QSKIP("no device nodes can be made here");
    } else if (kind == u"link") {
        // QFile::link() takes the target first and the link's own path second, the reverse of this
        // function's order.
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        // A misspelt kind in a row fails by name and does not leave the test running against a
        // missing entry.
        QFAIL(qPrintable(kind));
    }
}

} // namespace

// The tests share one method: a QTemporaryDir plays the app's own folder, in most of them a second
// one, `mine`, plays a place of the user's outside it, and make() fills both with the entries a
// row names. One function from storedfiles.h is then called, and both its answer and what is left
// on disk are checked. The second folder matters because links lead into it: a change there means
// that a function followed a link it should have left alone.
class TestStoredFiles : public QObject {
    Q_OBJECT

private slots:
    // The bound is 64 bytes and is itself allowed: 64 bytes are read and 65 are too large. The
    // outcome is stored as an int so that it can be a column and be compared without registering
    // the enum.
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
        // This kind is not passed to make(); the path stays empty.
        QTest::newRow("nothing") << "none" << QByteArray() << int(O::Missing);
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a device") << "device" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a link to a file") << "link to a file" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a link to a device") << "link to a device" << QByteArray() << int(O::NotRegular);
        QTest::newRow("a folder") << "folder" << QByteArray() << int(O::NotRegular);
    }
    // One path is read in each row, whatever kind of entry stands there, so the rows differ in
    // that entry alone.
    void readsOnlyRegularFilesWithinTheirBound() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("preferences.json"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere.json"));
        // The target is a regular file well within the bound, so only the link in front of it can
        // be the reason for refusing.
        if (kind == u"link to a file") {
            make(QStringLiteral("file"), elsewhere, "{}");
            make(QStringLiteral("link"), path, {}, elsewhere);
        } else if (kind == u"link to a device") {
            // /dev/zero has no end: a read that followed this link without a limit would not
            // finish.
            make(QStringLiteral("link"), path, {}, QStringLiteral("/dev/zero"));
        } else if (kind != u"none") {
            make(kind, path, bytes);
        }
        const StoredFile file = readStoredFile(path, 64);
        QCOMPARE(int(file.outcome), outcome);
        // An empty file and a refused one both give no bytes, so callers have to look at the
        // outcome to tell them apart.
        QCOMPARE(file.bytes, outcome == int(StoredFile::Outcome::Read) ? bytes : QByteArray());
        // A missing file is left out here along with a good read. The other outcomes have to
        // explain themselves in a message that starts with the path.
        if (outcome != int(StoredFile::Outcome::Read) && outcome != int(StoredFile::Outcome::Missing))
            QVERIFY2(file.problem.startsWith(path + u' '), qPrintable(file.problem));
    }

    // A sweep removes what it picks (here: everything), but only regular files
    // directly in a folder of the user's own, and nothing where the folder is a link (to a folder of
    // the test's own, outside the app's), lies below one, or is not the user's.
    void sweepsRemoveOnlyTheAppsOwnFiles_data() {
        // The expected names are in alphabetical order, as QDir lists them. In the app's own
        // folder, holiday.jpg and notes.txt go, which makes 2 removed, while the link, the FIFO
        // and the folder stay although the filter picks them too.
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
    // `content` is where the entries really lie and `folder` is the path given to the sweep. In
    // the refused link and outside layouts the two are spelt differently but lead to the same
    // place, so a sweep that went ahead would remove files from `content`.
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
        // The target of link.jpg lies outside the swept folder. Its survival, checked last, shows
        // that the link was not followed.
        const QString linked = root.filePath(QStringLiteral("kept.jpg"));
        make(QStringLiteral("file"), linked, "jpeg");
        make(QStringLiteral("link"), content + QStringLiteral("/link.jpg"), {}, linked);
        make(QStringLiteral("fifo"), content + QStringLiteral("/pipe.jpg"));
        make(QStringLiteral("folder"), content + QStringLiteral("/sub.jpg"));
        QString folder = app + QStringLiteral("/imported_images");
        if (layout == u"linked") {
            make(QStringLiteral("link"), folder, {}, mine.path());
        } else if (layout == u"below a link") {
            // The link leads to the parent of `mine`, so the last part of the path is a real
            // folder and only a part in the middle is a link. Checking the last part alone would
            // miss it.
            make(QStringLiteral("link"), app + QStringLiteral("/pictures"), {}, QFileInfo(mine.path()).absolutePath());
            folder = app + QStringLiteral("/pictures/") + QFileInfo(mine.path()).fileName();
        } else if (layout == u"outside") {
            // The text of this path begins with the app's folder, but its two steps up leave it:
            // with /tmp/r/documents and /tmp/m, it becomes /tmp/r/documents/../../m, which is
            // /tmp/m. A plain comparison of prefixes would accept it.
            folder = app + QStringLiteral("/../../") + QFileInfo(mine.path()).fileName();
        } else if (layout == u"not mine") {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            // Only the folder changes hands, not its entries. Root could still delete them, so a
            // refusal has to come from the check of the owner and not from the system's
            // permissions.
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        // The filter accepts every name, so whatever stays was kept by the function's own rules.
        const Sweep sweep = removeOwnFiles(app, folder, [](const QString&) { return true; });
        // A row without a refusal needs the reason to be empty; the others look for their phrase
        // within it, as the text around it holds paths that change with each run.
        QVERIFY2(refusal.isEmpty() ? sweep.refused.isEmpty() : sweep.refused.contains(refusal),
                 qPrintable(sweep.refused));
        // QDir::System is needed for the FIFO to be listed; without it pipe.jpg would seem to have
        // been removed.
        QCOMPARE(QDir(content).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), left);
        QCOMPARE(sweep.removed, removed);
        QVERIFY(QFile::exists(linked));
    }

    // What a kill left of an unfinished write (".<name>.larderly-tmp-XXXXXX",
    // last written before the start) goes; nothing else does, not even a hidden
    // file of the user's in the plain form an earlier version's writers used.
    void theTidyRemovesOnlyLeftovers_data() {
        // Most rows change one thing about a real leftover: its age, its leading dot, its marker,
        // its kind or its folder. The row for a file this run writes has a perfect name and is
        // spared by its time alone.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the catalog's") << ".catalog_v1.json.larderly-tmp-Ab12Cd"
                                       << "file" << 3600 << true;
        QTest::newRow("the preferences'") << ".preferences.json.larderly-tmp-x9Y8z7"
                                          << "file" << 60 << true;
        QTest::newRow("a picture's copy") << "imported_images/.r1.jpg.larderly-tmp-Ab12Cd"
                                          << "file" << 3600 << true;
        QTest::newRow("one this run writes") << ".preferences.json.larderly-tmp-Ab12Cd"
                                             << "file" << 0 << false;
        QTest::newRow("a hidden file of another name") << ".notes.txt"
                                                       << "file" << 3600 << false;
        QTest::newRow("the user's notes' backup") << ".notes.backup"
                                                  << "file" << 3600 << false;
        QTest::newRow("the user's preferences' backup") << ".preferences.json.backup"
                                                        << "file" << 3600 << false;
        QTest::newRow("the plain form of an earlier version") << ".catalog_v1.json.Ab12Cd"
                                                              << "file" << 3600 << false;
        QTest::newRow("not hidden") << "catalog_v1.json.larderly-tmp-Ab12Cd"
                                    << "file" << 3600 << false;
        QTest::newRow("a link by that name") << ".catalog_v1.json.larderly-tmp-Ab12Cd"
                                             << "link" << 3600 << false;
        QTest::newRow("a FIFO by that name") << ".catalog_v1.json.larderly-tmp-Ab12Cd"
                                             << "fifo" << 3600 << false;
        QTest::newRow("in a linked folder") << "linked/.catalog_v1.json.larderly-tmp-Ab12Cd"
                                            << "file" << 3600 << false;
    }
    // Only one entry in each row is a candidate for removal, so the returned count can be just 1
    // or 0.
    void theTidyRemovesOnlyLeftovers() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(int, secondsAgo);
        QFETCH(bool, removed);
        QTemporaryDir root;
        QTemporaryDir mine;
        const QDir app(root.filePath(QStringLiteral("documents")));
        QDir().mkpath(app.path());
        // Made in every row, though one row uses it: the tidy meets a linked folder each time and
        // must neither enter it nor count it.
        make(QStringLiteral("link"), app.filePath(QStringLiteral("linked")), {}, mine.path());
        make(QStringLiteral("file"), mine.filePath(QStringLiteral("target")), "mine");
        const QString entry = app.filePath(path);
        // make() uses only the arguments that its kind needs: the bytes go into a file, the target
        // into a link, and a FIFO takes neither.
        make(kind, entry, QByteArray(1024, 'x'), mine.filePath(QStringLiteral("target")));
        // Has to come after make(), since writing the file sets its time to now.
        QVERIFY(setModifiedSecondsAgo(entry, secondsAgo));
        // The limit lies two seconds back. An entry written just now is later than it and stays,
        // while those 60 or 3600 seconds old are earlier and may go.
        const int gone = tidyOwnFolder(app.path(), QDateTime::currentDateTimeUtc().addSecs(-2));
        QCOMPARE(gone, removed ? 1 : 0);
        // exists() follows a link and is false when its target is gone, so the second test is
        // needed to notice a link that is still there.
        QCOMPARE(QFileInfo(entry).exists() || QFileInfo(entry).isSymLink(), !removed);
        QVERIFY(QFile::exists(mine.filePath(QStringLiteral("target"))));
    }

    // An earlier version made the files 0644 and the folders 0755: the tidy
    // narrows the user's own to 0600 and 0700, not through a link, hard or not.
    void theTidyNarrowsWhatWasLeftOpen_data() {
        // Where the two modes are equal, the tidy must leave the entry alone: it is reached
        // through a link of either sort or is already 0600. The other rows lose the bits of group
        // and others, ending at 0600 for files and 0700 for folders.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");  // made with
        QTest::addColumn<int>("after"); // found with
        QTest::newRow("the schedule") << "notifications_v1.json"
                                      << "file" << 0644 << 0600;
        QTest::newRow("the preferences") << "preferences.json"
                                         << "file" << 0640 << 0600;
        QTest::newRow("the pictures' folder") << "imported_images"
                                              << "folder" << 0755 << 0700;
        QTest::newRow("a picture") << "imported_images/r1.jpg"
                                   << "file" << 0644 << 0600;
        QTest::newRow("the user's own folder behind a link") << "linked"
                                                             << "folder" << 0755 << 0755;
        QTest::newRow("a file behind a link") << "linked/photo.jpg"
                                              << "file" << 0644 << 0644;
        QTest::newRow("a file outside, hard linked in") << "notes.txt"
                                                        << "hard link" << 0644 << 0644;
        QTest::newRow("already narrow") << "catalog_v1.json"
                                        << "file" << 0600 << 0600;
    }
    // `made` is the real path of the entry, and the mode is set and read there, so the result does
    // not depend on how the tidy reached it.
    void theTidyNarrowsWhatWasLeftOpen() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, after);
        QTemporaryDir root;
        QTemporaryDir mine;
        const QDir app(root.filePath(QStringLiteral("documents")));
        QDir().mkpath(app.path());
        make(QStringLiteral("link"), app.filePath(QStringLiteral("linked")), {}, mine.path());
        // Through a link, the entry is made in the user's own folder.
        const QString made = path == u"linked" || kind == u"hard link" ? mine.filePath(path) : app.filePath(path);
        // For "linked/photo.jpg" the path goes through the link in the app's folder, so the file
        // really comes to lie in the user's own.
        if (kind == u"folder")
            QDir().mkpath(made);
        else
            make(QStringLiteral("file"), made, "{}");
        // A hard link is a second name for the same file, and a mode belongs to the file and not
        // to a name. Narrowing notes.txt in the app's folder would therefore change the user's
        // file outside it too.
        if (kind == u"hard link")
            QCOMPARE(::link(QFile::encodeName(made).constData(), QFile::encodeName(app.filePath(path)).constData()), 0);
        // Set last, because make() leaves files at 0600 and a new folder's mode follows the umask;
        // neither would give the tidy anything known to narrow.
        QCOMPARE(::chmod(QFile::encodeName(made).constData(), mode_t(mode)), 0);
        tidyOwnFolder(app.path(), QDateTime::currentDateTimeUtc());
        QCOMPARE(modeOf(made), after);
    }

    // Each file set aside is kept under a name of its own, numbered in the
    // order they were set aside; past the few kept, the oldest goes.
    void everyFileSetAsideIsKept_data() {
        // The first file has no number and counts as the oldest; the next is number 2, as in
        // "preferences.json.unreadable.2". Three are kept, so setting aside a fourth removes the
        // one without a number.
        QTest::addColumn<QStringList>("earlier"); // set aside before, oldest first
        QTest::addColumn<QString>("aside");       // where the file goes
        QTest::addColumn<QStringList>("kept");    // of those set aside, oldest first
        const QString first = QStringLiteral("preferences.json.unreadable");
        const auto nth = [&](int n) { return first + u'.' + QString::number(n); };
        QTest::newRow("the first") << QStringList{} << first << QStringList{first};
        QTest::newRow("a second") << QStringList{first} << nth(2) << QStringList{first, nth(2)};
        QTest::newRow("a third") << QStringList{first, nth(2)} << nth(3) << QStringList{first, nth(2), nth(3)};
        QTest::newRow("past the few kept, the oldest goes")
            << QStringList{first, nth(2), nth(3)} << nth(4) << QStringList{nth(2), nth(3), nth(4)};
        // The new number is one more than the highest in use: 7 and 12 lead to 13, not to 8 or to
        // a count of the files. Filling the gap would make a new file look older than 12.
        QTest::newRow("after a gap, the next number")
            << QStringList{nth(7), nth(12)} << nth(13) << QStringList{nth(7), nth(12), nth(13)};
        // Endings such as ".old" and ".2x" are not numbers, so these files neither raise the next
        // number nor take up one of the places kept.
        QTest::newRow("names that are not numbered ones are left")
            << QStringList{first + QStringLiteral(".old"), nth(2) + QStringLiteral("x")} << first
            << QStringList{first, first + QStringLiteral(".old"), nth(2) + QStringLiteral("x")};
    }
    // The check covers names and contents, since a file could keep its name and still have been
    // overwritten by another.
    void everyFileSetAsideIsKept() {
        QFETCH(QStringList, earlier);
        QFETCH(QString, aside);
        QFETCH(QStringList, kept);
        QTemporaryDir root;
        const QDir folder(root.path());
        // Each earlier file holds its own name as its content, which lets the loop at the end
        // recognise it.
        for (const QString& name : earlier)
            make(QStringLiteral("file"), folder.filePath(name), name.toUtf8());
        const QString path = folder.filePath(QStringLiteral("preferences.json"));
        // JSON that breaks off in the middle, different from every earlier file's content.
        make(QStringLiteral("file"), path, "{\"a\":");
        QCOMPARE(setAside(path), folder.filePath(aside));
        // The file is moved and not copied, which leaves its name free for a new one.
        QVERIFY(!QFile::exists(path));
        QStringList byName = kept;
        // `kept` is in order of age, but the listing is in order of text, where ".12" and ".13"
        // come before ".7". Sorting both the same way makes them comparable.
        byName.sort();
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), byName);
        for (const QString& name : kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The new file must hold the broken JSON and every other one its own name.
            QCOMPARE(file.readAll(), name == aside ? QByteArray("{\"a\":") : name.toUtf8());
        }
    }

    // A link in the place of one of the app's files is read (and written)
    // where it leads when that is a regular file of the user's own; else the
    // link itself is what is found (and set aside).
    void onlyALinkToTheUsersOwnFileIsFollowed_data() {
        // "Followed" means that the target's path is returned. A regular file is not followed
        // because there is no link, and the remaining rows because the link ends at something
        // other than a regular file of the user's.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("followed");
        QTest::newRow("a regular file") << "file" << false;
        QTest::newRow("a link to the user's file") << "link" << true;
        QTest::newRow("a link to a link to it") << "chain" << true;
        QTest::newRow("a link to nothing") << "dangling" << false;
        QTest::newRow("a link to a folder") << "folder" << false;
        QTest::newRow("a link to a device") << "device" << false;
        QTest::newRow("a link to another user's file") << "not mine" << false;
    }
    void onlyALinkToTheUsersOwnFileIsFollowed() {
        QFETCH(QString, layout);
        QFETCH(bool, followed);
        QTemporaryDir root;
        QTemporaryDir mine;
        const QString path = root.filePath(QStringLiteral("preferences.json"));
        const QString target = mine.filePath(QStringLiteral("prefs.json"));
        // Made in every row, even where no link leads to it, because its canonical path is taken
        // below and would be empty for a missing file.
        make(QStringLiteral("file"), target, "{}");
        if (layout == u"file") {
            make(QStringLiteral("file"), path, "{}");
        } else if (layout == u"chain") {
            // Two links in a row: the answer has to be the file at the end and not via.json in
            // between.
            make(QStringLiteral("link"), mine.filePath(QStringLiteral("via.json")), {}, target);
            make(QStringLiteral("link"), path, {}, mine.filePath(QStringLiteral("via.json")));
        } else {
            // The last choice serves both "link" and "not mine"; those two layouts differ only in
            // the owner set further down.
            const QString to = layout == u"dangling" ? mine.filePath(QStringLiteral("gone.json"))
                               : layout == u"folder" ? mine.path()
                               : layout == u"device" ? QStringLiteral("/dev/zero")
                                                     : target;
            make(QStringLiteral("link"), path, {}, to);
        }
        if (layout == u"not mine") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            // The file itself changes owner while the link still belongs to the user, so looking
            // at the link's owner would not be enough.
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        }
        // The temporary folder may itself be reached through a link on some systems, and the plain
        // path would then not equal the resolved one that is returned.
        const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
        // Without a target to follow, the path comes back exactly as given, so a caller can go on
        // with the result in either case.
        QCOMPARE(ownLinkTarget(path), followed ? canonicalTarget : path);
    }
};

// Files and links need no display, so a QCoreApplication is enough. The include below brings in
// what moc generates for a class with Q_OBJECT declared in a .cpp file.
QTEST_GUILESS_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
