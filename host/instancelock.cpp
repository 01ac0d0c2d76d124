#include "instancelock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What QLockFile writes, so that one reading the file finds its holder running.
QByteArray holderText() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() +
           '\n';
}

bool sameFile(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool writeHolder(int fd) {
    if (::fchmod(fd, 0600) != 0)
        return false;
    const QByteArray bytes = holderText();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A new lock file, held and written, renamed to `path`; -1 when it cannot be.
int replace(const QByteArray& path) {
    QByteArray temporary = path + ".new-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !writeHolder(fd) ||
        ::rename(temporary.constData(), path.constData()) != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

InstanceLock::~InstanceLock() {
    if (m_fd < 0)
        return;
    // Removed while still held: a start that opened this file meanwhile finds,
    // once it holds it, that the name leads elsewhere, and tries again.
    ::unlink(QFile::encodeName(m_fileName).constData());
    ::close(m_fd);
}

InstanceLock::Result InstanceLock::tryLock(std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    for (;;) {
        const Result result = attempt();
        if (result != Result::Held || deadline.hasExpired())
            return result;
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, 5)));
    }
}

InstanceLock::Result InstanceLock::attempt() {
    if (m_fd >= 0)
        return Result::Locked;
    const QByteArray path = QFile::encodeName(m_fileName);
    // A few rounds: each one that finds the file replaced or left by a process
    // that has gone starts again from the name.
    for (int round = 0; round < 8; ++round) {
        bool created = true;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue; // its holder removed it just now
        }
        if (fd < 0)
            return Result::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Result::Held : Result::Failed;
        }
        if (!sameFile(fd, path)) {
            ::close(fd); // removed or replaced before it was held
            continue;
        }
        if (!created) {
            // Left by a process that has gone. Its replacement is written
            // beside it and takes its name while it is held, so a start that
            // opened the old one finds, once it holds it, that the name leads
            // elsewhere; a folder with no room keeps the old one, and fails.
            const int replacement = replace(path);
            ::close(fd);
            if (replacement < 0)
                return Result::Failed;
            m_fd = replacement;
            return Result::Locked;
        }
        if (!writeHolder(fd)) {
            ::unlink(path.constData());
            ::close(fd);
            return Result::Failed;
        }
        m_fd = fd;
        return Result::Locked;
    }
    return Result::Failed;
}
