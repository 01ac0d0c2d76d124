#include "appdirectories.h"

#include "platform/privatefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// The documents folder holds the user's pantry, profile and photos: made for
// its owner alone, and narrowed to that when an earlier version made it open.
QString ensured(const QString& path) {
    // One that cannot be made fails the start (LarderlyApp::start).
    if (ensurePrivateFolder(path))
        restrictToOwner(path);
    return path;
}
} // namespace

QString privateFolder(const QString& path) {
    if (!ensurePrivateFolder(path))
        return {};
    // A link made where the folder goes (even one to nowhere) is refused, not followed.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid() || !restrictToOwner(path))
        return {};
    return info.absoluteFilePath();
}

DesktopAppDirectories::DesktopAppDirectories() = default;
DesktopAppDirectories::~DesktopAppDirectories() = default;

QString DesktopAppDirectories::documentsPath() const {
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DesktopAppDirectories::temporaryPath() const {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString folder = privateFolder(QDir(runtime).filePath(QStringLiteral("larderly")));
        if (!folder.isEmpty())
            return folder;
    }
    // QTemporaryDir makes a fresh folder with mode 0700 and removes it at the end of the run.
    if (!m_runFolder)
        m_runFolder =
            std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("larderly-XXXXXX")));
    return m_runFolder->path();
}

FixedAppDirectories::FixedAppDirectories(QString root) : m_root(std::move(root)) {}

QString FixedAppDirectories::documentsPath() const { return ensured(QDir(m_root).filePath("documents")); }

QString FixedAppDirectories::temporaryPath() const {
    ensured(m_root);
    return privateFolder(QDir(m_root).filePath("tmp"));
}
