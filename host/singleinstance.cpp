#include "singleinstance.h"

#include "activityendpoint.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// How long a start waits for the lock between attempts to reach its holder.
constexpr auto kRetry = 25ms;

bool ourOwnPeer(const QLocalSocket& socket) {
    const std::optional<uid_t> peer = activityPeerUid(socket.socketDescriptor());
    return peer && *peer == ::geteuid();
}

// Why the lock at `path` cannot be taken: what keeps the folder from taking a
// file, when anything does (a full folder also keeps a lock left by a killed
// run in place, as taking it over writes a file beside it), else `otherwise`.
QString lockFailure(const ActivityEndpoint& endpoint, const QString& path, const QString& otherwise) {
    const QString problem = endpoint.writeProblem();
    return problem.isEmpty() ? otherwise : QStringLiteral("cannot take the lock %1: %2").arg(path, problem);
}

int msLeft(const QDeadlineTimer& deadline) { return int(std::max<qint64>(0, deadline.remainingTime())); }

// Asks the instance listening at `path` to come forward; true once it said it did.
bool handOver(const QString& path, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(msLeft(deadline)) || !ourOwnPeer(socket))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(msLeft(deadline)))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= kRaised.size() && socket.waitForReadyRead(msLeft(deadline)))
        reply += socket.readAll();
    return reply == kRaised;
}
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(std::chrono::milliseconds timeout, QString* error) {
    QString why;
    const std::optional<ActivityEndpoint> endpoint = ActivityEndpoint::prepare(&why);
    if (!endpoint) {
        if (error)
            *error = why;
        return Role::Failed;
    }
    const QString socketPath = endpoint->directory() + QStringLiteral("/larderly.sock");
    auto lock = std::make_unique<QLockFile>(endpoint->directory() + QStringLiteral("/larderly.lock"));
    // Held for as long as the app runs: stale only once its process has gone.
    lock->setStaleLockTime(0);

    const QDeadlineTimer deadline(timeout);
    std::chrono::milliseconds wait = 0ms;
    for (;;) {
        if (tryLockPrivate(*lock, wait)) {
            m_lock = std::move(lock);
            return listen(socketPath, error) ? Role::Primary : Role::Failed;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            if (error)
                *error = lockFailure(*endpoint, lock->fileName(),
                                     QStringLiteral("cannot take the lock %1").arg(lock->fileName()));
            return Role::Failed;
        }
        if (handOver(socketPath, deadline))
            return Role::HandedOver;
        if (deadline.hasExpired()) {
            if (error)
                *error = lockFailure(*endpoint, lock->fileName(),
                                     QStringLiteral("another larderly holds %1 but does not answer at %2")
                                         .arg(lock->fileName(), socketPath));
            return Role::Failed;
        }
        // The holder has taken the lock and is about to listen, or is going away.
        wait = kRetry;
    }
}

bool SingleInstance::listen(const QString& socketPath, QString* error) {
    QString why;
    if (listenInPrivate(m_server, socketPath, &why))
        return true;
    if (error)
        *error = QStringLiteral("cannot listen at %1: %2").arg(socketPath, why);
    return false;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!ourOwnPeer(*socket)) {
            socket->abort();
            continue;
        }
        const auto answer = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRaise.size())
                    socket->abort();
                return;
            }
            if (socket->readLine(kRaise.size() + 1) == kRaise) {
                emit raiseRequested();
                socket->write(kRaised);
                socket->flush();
            }
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, answer);
        if (socket->bytesAvailable() > 0)
            answer();
    }
}
