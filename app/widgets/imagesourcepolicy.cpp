#include "widgets/imagesourcepolicy.h"

#include "platform/appdirectories.h"

#include <QDir>
#include <QFileInfo>

std::optional<QUrl> resolveImageSource(const QString& source, const QString& documentsPath) {
    if (source.isEmpty())
        return std::nullopt;

    if (source.startsWith(QLatin1String("assets/"))) {
        // Bundled resources only; no way out of the assets folder.
        const QString clean = QDir::cleanPath(source);
        if (!clean.startsWith(QLatin1String("assets/")) || source.contains(QLatin1String("..")))
            return std::nullopt;
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(QLatin1Char('/') + clean);
        return url;
    }

    if (source.startsWith(QLatin1Char('/'))) {
        const QString file = QFileInfo(source).canonicalFilePath();
        const QString docs = QFileInfo(documentsPath).canonicalFilePath();
        if (file.isEmpty() || docs.isEmpty() || !file.startsWith(docs + QLatin1Char('/')))
            return std::nullopt;
        return QUrl::fromLocalFile(file);
    }

    const QUrl url(source, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return url;
    return std::nullopt;
}

ImageSourcePolicy::ImageSourcePolicy(const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_directories(directories) {}

std::optional<QUrl> ImageSourcePolicy::resolve(const QString& source) const {
    return resolveImageSource(source, m_directories.documentsPath());
}
