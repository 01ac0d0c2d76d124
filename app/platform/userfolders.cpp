#include "platform/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QUrl fileUrlOf(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray nativePathOf(const QUrl& file) {
    if (!file.isLocalFile())
        return {};
    // The escapes are undone by bytes: decoded to text first, a byte that is no
    // UTF-8 would be lost.
    return QByteArray::fromPercentEncoding(file.path(QUrl::FullyEncoded).toLatin1());
}
