// The picture dialog's folder listing: folders first, then the pictures the
// app's own filter lets through, in the order people count; links listed as
// what they lead to, and nothing that could hang a read; folders that cannot
// be opened; a listing that never holds up the caller, the newest folder
// winning over one still being read; the filter's label and a row's words; a
// name that is not UTF-8 saved over as the file it names.

#include "platform/imagepicker.h"
#include "platform/shareservice.h"
#include "widgets/picturefoldermodel.h"

#include "recordingclipboard.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file at `path`, named by its bytes.
bool writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}
QByteArray readRaw(const QByteArray& path) {
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

// Each row as "name" or "name/" for a folder.
QStringList rows(const PictureFolderModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        out.append(index.data(PictureFolderModel::NameRole).toString() +
                   (index.data(PictureFolderModel::FolderRole).toBool() ? QStringLiteral("/") : QString()));
    }
    return out;
}

// A model on the app's own picture filter.
struct Listed {
    PictureFolderModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    Listed() { model.setNameFilters(PickedImage::nameFilters()); }
    bool open(const QString& folder) {
        model.setFolder(folder);
        return QTest::qWaitFor([&] { return model.status() != PictureFolderModel::Status::Loading; }, 10000);
    }
};

} // namespace

class TestPictureFolderModel : public QObject {
    Q_OBJECT

private slots:
    void listsFoldersThenPictures() {
        QTemporaryDir dir;
        const QString at = dir.path();
        for (const char* name : {"IMG_0001.JPG", "img_10.jpg", "img_2.jpg", "Scan.Png", "notes.txt", ".hidden.jpg"})
            touch(at + '/' + name);
        for (const char* name : {"Holiday", "album 10", "album 2", ".thumbnails"})
            QVERIFY(QDir(at).mkdir(name));
        QVERIFY(QFile::link(at + "/IMG_0001.JPG", at + "/linked.jpg"));
        QVERIFY(QFile::link(at + "/Holiday", at + "/linked folder"));
        QVERIFY(QFile::link(at + "/nowhere.jpg", at + "/dangling.jpg"));
        // A pipe named as a picture: reading it would wait for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(at + "/pipe.jpg").constData(), 0600), 0);

        Listed listed;
        QVERIFY(listed.open(at));
        QCOMPARE(listed.model.status(), PictureFolderModel::Status::Ready);
        QCOMPARE(rows(listed.model), (QStringList{"album 2/", "album 10/", "Holiday/", "linked folder/", "IMG_0001.JPG",
                                                  "img_2.jpg", "img_10.jpg", "linked.jpg", "Scan.Png"}));
        QCOMPARE(listed.model.filterLabel(), QStringLiteral("Images"));
    }

    // A folder reached through a link keeps the link's path: up leads back.
    void followsLinksByTheirPath() {
        QTemporaryDir dir;
        touch(dir.path() + "/elsewhere/deep/photo.png");
        QVERIFY(QDir(dir.path()).mkdir("Pictures"));
        QVERIFY(QFile::link(dir.path() + "/elsewhere/deep", dir.path() + "/Pictures/shortcut"));
        Listed listed;
        QVERIFY(listed.open(dir.path() + "/Pictures/shortcut"));
        QCOMPARE(rows(listed.model), QStringList{"photo.png"});
        QCOMPARE(listed.model.folderName(), QStringLiteral("shortcut"));
        QCOMPARE(listed.model.parentFolder(), dir.path() + "/Pictures");
        QCOMPARE(listed.model.parentName(), QStringLiteral("Pictures"));
        QCOMPARE(listed.model.index(0).data(PictureFolderModel::UrlRole).toUrl(),
                 QUrl::fromLocalFile(dir.path() + "/Pictures/shortcut/photo.png"));
    }

    // A name that is not UTF-8 (a camera's, an old archive's) is shown with
    // U+FFFD, yet chosen to save over it is that very file: it is there to ask
    // about, and saving replaces it, with no second file beside it.
    void aNameThatIsNoUtf8IsTheFileItNames() {
        QTemporaryDir dir;
        const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.png";
        QVERIFY(writeRaw(raw, "old"));
        // Qt's own listing, and so the folder's removal, passes such a name by.
        const auto removing = qScopeGuard([&] { ::unlink(raw.constData()); });
        Listed listed;
        QVERIFY(listed.open(dir.path()));
        const QString shown = QStringLiteral("caf\ufffd.png");
        QCOMPARE(rows(listed.model), QStringList{shown});
        const QUrl file = listed.model.fileUrl(shown);
        QCOMPARE(listed.model.index(0).data(PictureFolderModel::UrlRole).toUrl(), file);
        QVERIFY(listed.model.holds(file));

        QTemporaryDir cards;
        const QString source = cards.filePath("card.png");
        touch(source, "new picture");
        RecordingClipboard clipboard;
        DesktopShareService service(clipboard);
        QSignalSpy requested(&service, &DesktopShareService::requested);
        auto sharing = service.share({source, "image/png", "Lemon Pasta", "card.png"});
        const int id = requested.first().at(0).toInt();
        QVERIFY(service.saveTo(id, file));
        service.complete(id);
        QTRY_VERIFY(sharing.isReady());
        QCOMPARE(readRaw(raw), QByteArray("new picture"));
        // No second file by the name shown, nor any other.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    void rootHasNoParent() {
        Listed listed;
        listed.model.setFolder("/");
        QCOMPARE(listed.model.parentFolder(), QString());
        QCOMPARE(listed.model.folderName(), QStringLiteral("/"));
    }

    void unreadableFolders_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not there") << "missing";
        QTest::newRow("a file") << "file";
        QTest::newRow("a loop of links") << "loop";
        QTest::newRow("no permission") << "denied";
    }
    void unreadableFolders() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/folder";
        if (kind == "file") {
            touch(folder);
        } else if (kind == "loop") {
            QVERIFY(QFile::link(dir.path() + "/other", folder));
            QVERIFY(QFile::link(folder, dir.path() + "/other"));
        } else if (kind == "denied") {
            if (::geteuid() == 0)
                QSKIP("root reads every folder");
            touch(folder + "/photo.png");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));
        }
        Listed listed;
        QVERIFY(listed.open(folder));
        QCOMPARE(listed.model.status(), PictureFolderModel::Status::Unreadable);
        QCOMPARE(listed.model.rowCount(), 0);
        QCOMPARE(listed.model.parentFolder(), dir.path());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The caller gets on at once; the rows come once the worker has read the
    // folder. A folder asked for meanwhile wins over the one being read.
    void readsOffTheCallersThread() {
        QTemporaryDir big;
        for (int i = 0; i < 3000; ++i)
            touch(big.path() + QStringLiteral("/IMG_%1.JPG").arg(i));
        QTemporaryDir small;
        touch(small.path() + "/one.png");

        Listed listed;
        QVERIFY(listed.open(small.path()));
        QSignalSpy statuses(&listed.model, &PictureFolderModel::statusChanged);
        listed.model.setFolder(big.path());
        QCOMPARE(listed.model.status(), PictureFolderModel::Status::Loading);
        QCOMPARE(listed.model.rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(listed.model.rowCount(), 3000, 10000);
        QCOMPARE(listed.model.status(), PictureFolderModel::Status::Ready);

        listed.model.setFolder(QDir::tempPath());                                 // outdated at once
        listed.model.setFolder(big.path() + "/../" + QDir(big.path()).dirName()); // the same folder, written otherwise
        listed.model.setFolder(small.path());
        QTRY_COMPARE(listed.model.status(), PictureFolderModel::Status::Ready);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(rows(listed.model), QStringList{"one.png"});
        QVERIFY(statuses.count() >= 2);
    }

    void nameOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("letters regardless of case") << "apple"
                                                    << "Banana";
        QTest::newRow("numbers by value") << "IMG_2"
                                          << "IMG_10";
        QTest::newRow("leading zeros") << "IMG_0009"
                                       << "IMG_10";
        QTest::newRow("shorter first") << "img"
                                       << "img_1";
        QTest::newRow("digits before letters") << "2 soups"
                                               << "soups";
    }
    void nameOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(PictureFolder::nameLess(first, second));
        QVERIFY(!PictureFolder::nameLess(second, first));
    }

    void filterAndDetails() {
        QCOMPARE(PictureFolder::filterLabel("Images (*.[pP][nN][gG] *.gif)"), QStringLiteral("Images"));
        QCOMPARE(PictureFolder::filterGlobs("Images (*.[pP][nN][gG] *.gif)"), (QStringList{"*.[pP][nN][gG]", "*.gif"}));
        QCOMPARE(PictureFolder::filterLabel("All files"), QStringLiteral("All files"));
        QCOMPARE(PictureFolder::filterGlobs("All files"), QStringList());
        QCOMPARE(PictureFolder::fileDetails(2'140'000, QDate(2024, 3, 3)), QStringLiteral("2.1 MB · 3 Mar 2024"));
        QCOMPARE(PictureFolder::fileDetails(512, QDate(2025, 12, 31)), QStringLiteral("512 bytes · 31 Dec 2025"));
    }

    // A name typed to save under: the ending added when it lacks one, in any
    // case; names of no file refused.
    void savedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("ending kept") << "card.png"
                                     << "card.png";
        QTest::newRow("ending in capitals kept") << "CARD.PNG"
                                                 << "CARD.PNG";
        QTest::newRow("ending added") << "Lemon pasta"
                                      << "Lemon pasta.png";
        QTest::newRow("another ending kept, this one added") << "card.jpg"
                                                             << "card.jpg.png";
        QTest::newRow("spaces round it dropped") << "  card  "
                                                 << "card.png";
        QTest::newRow("other scripts") << "레몬 파스타"
                                       << "레몬 파스타.png";
        QTest::newRow("empty") << "  "
                               << "";
        QTest::newRow("the ending alone") << ".PNG"
                                          << "";
        QTest::newRow("this folder") << "."
                                     << "";
        QTest::newRow("the folder above") << ".."
                                          << "";
        QTest::newRow("a path") << "../card.png"
                                << "";
    }
    void savedName() {
        QFETCH(QString, typed);
        QTEST(PictureFolder::savedName(typed, ".png"), "name");
    }

    // What a screen reader says of a row: its name, and a picture's size and date.
    void spokenNames() {
        QTemporaryDir dir;
        touch(dir.path() + "/IMG_0001.JPG", QByteArray(1500, 'x'));
        QFile file(dir.path() + "/IMG_0001.JPG");
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 3), QTime(12, 0)), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("Holiday"));
        Listed listed;
        QVERIFY(listed.open(dir.path()));
        QCOMPARE(listed.model.index(0).data(PictureFolderModel::SpokenNameRole).toString(),
                 QStringLiteral("Holiday, folder"));
        QCOMPARE(listed.model.index(1).data(PictureFolderModel::SpokenNameRole).toString(),
                 QStringLiteral("IMG_0001.JPG, 1.5 kB, 3 Mar 2024"));
        QCOMPARE(listed.model.index(1).data(PictureFolderModel::DetailsRole).toString(),
                 QStringLiteral("1.5 kB · 3 Mar 2024"));
    }
};

QTEST_GUILESS_MAIN(TestPictureFolderModel)
#include "tst_picturefoldermodel.moc"
