// Sharing a picture: the private temporary folder, the share card's own file
// (written, handed over, removed), and the desktop's answer to a share (save,
// copy, cancel).

#include "platform/appdirectories.h"
#include "platform/shareservice.h"
#include "widgets/recipesharing.h"

#include "awaittask.h"
#include "recordingclipboard.h"
#include "recordingshareservice.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Used both to set modes and as a mask when checking them: QFile::permissions() also reports the
// current user's own bits, so a folder's permissions are compared after an AND with this value.
constexpr QFile::Permissions ownerRwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Filling is needed because a QImage of a given size starts with undefined pixels. The tests give
// each picture a size they can recognise once it has been encoded and decoded again.
QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// Sets an environment variable for one scope.
class EnvironmentValue {
public:
    // A null value unsets the variable, while an empty but non-null one sets it to nothing. The
    // old value and whether there was one are both read before the change, since afterwards they
    // would describe the new state. The name is kept as a pointer, so it has to outlive the
    // object; the callers pass string literals.
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)) {
        m_had = qEnvironmentVariableIsSet(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Runs on every way out of the scope, including the early return of a failed QVERIFY, so one
    // row's environment does not reach the next. A variable that was not set is unset again and
    // not left empty.
    ~EnvironmentValue() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Not a copy: the destructor reads it again at the end of the scope.
    const char* m_name;
    QByteArray m_old;
    // Tells a variable that was set to nothing from one that was not set; qgetenv() gives an empty
    // array for both.
    bool m_had = false;
};
} // namespace

// The slots come in two groups. Those for RecipeSharing use a recording share service and look at
// the file as the service received it; those for DesktopShareService play the chooser themselves,
// taking the request's id from the requested signal and answering with saveTo, copyToClipboard or
// complete. A slot ending in _data supplies rows to the slot of the same name, which runs once for
// each row with fresh temporary folders.
class TestSharing : public QObject {
    Q_OBJECT

private slots:
    void privateFolder_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("absent: made") << "absent" << true;
        QTest::newRow("open to others: narrowed") << "open" << true;
        QTest::newRow("a link elsewhere: refused") << "link" << false;
        QTest::newRow("a file: refused") << "file" << false;
    }
    // Each row prepares what stands at the path before the call; "absent" prepares nothing, as a
    // new QTemporaryDir is empty.
    void privateFolder() {
        QFETCH(QString, setup);
        QTemporaryDir root;
        const QString path = root.filePath("larderly");
        if (setup == "open") {
            QDir().mkdir(path);
            // Mode 0725: the group may write and others may read and enter, so the call has bits
            // of both to take away.
            QFile::setPermissions(path, ownerRwx | QFile::ReadOther | QFile::ExeOther | QFile::WriteGroup);
        } else if (setup == "link") {
            // The link leads to a real folder, so a refusal comes from the link itself and not
            // from a missing target.
            QDir().mkdir(root.filePath("elsewhere"));
            QFile::link(root.filePath("elsewhere"), path);
        } else if (setup == "file") {
            // Opening for writing creates the file, and leaving this block closes it before the
            // call.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // takes no argument.
        const QString folder = ::privateFolder(path);
        QFETCH(bool, accepted);
        // An empty path is how the function reports a refusal.
        QCOMPARE(!folder.isEmpty(), accepted);
        if (accepted) {
            QCOMPARE(folder, QFileInfo(path).absoluteFilePath());
            QVERIFY(ownerOnly(folder));
            // Taking bits away from others is not enough: the owner has to keep read, write and
            // enter, or the folder could not be used.
            QVERIFY((QFile::permissions(folder) & ownerRwx) == ownerRwx);
        }
    }

    void desktopTemporaryFolder_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("underRuntime");
        QTest::newRow("runtime folder") << "set" << true;
        QTest::newRow("no runtime folder") << "unset" << false;
        QTest::newRow("runtime entry is a link") << "link" << false;
    }
    void desktopTemporaryFolder() {
        QFETCH(QString, runtime);
        QFETCH(bool, underRuntime);
        // Stands in for the system's runtime folder. Declared before the environment value, it is
        // destroyed after it, so the variable does not name a removed folder.
        QTemporaryDir xdg;
        if (runtime == "link") {
            // The link occupies the very name the class would use, and its target is a usable
            // folder; the class has to turn to another place all the same.
            QDir().mkdir(xdg.filePath("elsewhere"));
            QFile::link(xdg.filePath("elsewhere"), xdg.filePath("larderly"));
        }
        // The null array in the "unset" row removes the variable, so the developer's own session
        // does not decide the result.
        const EnvironmentValue env("XDG_RUNTIME_DIR", runtime == "unset" ? QByteArray() : xdg.path().toUtf8());
        QString path;
        {
            // The inner block ends this object's life before the last check, which looks at what
            // its destructor left behind.
            DesktopAppDirectories directories;
            path = directories.temporaryPath();
            QCOMPARE(directories.temporaryPath(), path); // one folder for the run
            // A fixed name in the shared temporary folder could be taken by another user
            // beforehand, so the fallback has to have a different one.
            QVERIFY(path != QDir(QDir::tempPath()).filePath("larderly"));
            // Compares two truths: in the link row the path must differ from the runtime entry,
            // just as when there is no runtime folder.
            QCOMPARE(path == QDir(xdg.path()).filePath("larderly"), underRuntime);
            QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink());
            QVERIFY(ownerOnly(path));
        }
        // A folder of the run goes with it; the runtime folder is the system's to clear.
        QCOMPARE(QFileInfo::exists(path), underRuntime);
    }

    // The card goes into a file of its own, private, that exists while the
    // share runs and is gone once it completes.
    void shareWritesAPrivateFileAndRemovesIt() {
        TempAppDirectories directories;
        RecordingShareService share;
        // Keeps the request unfinished until release(), which leaves time to inspect the file
        // while it is still shared.
        share.holding = true;
        RecipeSharing sharing(share, directories);
        bool done = false;
        // The lambda captures nothing and takes references as parameters, because its closure is
        // gone after this statement while the coroutine goes on. Captures would dangle; the
        // parameters live in the coroutine's frame and refer to locals declared before the task.
        auto task = [](RecipeSharing& s, bool& flag) -> QCoro::Task<> {
            QCoro::Task<> shared = s.shareImage(picture(540, 960), "story", "Lemon Pasta", "lemon-pasta-story.png");
            co_await std::move(shared);
            flag = true;
        }(sharing, done);
        // No event loop has run yet: a QCoro task starts at once and runs up to its first
        // suspension, so the service has already been called.
        QCOMPARE(share.calls().size(), 1);
        // A copy, so the recorded request can still be read after the share has ended.
        const RecordingShareService::Call call = share.calls().first();
        QCOMPARE(call.request.mimeType, "image/png");
        QCOMPARE(call.request.subject, "Lemon Pasta");
        QCOMPARE(call.request.suggestedName, "lemon-pasta-story.png");
        QCOMPARE(QFileInfo(call.request.filePath).absolutePath(),
                 QFileInfo(directories.temporaryPath()).absoluteFilePath());
        QVERIFY(QFileInfo(call.request.filePath).fileName().startsWith("larderly_story"));
        // Recorded by the service during the call, which shows that the file was written before it
        // was handed over.
        QVERIFY(call.fileExisted);
        // The mask leaves the owner's read and write bits out of the comparison. The owner's
        // execute bit must be clear too, so 0700 would fail where 0600 passes.
        QCOMPARE(call.permissions & (anyoneElse | QFile::ExeOwner), QFile::Permissions());
        // Decoding the bytes seen at the call shows that the PNG was complete by then, and its
        // size that the picture was not scaled.
        QCOMPARE(QImage::fromData(call.bytes, "PNG").size(), QSize(540, 960));
        QVERIFY(QFile::exists(call.request.filePath)); // still shared
        share.release();
        // Runs the event loop until the coroutine has resumed; the file can be expected to be gone
        // only after that.
        QTRY_VERIFY(done);
        QVERIFY(!QFile::exists(call.request.filePath));
        // Checks the whole folder, so a second file under another name would be noticed as well.
        QCOMPARE(QDir(directories.temporaryPath()).entryList(QDir::Files), QStringList());
    }

    // Both shares use the same picture, kind and suggested name, so nothing in the arguments can
    // keep their files apart. A shared path would let the second overwrite the first, or the first
    // to finish delete the other's file.
    void twoSharesTwoFiles() {
        TempAppDirectories directories;
        RecordingShareService share;
        share.holding = true;
        RecipeSharing sharing(share, directories);
        auto first = sharing.shareImage(picture(4, 4), "story", "A", "a-story.png");
        auto second = sharing.shareImage(picture(4, 4), "story", "A", "a-story.png");
        QCOMPARE(share.calls().size(), 2);
        QVERIFY(share.calls().at(0).request.filePath != share.calls().at(1).request.filePath);
        QCOMPARE(QDir(directories.temporaryPath()).entryList(QDir::Files).size(), 2);
        share.release(); // both wait on the same release
        // Both tasks are awaited before the folder is read, since each removes its own file when
        // it ends. A QCoro task can be moved but not copied.
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        QCOMPARE(QDir(directories.temporaryPath()).entryList(QDir::Files), QStringList());
    }

    // The two rows fail at different stages: a picture that cannot be encoded stops before the
    // service is called (0 shares), while the service's own error comes after the file was handed
    // over (1 share) and must still lead to its removal.
    void failuresShareNothingAndLeaveNothing_data() {
        QTest::addColumn<bool>("emptyPicture");
        QTest::addColumn<QString>("shareError");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("shares");
        QTest::newRow("no picture") << true << ""
                                    << "image encoding failed" << 0;
        QTest::newRow("share fails") << false << "no share sheet"
                                     << "no share sheet" << 1;
    }
    void failuresShareNothingAndLeaveNothing() {
        QFETCH(bool, emptyPicture);
        QFETCH(QString, shareError);
        TempAppDirectories directories;
        RecordingShareService share;
        share.failWith = shareError;
        RecipeSharing sharing(share, directories);
        try {
            // A null QImage has no pixels to encode. The exception leaves the coroutine through
            // the awaited task, so the catch below sees it.
            awaitTask(sharing.shareImage(emptyPicture ? QImage() : picture(4, 4), "square", "A", "a-square.png"));
            // Reached only if nothing was thrown; without it a share that quietly succeeded would
            // pass the message check unseen.
            QFAIL("the share did not fail");
        } catch (const std::exception& e) {
            QTEST(QString::fromUtf8(e.what()), "message");
        }
        // The cast matches the int column, because QTEST compares values of one type.
        QTEST(int(share.calls().size()), "shares");
        QCOMPARE(QDir(directories.temporaryPath()).entryList(QDir::Files), QStringList());
    }

    // The desktop's chooser: the share waits for it, and whatever it does, the request ends.
    void desktopShareWaitsForTheChooser() {
        // Declared before the service, which is given a reference to it, so that it is destroyed
        // after the service.
        RecordingClipboard clipboard;
        DesktopShareService service(clipboard);
        // Has to be connected before share() is called: the signal comes during that call, and a
        // later spy would miss it.
        QSignalSpy requested(&service, &DesktopShareService::requested);
        bool done = false;
        auto task = [](DesktopShareService& s, bool& flag) -> QCoro::Task<> {
            // The path names no file. Opening a request and asking for its suggested target work
            // without one.
            QCoro::Task<> shared = s.share({"/nowhere.png", "image/png", "Lemon Pasta", "lemon-pasta-story.png"});
            co_await std::move(shared); // named: g++ 12 mishandles temporaries in a co_await
            flag = true;
        }(service, done);
        QCOMPARE(requested.size(), 1);
        const int id = requested.first().at(0).toInt();
        QCOMPARE(requested.first().at(1).toString(), "lemon-pasta-story.png");
        QCOMPARE(requested.first().at(2).toString(), "Lemon Pasta");
        // Only the end is compared, because the folder depends on the machine's home.
        QVERIFY(service.suggestedTarget(id).toLocalFile().endsWith("/lemon-pasta-story.png"));
        // Gives a task that was finished too early the chance to resume; without this, the flag
        // would be false simply because no event had run.
        QCoreApplication::processEvents();
        QVERIFY(!done);
        service.complete(id + 1); // someone else's
        QCoreApplication::processEvents();
        QVERIFY(!done);
        service.complete(id);
        QTRY_VERIFY(done);
        QCOMPARE(service.openRequests(), 0);
    }

    // A chooser that went away without answering must not keep the next share waiting forever.
    void aNewShareEndsAStaleOne() {
        RecordingClipboard clipboard;
        DesktopShareService service(clipboard);
        // A counter and not a flag, as two coroutines report to it and the test has to tell one
        // ending from two.
        int done = 0;
        auto run = [](DesktopShareService& s, int& count) -> QCoro::Task<> {
            QCoro::Task<> shared = s.share({"/a.png", "image/png", "A", "a.png"});
            co_await std::move(shared);
            ++count;
        };
        auto first = run(service, done);
        auto second = run(service, done);
        // The second share alone ends the first; nothing has called complete() yet. The second
        // must then still be open, which the next line checks.
        QTRY_COMPARE(done, 1);
        QCOMPARE(service.openRequests(), 1);
        // A new service numbers its requests from 1, so the stale share was 1 and the waiting one
        // is 2.
        service.complete(2);
        QTRY_COMPARE(done, 2);
    }

    void saveAndCopy_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a writable place") << "out/card.png" << true;
        QTest::newRow("a folder that is not there") << "missing/deeper/card.png" << false;
    }
    void saveAndCopy() {
        QFETCH(QString, target);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // Only "out" is made, which leaves "missing/deeper" without a parent folder for the
        // failing row.
        QDir(dir.path()).mkdir("out");
        const QString source = dir.filePath("card.png");
        QVERIFY(picture(6, 4).save(source, "PNG"));
        RecordingClipboard clipboard;
        DesktopShareService service(clipboard);
        QSignalSpy requested(&service, &DesktopShareService::requested);
        // Called without a wrapping coroutine: the task has already run as far as emitting the
        // signal, so the id can be read on the next line.
        auto task = service.share({source, "image/png", "Lemon Pasta", "lemon-pasta-square.png"});
        const int id = requested.first().at(0).toInt();

        const QString path = dir.filePath(target);
        QCOMPARE(service.saveTo(id, QUrl::fromLocalFile(path)), saved);
        // A file that is not there loads as a null image, whose size is 0 by 0; the failed row
        // therefore expects that size.
        QCOMPARE(QImage(path).size(), saved ? QSize(6, 4) : QSize(0, 0));
        QCOMPARE(QFileInfo::exists(path), saved);
        QVERIFY(!service.saveTo(id + 1, QUrl::fromLocalFile(dir.filePath("out/other.png")))); // not open

        // Saving does not end the request, whether it worked or not: the same id can still be
        // copied until complete() is called.
        QVERIFY(service.copyToClipboard(id));
        QCOMPARE(clipboard.entries().size(), 1);
        QCOMPARE(clipboard.entries().first().text, "Lemon Pasta");
        QCOMPARE(clipboard.entries().first().image.size(), QSize(6, 4));
        service.complete(id);
        QTRY_VERIFY(task.isReady());
        // A completed id is refused, and the count that follows shows that the clipboard was not
        // touched by the refused call.
        QVERIFY(!service.copyToClipboard(id)); // done with
        QCOMPARE(clipboard.entries().size(), 1);
    }

    // "Save image" writes the user's own file, where the dialog suggests or
    // where they chose: made as other programs make theirs (a new file follows
    // the umask, a replaced one keeps its mode), under any name, through a
    // folder that is a link; the suggestion is a folder that is there.
    void saveMakesTheUsersFile_data() {
        // The modes are octal. A new file asks for 0666 and loses the umask's bits: 022 gives 0644
        // and 027 gives 0640. In the row that replaces a 0664 file under umask 077, a newly made
        // file would get 0600, so finding 0664 shows that the old mode was carried over.
        QTest::addColumn<bool>("pictures");  // the home has a Pictures folder
        QTest::addColumn<QString>("target"); // under the home; empty: the suggested target
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before");    // the mode of a file already there, -1: none
        QTest::addColumn<QString>("saved"); // where it lands, under the home; empty: nowhere
        QTest::addColumn<int>("mode");
        QTest::newRow("suggested, no Pictures: home") << false << "" << 022 << -1 << "lemon-pasta-square.png" << 0644;
        QTest::newRow("suggested, in Pictures") << true << "" << 022 << -1 << "Pictures/lemon-pasta-square.png" << 0644;
        QTest::newRow("typed in the home") << false << "card.png" << 022 << -1 << "card.png" << 0644;
        QTest::newRow("new, umask 027") << false << "card.png" << 027 << -1 << "card.png" << 0640;
        QTest::newRow("replaces a 0640 file, keeps its mode")
            << false << "card.png" << 022 << 0640 << "card.png" << 0640;
        QTest::newRow("replaces a 0664 file, umask 077") << false << "card.png" << 077 << 0664 << "card.png" << 0664;
        QTest::newRow("named in capitals") << false << "CARD.PNG" << 022 << -1 << "CARD.PNG" << 0644;
        QTest::newRow("named in other scripts")
            << false << "Λεμόνι 레몬 #1?.png" << 022 << -1 << "Λεμόνι 레몬 #1?.png" << 0644;
        QTest::newRow("through a folder that is a link")
            << false << "linked/card.png" << 022 << -1 << "real/card.png" << 0644;
        QTest::newRow("a folder that is not there") << false << "missing/card.png" << 022 << -1 << "" << -1;
    }
    // The picture being shared lies beside the home and not in it, so the listing of the target's
    // folder at the end contains only what saveTo put there.
    void saveMakesTheUsersFile() {
        QFETCH(bool, pictures);
        QFETCH(QString, target);
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const QDir home(dir.filePath("home"));
        // The empty .config keeps a real user's folder settings, which may place Pictures
        // elsewhere, from deciding the suggested target.
        QVERIFY(QDir().mkpath(home.filePath(".config")) && QDir().mkpath(home.filePath("real")));
        QVERIFY(QFile::link(home.filePath("real"), home.filePath("linked")));
        if (pictures)
            QVERIFY(home.mkdir("Pictures"));
        // Both variables are set before the service is asked for its suggestion, as the standard
        // folders are looked up from them.
        const EnvironmentValue homeValue("HOME", home.path().toUtf8());
        const EnvironmentValue configValue("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        const QString source = dir.filePath("card.png");
        QVERIFY(picture(6, 4).save(source, "PNG"));
        if (before >= 0) {
            QFile old(home.filePath(target));
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            old.close();
            // An explicit chmod gives the exact mode, since the mode of a file at its creation
            // depends on the umask of whoever runs the test.
            QVERIFY(::chmod(QFile::encodeName(old.fileName()).constData(), mode_t(before)) == 0);
        }
        RecordingClipboard clipboard;
        DesktopShareService service(clipboard);
        QSignalSpy requested(&service, &DesktopShareService::requested);
        auto task = service.share({source, "image/png", "Lemon Pasta", "lemon-pasta-square.png"});
        const int id = requested.first().at(0).toInt();
        // fromLocalFile() escapes characters such as # and ?, which in a plain URL string would
        // begin a fragment or a query and cut the name short.
        const QUrl url = target.isEmpty() ? service.suggestedTarget(id) : QUrl::fromLocalFile(home.filePath(target));

        // The umask belongs to the whole process, so it is changed around this one call only and
        // put back before any check can return early. The :: is needed because the local variable
        // hides the function.
        const mode_t previous = ::umask(mode_t(umask));
        const bool done = service.saveTo(id, url);
        ::umask(previous);
        QCOMPARE(done, !saved.isEmpty());
        if (done) {
            // Canonical paths resolve the link, so home/linked/card.png and home/real/card.png
            // compare equal. Two missing files would both give an empty path and also compare
            // equal, which is why the picture is loaded next.
            QCOMPARE(QFileInfo(url.toLocalFile()).canonicalFilePath(),
                     QFileInfo(home.filePath(saved)).canonicalFilePath());
            QCOMPARE(QImage(home.filePath(saved)).size(), QSize(6, 4));
            QTEST(modeOf(home.filePath(saved)), "mode");
        }
        // Nothing of the write is left beside it.
        const QStringList beside = QDir(QFileInfo(home.filePath(saved.isEmpty() ? "x" : saved)).absolutePath())
                                       .entryList(QDir::Files | QDir::Hidden | QDir::System);
        // The listing includes hidden entries, so a temporary file with a leading dot would show
        // up. After a failed save the home itself is listed, and it holds folders but no files.
        QCOMPARE(beside, done ? QStringList{QFileInfo(saved).fileName()} : QStringList());
        service.complete(id);
        QTRY_VERIFY(task.isReady());
    }
};

// Runs under a QCoreApplication, so no display is needed: QImage works without one, and the event
// loop that the QTRY checks need is there.
QTEST_GUILESS_MAIN(TestSharing)
#include "tst_sharing.moc"
