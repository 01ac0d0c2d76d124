#include "appdirectories.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString ensured(const QString& path) {
    QDir().mkpath(path);
    return path;
}
} // namespace

QString DesktopAppDirectories::documentsPath() const {
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DesktopAppDirectories::temporaryPath() const {
    return ensured(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("larderly"));
}

FixedAppDirectories::FixedAppDirectories(QString root) : m_root(std::move(root)) {}

QString FixedAppDirectories::documentsPath() const { return ensured(QDir(m_root).filePath("documents")); }

QString FixedAppDirectories::temporaryPath() const { return ensured(QDir(m_root).filePath("tmp")); }
