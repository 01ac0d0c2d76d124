/*
 * Turns a picture's source string into the URL to load, or nothing when it is refused. The prefix
 * picks the branch: "assets/" gives a qrc URL, a leading slash a local file checked against two
 * folders, and the rest must parse as https. The class only supplies the folders, asked for anew
 * on each call.
 */
#include "widgets/imagesourcepolicy.h"

#include "platform/appdirectories.h"

#include <QDir>
#include <QFileInfo>

namespace {

// `file` must already be canonical. The added slash keeps "/data/docs2/a.png" from matching
// "/data/docs"; an empty or nonexistent folder contains nothing.
bool isInside(const QString& file, const QString& folder) {
    const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && file.startsWith(canonical + QLatin1Char('/'));
}

} // namespace

std::optional<QUrl> resolveImageSource(const QString& source, const QString& documentsPath,
                                       const QString& temporaryPath) {
    if (source.isEmpty())
        return std::nullopt;

    if (source.startsWith(QLatin1String("assets/"))) {
        // Bundled resources only; no way out of the assets folder.
        const QString clean = QDir::cleanPath(source);
        // "assets//a.png" is cleaned and becomes qrc:/assets/a.png, while two dots anywhere refuse
        // the source, even in "assets/a..b.png".
        if (!clean.startsWith(QLatin1String("assets/")) || source.contains(QLatin1String("..")))
            return std::nullopt;
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(QLatin1Char('/') + clean);
        return url;
    }

    if (source.startsWith(QLatin1Char('/'))) {
        // Links are resolved before the folder check; a file that does not exist yields an empty
        // path.
        const QString file = QFileInfo(source).canonicalFilePath();
        if (file.isEmpty() || !(isInside(file, documentsPath) || isInside(file, temporaryPath)))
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
    return resolveImageSource(source, m_directories.documentsPath(), m_directories.temporaryPath());
}
