#include "widgets/recipesharing.h"

#include "platform/appdirectories.h"
#include "platform/shareservice.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryFile>

#include <memory>
#include <stdexcept>

RecipeSharing::RecipeSharing(ShareService& share, const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_share(share), m_directories(directories) {}

QCoro::Task<> RecipeSharing::shareImage(QImage image, QString formatName, QString subject, QString suggestedName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG") || png.isEmpty())
        throw std::runtime_error("image encoding failed");

    const QString folder = m_directories.temporaryPath();
    if (folder.isEmpty())
        throw std::runtime_error("no private temporary folder");
    // Removed when it goes out of scope, whichever way this ends.
    auto file = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QStringLiteral("larderly_%1-XXXXXX.png").arg(formatName)));
    if (!file->open())
        throw std::runtime_error("cannot create the card file: " + file->errorString().toStdString());
    if (file->write(png) != png.size() || !file->flush())
        throw std::runtime_error("cannot write the card file: " + file->errorString().toStdString());
    file->close();

    // This object may go while the share runs; the service stays. (The task is
    // named: g++ 12 mishandles temporaries inside a co_await expression.)
    const ShareRequest request{file->fileName(), QStringLiteral("image/png"), subject, suggestedName};
    QCoro::Task<> shared = m_share.share(request);
    co_await std::move(shared);
}
