#include "platform/imagepicker.h"

#include "platform/appdirectories.h"
#include "platform/atomicfile.h"
#include "platform/storedfiles.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

struct Encoded {
    QString path;
    QString error;
    ImagePickError::Cause cause = ImagePickError::Cause::Unreadable;
};

// Off the UI thread.
Encoded encode(const QString& source, const QString& folder) {
    // The chosen file is read whole first: a FIFO or a device chosen in its
    // place is refused instead of read for ever. (A link the user chose is
    // followed: the chosen file is theirs, wherever it lies.)
    const StoredFile chosen = readStoredFile(QFileInfo(source).canonicalFilePath(), FileLimits::photo);
    if (chosen.outcome == StoredFile::Outcome::TooLarge)
        return {{}, QStringLiteral("Too large for a photo: ") + chosen.problem, ImagePickError::Cause::TooLarge};
    if (!chosen.isRead())
        return {{},
                QStringLiteral("Not a picture: ") + (chosen.outcome == StoredFile::Outcome::Missing
                                                         ? QStringLiteral("cannot read ") + source
                                                         : chosen.problem)};
    QBuffer input;
    input.setData(chosen.bytes);
    QImageReader reader(&input);
    reader.setAutoTransform(true); // EXIF orientation
    const int side = PickedImage::maxSide;
    // A phone's photo (48 MP and more) is decoded straight at the size kept: at
    // full size it would pass Qt's allocation limit and be refused, and memory
    // stays bounded whatever the photo's size. The box is square, so fitting the
    // stored picture fits it turned upright too.
    const QSize stored = reader.size();
    if (stored.width() > side || stored.height() > side) {
        const QSize fitted = stored.scaled(side, side, Qt::KeepAspectRatio);
        reader.setScaledSize(fitted.expandedTo(QSize(1, 1)));
        reader.setQuality(100); // smooth scaling from the decoder's nearest step
    }
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("Not a picture: ") + reader.errorString()};
    // A reader that told no size ahead decoded it whole.
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) // JPEG has none: transparent parts on white
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    writer.setQuality(PickedImage::jpegQuality);
    if (!writer.write(flat))
        return {{}, QStringLiteral("Cannot write the picture: ") + writer.errorString()};
    // Written whole or not at all: a disk that fills up part way fails the pick
    // instead of answering a cut picture.
    const QString path = QDir(folder).filePath(QStringLiteral("picked_") + QUuid::createUuid().toString(QUuid::Id128) +
                                               QStringLiteral(".jpg"));
    if (const QString error = writeStoredFile(path, jpeg, FileLimits::photo); !error.isEmpty())
        return {{}, QStringLiteral("Cannot write the picture: ") + error};
    return {path, {}};
}

// "*.[jJ][pP][gG]" for "jpg".
QString anyCase(const QString& extension) {
    QString glob = QStringLiteral("*.");
    for (const QChar c : extension) {
        if (c.toLower() == c.toUpper())
            glob += c;
        else
            glob += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    }
    return glob;
}

} // namespace

namespace PickedImage {

QStringList nameFilters() {
    // Photo formats only, and of those only what an image plugin here reads:
    // a file offered and then refused is worse than one not offered.
    static const char* const photos[] = {"jpg",  "jpeg", "png", "webp", "heic", "heif",
                                         "avif", "bmp",  "gif", "tif",  "tiff"};
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList globs;
    for (const char* extension : photos)
        if (readable.contains(QByteArray(extension)))
            globs.append(anyCase(QString::fromLatin1(extension)));
    return {QStringLiteral("Images (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')')};
}

QCoro::Task<QString> reencode(QString source, QString folder) {
    QFuture<Encoded> encoding = QtConcurrent::run(encode, source, folder);
    const Encoded encoded = co_await encoding;
    if (!encoded.error.isEmpty())
        throw ImagePickError(encoded.error.toStdString(), encoded.cause);
    co_return encoded.path;
}

} // namespace PickedImage

DesktopImagePicker::DesktopImagePicker(const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_directories(directories) {}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickImage() {
    const QList<int> stale = m_open.keys();
    for (const int id : stale)
        cancel(id);
    const int id = m_nextId++;
    m_open.insert(id, true);
    const QString folder = m_directories.temporaryPath();
    QString chosen;
    // The dialog may answer while being told.
    bool done = false;
    auto watch = connect(this, &DesktopImagePicker::answered, this, [&](int answered, const QString& path) {
        if (answered == id) {
            chosen = path;
            done = true;
        }
    });
    emit requested(id);
    while (!done) {
        const auto next = co_await qCoro(this, &DesktopImagePicker::answered);
        (void)next;
    }
    disconnect(watch);
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return co_await PickedImage::reencode(chosen, folder);
}

void DesktopImagePicker::choose(int requestId, const QUrl& file) {
    if (!m_open.remove(requestId))
        return;
    emit answered(requestId, file.isLocalFile() ? file.toLocalFile() : QString());
}

void DesktopImagePicker::cancel(int requestId) {
    if (m_open.remove(requestId))
        emit answered(requestId, QString());
}
