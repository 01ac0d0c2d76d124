#include "singleinstance.h"

#include "activityendpoint.h"
#include "instancelock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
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

enum class HandOver { Raised, NobodyListens, NoAnswer };

// Asks the instance listening at `path` to come forward.
HandOver handOver(const QString& path, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(msLeft(deadline))) {
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError
                   ? HandOver::NobodyListens
                   : HandOver::NoAnswer;
    }
    if (!ourOwnPeer(socket))
        return HandOver::NoAnswer;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(msLeft(deadline)))
        return HandOver::NoAnswer;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= kRaised.size() && socket.waitForReadyRead(msLeft(deadline)))
        reply += socket.readAll();
    return reply == kRaised ? HandOver::Raised : HandOver::NoAnswer;
}

// Attempts in a row that found nobody listening before a start says it waits:
// a holder that has only just taken the lock listens within a few.
constexpr int kQuietAttempts = 4;
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(std::chrono::milliseconds answerTimeout,
                                           std::chrono::milliseconds endTimeout, QString* error) {
    QString why;
    const std::optional<ActivityEndpoint> endpoint = ActivityEndpoint::prepare(&why);
    if (!endpoint) {
        if (error)
            *error = why;
        return Role::Failed;
    }
    const QString socketPath = endpoint->directory() + QStringLiteral("/larderly.sock");
    // Held for as long as the app runs, and taken without a wait for the disk.
    auto lock = std::make_unique<InstanceLock>(endpoint->directory() + QStringLiteral("/larderly.lock"));
    const auto failWith = [&](const QString& otherwise) {
        if (error)
            *error = lockFailure(*endpoint, lock->fileName(), otherwise);
        return Role::Failed;
    };

    QDeadlineTimer answerDeadline(answerTimeout);
    const QDeadlineTimer endDeadline(endTimeout);
    int quiet = 0; // attempts in a row that found nobody listening
    std::chrono::milliseconds wait = 0ms;
    for (;;) {
        const InstanceLock::Result taken = lock->tryLock(wait);
        if (taken == InstanceLock::Result::Locked) {
            m_lock = std::move(lock);
            return listen(socketPath, error) ? Role::Primary : Role::Failed;
        }
        if (taken == InstanceLock::Result::Failed)
            return failWith(QStringLiteral("cannot take the lock %1").arg(lock->fileName()));
        switch (handOver(socketPath, answerDeadline)) {
        case HandOver::Raised:
            return Role::HandedOver;
        case HandOver::NobodyListens:
            // Without room for a lock file, this start could not take the lock
            // once the holder has gone (nor a killed run's, which it is now).
            if (!endpoint->writeProblem().isEmpty())
                return failWith({});
            // The time to answer counts from when someone listens.
            answerDeadline = QDeadlineTimer(answerTimeout);
            if (++quiet == kQuietAttempts)
                qInfo().noquote() << "[host] the running larderly is ending: waiting for it to finish saving";
            if (endDeadline.hasExpired())
                return failWith(QStringLiteral("the running larderly has not ended after %1 s (it may still be "
                                               "saving); start it again once it has closed")
                                    .arg(endTimeout.count() / 1000.0));
            break;
        case HandOver::NoAnswer:
            quiet = 0;
            if (answerDeadline.hasExpired())
                return failWith(QStringLiteral("another larderly holds %1 but does not answer at %2")
                                    .arg(lock->fileName(), socketPath));
            break;
        }
        // The holder has taken the lock and is about to listen, or is going away.
        wait = kRetry;
    }
}

bool SingleInstance::listen(const QString& socketPath, QString* error) {
    QString why;
    if (listenInPrivate(m_server, socketPath, &why)) {
        // Once the loop has quit nobody answers here, though the app still
        // saves before it lets the lock go: a start meanwhile would wait on an
        // unanswered socket. Without one it waits for the lock instead.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { m_server.close(); });
        return true;
    }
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
