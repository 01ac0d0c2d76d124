#include "atomicfile.h"

#include "platform/privatefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString failure(const char* what, const QString& path, int error) {
    return QStringLiteral("cannot %1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(strerror(error)));
}

// Plain system calls rather than QSaveFile: its buffered writes accept bytes a
// full disk then refuses at the flush, and a commit in Qt 6.4 renames the
// short file over the old one without a word.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(size, qsizetype(1) << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The rename itself reaches the disk only with the folder's entry.
int syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    // Some file systems cannot sync a folder; the rename is as safe there as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    ::close(fd);
    return error;
}

} // namespace

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!ensurePrivateFolder(folder))
        return QStringLiteral("cannot create the folder of ") + path;
    // Hidden, and in the same folder, so the rename stays on one file system.
    QByteArray temporary =
        QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return failure("create a file beside", path, errno);
    const auto abandon = [&](const char* what, int error) {
        ::unlink(temporary.constData());
        return failure(what, path, error);
    };
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon("write", error);
    }
    if (::close(fd) != 0)
        return abandon("write", errno);
    if (::rename(temporary.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return abandon("replace", errno);
    if (const int error = syncFolder(QFile::encodeName(folder)))
        return failure("sync the folder of", path, error);
    return {};
}

QString copyFileAtomically(const QString& source, const QString& target) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(source, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read %1: %2").arg(source, file.errorString());
    return writeFileAtomically(target, bytes);
}

SerialFileWorker::SerialFileWorker() {
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
}

SerialFileWorker::~SerialFileWorker() { m_pool.waitForDone(); }

QFuture<QString> SerialFileWorker::write(const QString& path, const QByteArray& bytes) {
    return QtConcurrent::run(&m_pool, [path, bytes] { return writeFileAtomically(path, bytes); });
}
