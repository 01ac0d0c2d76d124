#include "platform/imagepicker.h"

#include "platform/appdirectories.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

struct Encoded {
    QString path;
    QString error;
};

// Off the UI thread.
Encoded encode(const QString& source, const QString& folder) {
    QImageReader reader(source);
    reader.setAutoTransform(true); // EXIF orientation
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("Not a picture: ") + reader.errorString()};
    const int side = PickedImage::maxSide;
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
    if (!QDir().mkpath(folder))
        return {{}, QStringLiteral("Cannot make the folder ") + folder};
    const QString path = QDir(folder).filePath(QStringLiteral("picked_") + QUuid::createUuid().toString(QUuid::Id128) +
                                               QStringLiteral(".jpg"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, file.errorString()};
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(PickedImage::jpegQuality);
    if (!writer.write(flat) || !file.commit())
        return {{}, QStringLiteral("Cannot write the picture: ") + writer.errorString()};
    return {path, {}};
}

} // namespace

namespace PickedImage {

QCoro::Task<QString> reencode(QString source, QString folder) {
    QFuture<Encoded> encoding = QtConcurrent::run(encode, source, folder);
    const Encoded encoded = co_await encoding;
    if (!encoded.error.isEmpty())
        throw ImagePickError(encoded.error.toStdString());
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
