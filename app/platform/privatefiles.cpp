#include "privatefiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool ensurePrivateFolder(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray native = QFile::encodeName(absolute);
    struct stat status {};
    if (::stat(native.constData(), &status) == 0)
        return S_ISDIR(status.st_mode);
    if (errno != ENOENT)
        return false;
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent != absolute && !ensurePrivateFolder(parent))
        return false;
    if (::mkdir(native.constData(), 0700) == 0)
        return true;
    // Another thread or process may have made it meanwhile, which is as good;
    // a link that leads nowhere is there too, and is no folder.
    return errno == EEXIST && ::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool restrictToOwner(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_uid != ::getuid())
        return true;
    const mode_t others = S_IRWXG | S_IRWXO;
    return !(status.st_mode & others) || ::chmod(native.constData(), status.st_mode & 07777 & ~others) == 0;
}
