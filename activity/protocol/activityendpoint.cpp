#include "activityendpoint.h"

#include <QFile>
#include <QLocalServer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr auto kDirectoryName = "larderly";

bool ownDirectory(const QByteArray& path, bool requirePrivate, QString* why) {
    struct stat st {};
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
    if (runtime.startsWith('/') && ownDirectory(runtime, false, note))
        return runtime;
    return QByteArrayLiteral("/tmp");
}
} // namespace

std::optional<ActivityEndpoint> ActivityEndpoint::prepare(QString* error) {
    QString why;
    const QByteArray base = baseDirectory(&why);
    QByteArray dir = base + '/' + kDirectoryName;
    if (base == "/tmp")
        dir += '-' + QByteArray::number(qulonglong(::geteuid()));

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

bool listenInPrivate(QLocalServer& server, const QString& socketPath, QString* error) {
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
