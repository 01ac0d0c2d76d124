// Picked pictures: re-encoded upright, fitted into 1400 x 1400 and written as
// JPEG into the temporary folder, a camera's 48 MP photo too; the desktop's
// picker waits for its dialog, and a new request ends one still open; its
// dialog's filter lists what can be read, in any letter case.

#include "platform/imagepicker.h"
#include "platform/storedfiles.h"

#include "awaittask.h"
#include "smallfilesystem.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace {
QString writePicture(const QString& path, QSize size, QImageIOHandler::Transformations transformation = {}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A red top-left corner tells how the picture was turned.
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width() / 4; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QImageWriter writer(path);
    writer.setTransformation(transformation);
    if (!writer.write(image))
        qWarning() << writer.errorString();
    return path;
}
} // namespace

class TestImagePicker : public QObject {
    Q_OBJECT

    // The dialog chooses this file for the picker's next request, after being asked.
    void answerNextRequest(DesktopImagePicker& picker, const QString& path) {
        connect(
            &picker, &DesktopImagePicker::requested, this,
            [this, &picker, path](int id) {
                QMetaObject::invokeMethod(
                    this, [&picker, path, id] { picker.choose(id, QUrl::fromLocalFile(path)); }, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    }

private slots:
    void reencodes_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("transformation");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small, kept") << QSize(300, 200) << "png" << 0 << QSize(300, 200);
        QTest::newRow("wide, fitted") << QSize(2800, 1000) << "png" << 0 << QSize(1400, 500);
        QTest::newRow("tall, fitted") << QSize(1000, 2800) << "png" << 0 << QSize(500, 1400);
        QTest::newRow("turned by EXIF") << QSize(400, 200) << "jpg" << int(QImageIOHandler::TransformationRotate90)
                                        << QSize(200, 400);
    }
    void reencodes() {
        QFETCH(QSize, source);
        QFETCH(QString, format);
        QFETCH(int, transformation);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        const QString path =
            writePicture(dir.filePath("in." + format), source, QImageIOHandler::Transformations(transformation));
        const QString out = awaitTask(PickedImage::reencode(path, dir.filePath("tmp")));
        QVERIFY(out.startsWith(dir.filePath("tmp") + "/"));
        QImageReader reader(out);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), expected);
        const QImage image = reader.read();
        if (transformation == 0) {
            // Transparent parts stand on white; the corner stays red and top left.
            QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)).lightness() > 240, true);
            QVERIFY(qRed(image.pixel(2, 2)) > 200 && qGreen(image.pixel(2, 2)) < 60);
        } else {
            // Turned a quarter clockwise: the red corner is now top right.
            QVERIFY(qRed(image.pixel(image.width() - 3, 2)) > 200 && qGreen(image.pixel(image.width() - 3, 2)) < 60);
        }
    }

    // A camera's photo of 48 MP, named as cameras name them: at full size it
    // would pass the reader's allocation limit; it comes back fitted and upright.
    void aCamerasLargePhoto() {
        QTemporaryDir dir;
        const QSize camera(8000, 6000);
        const QString path = dir.filePath("DSC_0001.JPG");
        {
            QImage photo(camera, QImage::Format_RGB888);
            photo.fill(QColor(40, 120, 200));
            QPainter(&photo).fillRect(QRect(QPoint(0, 0), camera / 4), Qt::red);
            QImageWriter writer(path, "jpeg");
            writer.setTransformation(QImageIOHandler::TransformationRotate90);
            QVERIFY2(writer.write(photo), qPrintable(writer.errorString()));
        }
        // Qt itself refuses the photo at full size.
        QVERIFY(QImageReader(path).read().isNull());

        TempAppDirectories directories;
        DesktopImagePicker picker(directories);
        answerNextRequest(picker, path);
        const std::optional<QString> picked = awaitTask(picker.pickImage());
        QVERIFY(picked.has_value());
        QCOMPARE(QImageReader(*picked).size(), QSize(1050, 1400)); // turned a quarter clockwise
        const QImage image(*picked);
        QVERIFY(qRed(image.pixel(1040, 10)) > 200 && qBlue(image.pixel(1040, 10)) < 60); // the corner, top right
        QVERIFY(qBlue(image.pixel(500, 700)) > 150 && qRed(image.pixel(500, 700)) < 90);
    }

    // The dialog lists what this machine reads, whatever the case of the
    // extension; nothing it cannot read.
    void dialogFilter() {
        const QStringList filters = PickedImage::nameFilters();
        QCOMPARE(filters.size(), 1);
        const QString filter = filters.first();
        QVERIFY(filter.startsWith("Images (") && filter.endsWith(")"));
        const QStringList globs = filter.mid(8, filter.size() - 9).split(' ');
        QTemporaryDir dir;
        const QStringList names = {"IMG_0001.JPG", "img_0002.jpg", "Shot.Jpeg", "scan.PNG", "notes.txt", "jpg"};
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The same matching a file dialog's folder listing does (case-sensitive).
        const QStringList listed = QDir(dir.path()).entryList(globs, QDir::Files | QDir::CaseSensitive, QDir::Name);
        QCOMPARE(listed, (QStringList{"IMG_0001.JPG", "Shot.Jpeg", "img_0002.jpg", "scan.PNG"}));
        // Each extension offered ("*.[jJ][pP][gG]" offers jpg) is one a reader here takes.
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        const QRegularExpression anyCase(QStringLiteral("\\[(.).\\]"));
        for (const QString& glob : globs) {
            const QByteArray extension = glob.mid(2).replace(anyCase, QStringLiteral("\\1")).toLatin1();
            QVERIFY2(readable.contains(extension), extension.constData());
        }
    }

    void notAPictureFails() {
        QTemporaryDir dir;
        QFile file(dir.filePath("notes.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello");
        file.close();
        try {
            awaitTask(PickedImage::reencode(file.fileName(), dir.path()));
            QFAIL("a file that is no picture was taken");
        } catch (const ImagePickError& e) {
            QVERIFY(e.cause() == ImagePickError::Cause::Unreadable);
        }
    }

    // A file larger than any photo is refused unread, as too large (the user
    // is told so), and the log names its size rather than calling it no picture.
    void tooLargeFails() {
        QTemporaryDir dir;
        QFile file(dir.filePath("huge.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(FileLimits::photo + 1)); // sparse: no disk taken
        file.close();
        try {
            awaitTask(PickedImage::reencode(file.fileName(), dir.filePath("tmp")));
            QFAIL("a file past the bound was taken");
        } catch (const ImagePickError& e) {
            QVERIFY(e.cause() == ImagePickError::Cause::TooLarge);
            const QString said = QString::fromUtf8(e.what());
            QVERIFY2(said.startsWith("Too large for a photo: ") &&
                         said.contains(QString::number(FileLimits::photo + 1)),
                     qPrintable(said));
        }
        QCOMPARE(QDir(dir.filePath("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A FIFO or a device chosen as a picture (or a link to one) fails the pick
    // at once instead of being read for ever.
    void notAFileFails_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a device") << "device";
    }
    void notAFileFails() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QVERIFY_THROWS_EXCEPTION(ImagePickError, awaitTask(PickedImage::reencode(path, dir.filePath("tmp"))));
        QCOMPARE(QDir(dir.filePath("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // The re-encoded copy goes to a temporary folder that fills up: the pick
    // fails and leaves nothing there, never a cut or empty picture.
    void aFullDiskFailsThePick_data() {
        QTest::addColumn<qint64>("room"); // bytes left on the disk
        QTest::addColumn<QSize>("size");
        QTest::newRow("disk full, a small picture") << qint64(0) << QSize(64, 64);
        QTest::newRow("room for part of it") << qint64(8192) << QSize(600, 600);
    }
    void aFullDiskFailsThePick() {
        QFETCH(qint64, room);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QImage noise(size, QImage::Format_RGB32); // compresses badly: a large JPEG
        QRandomGenerator random(7);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        const QString source = dir.filePath("photo.png");
        QVERIFY(noise.save(source));
        SmallFileSystem disk;
        QVERIFY(disk.isValid());
        const QString folder = QDir(disk.path()).filePath("tmp");
        QVERIFY(QDir().mkpath(folder));
        disk.fill(room);
        QVERIFY_THROWS_EXCEPTION(ImagePickError, awaitTask(PickedImage::reencode(source, folder)));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{});
        disk.release();
        const QString picked = awaitTask(PickedImage::reencode(source, folder));
        QCOMPARE(QImageReader(picked).size(), size);
    }

    void desktopPickerWaitsForItsDialog() {
        TempAppDirectories directories;
        DesktopImagePicker picker(directories);
        QSignalSpy requested(&picker, &DesktopImagePicker::requested);
        QTemporaryDir dir;
        const QString chosen = writePicture(dir.filePath("chosen.png"), QSize(64, 48));

        // The dialog answers after the request: the copy's path comes back.
        answerNextRequest(picker, chosen);
        const std::optional<QString> picked = awaitTask(picker.pickImage());
        QVERIFY(picked.has_value());
        QVERIFY(picked->startsWith(directories.temporaryPath()));
        QCOMPARE(QImageReader(*picked).size(), QSize(64, 48));

        // Cancelled: nothing. An answer for a request no longer open does nothing.
        connect(
            &picker, &DesktopImagePicker::requested, this,
            [&](int id) {
                QMetaObject::invokeMethod(
                    this, [&, id] { picker.cancel(id); }, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
        QCOMPARE(awaitTask(picker.pickImage()), std::optional<QString>());
        QCOMPARE(picker.openRequests(), 0);
        picker.choose(1, QUrl::fromLocalFile(chosen));
        QCOMPARE(picker.openRequests(), 0);
        QCOMPARE(requested.count(), 2);
    }

    void aNewRequestEndsTheOpenOne() {
        TempAppDirectories directories;
        DesktopImagePicker picker(directories);
        std::optional<std::optional<QString>> first;
        auto waiting = [](DesktopImagePicker& p, std::optional<std::optional<QString>>& out) -> QCoro::Task<> {
            out = co_await p.pickImage();
        }(picker, first);
        QCOMPARE(picker.openRequests(), 1);
        QVERIFY(!first.has_value());
        connect(
            &picker, &DesktopImagePicker::requested, this,
            [&](int id) {
                QMetaObject::invokeMethod(
                    this, [&, id] { picker.cancel(id); }, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
        QCOMPARE(awaitTask(picker.pickImage()), std::optional<QString>());
        QVERIFY(waitUntil([&] { return first.has_value(); }));
        QCOMPARE(*first, std::optional<QString>());
    }
};

QTEST_MAIN(TestImagePicker)
#include "tst_imagepicker.moc"
