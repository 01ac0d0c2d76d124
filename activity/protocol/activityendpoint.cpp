/*
 * Sets up a per-user runtime folder and the steps around a local socket in it: taking a lock,
 * listening, and reading a peer's user id. An endpoint comes only from prepare(), which checks the
 * folder first, so the socket and lock paths it hands out lie in a folder that passed. The lock
 * has to be taken before listening, because listening removes whatever socket file is at the path.
 */
#include "activityendpoint.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr auto kDirectoryName = "larderly";

// Fills `why` only when it returns false.
bool ownDirectory(const QByteArray& path, bool requirePrivate, QString* why) {
    struct stat st {};
    // Unlike stat, lstat does not follow a symbolic link, so a link to a directory fails the
    // S_ISDIR test below.
    if (::lstat(path.constData(), &st) != 0) {
        *why = QStringLiteral("cannot read %1: %2")
                   .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = QStringLiteral("%1 is not a directory").arg(QFile::decodeName(path));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *why = QStringLiteral("%1 belongs to another user").arg(QFile::decodeName(path));
        return false;
    }
    // Any group or other bit refuses the folder: 0750 & 0077 leaves 0050, while 0700 leaves 0.
    if (requirePrivate && (st.st_mode & 0077) != 0) {
        *why = QStringLiteral("%1 is open to other users (mode %2)")
                   .arg(QFile::decodeName(path))
                   .arg(st.st_mode & 0777, 0, 8);
        return false;
    }
    return true;
}

// The base folder: $XDG_RUNTIME_DIR when it is an absolute path to a folder of ours, else /tmp.
QByteArray baseDirectory(QString* note) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The base folder may be readable by others, since the folder made inside it gets the strict
    // check.
    if (runtime.startsWith('/') && ownDirectory(runtime, false, note))
        return runtime;
    return QByteArrayLiteral("/tmp");
}
} // namespace

std::optional<ActivityEndpoint> ActivityEndpoint::prepare(QString* error) {
    QString why;
    const QByteArray base = baseDirectory(&why);
    QByteArray dir = base + '/' + kDirectoryName;
    // /tmp is shared, so the user id keeps users apart: user 1000 gets /tmp/larderly-1000.
    if (base == "/tmp")
        dir += '-' + QByteArray::number(qulonglong(::geteuid()));

    // An existing entry is no error here; the check that follows decides whether it can be used.
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2")
                         .arg(QFile::decodeName(dir), QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    if (!ownDirectory(dir, true, &why)) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return ActivityEndpoint(QFile::decodeName(dir));
}

QString ActivityEndpoint::socketPath() const { return m_directory + QStringLiteral("/activity.sock"); }

QString ActivityEndpoint::lockPath() const { return m_directory + QStringLiteral("/activity.lock"); }

QString ActivityEndpoint::writeProblem() const {
    QByteArray path = QFile::encodeName(m_directory + QStringLiteral("/.write-check-XXXXXX"));
    // mkstemp overwrites the X's in place, so `path` afterwards names the file to unlink.
    const int fd = ::mkstemp(path.data());
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // A byte is written because creating an empty file can succeed on a full disk.
        if (::write(fd, "x", 1) != 1)
            error = errno;
        ::close(fd);
        ::unlink(path.constData());
    }
    if (error == 0)
        return {};
    // A file-size limit past which nothing fits is as good as a full disk.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return QStringLiteral("no space left in the runtime folder %1").arg(m_directory);
    return QStringLiteral("cannot write in the runtime folder %1: %2")
        .arg(m_directory, QString::fromLocal8Bit(std::strerror(error)));
}

bool tryLockPrivate(QLockFile& lock, std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    for (;;) {
        // The mask makes the lock's files (also the one made again over a stale
        // lock) private from the start. It is the whole process's, so it is
        // narrowed for one attempt at a time, never for a wait.
        const mode_t mask = ::umask(0077);
        // A zero timeout makes this a single attempt, so the mask is restored before any sleep.
        const bool locked = lock.tryLock(std::chrono::milliseconds(0));
        ::umask(mask);
        if (locked)
            return true;
        // Only a lock held elsewhere is worth retrying; other errors end at once. The deadline is
        // tested after the attempt, so a zero wait still tries once.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        // Sleeps at most 5 ms, less near the end: with 3 ms left it sleeps 3.
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, 5)));
    }
}

bool listenInPrivate(QLocalServer& server, const QString& socketPath, QString* error) {
    // A socket file left behind would make listen() fail with the address in use.
    QLocalServer::removeServer(socketPath);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (server.listen(socketPath))
        return true;
    if (error)
        *error = server.errorString();
    return false;
}

std::optional<uid_t> activityPeerUid(qintptr socketDescriptor) {
    struct ucred cred {};
    socklen_t size = sizeof cred;
    if (socketDescriptor < 0 || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 ||
        size != sizeof cred)
        return std::nullopt;
    return cred.uid;
}
