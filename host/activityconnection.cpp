/*
 * Carries one request and its reply at a time over a local socket, as coroutines on the event
 * loop. Once open() has connected and checked the peer, request() writes a frame and suspends on a
 * promise. The socket's signals feed the frame reader or set the failure flag, and either way
 * wake() finishes that promise. A failed exchange leaves the connection closed, so open() must run
 * again before the next request.
 */
#include "activityconnection.h"

#include "activityendpoint.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QTimer>

#include <unistd.h>

ActivityConnection::ActivityConnection(QObject* parent) : QObject(parent) {
    connect(&m_socket, &QLocalSocket::readyRead, this, &ActivityConnection::onReadyRead);
    connect(&m_socket, &QLocalSocket::disconnected, this, &ActivityConnection::onFailure);
    connect(&m_socket, &QLocalSocket::errorOccurred, this, &ActivityConnection::onFailure);
}

ActivityConnection::~ActivityConnection() {
    // Aborting can emit signals; cut off first, they cannot run this object's slots while it is
    // being destroyed.
    disconnect(&m_socket, nullptr, this, nullptr);
    m_socket.abort();
}

bool ActivityConnection::isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState && !m_failed; }

QCoro::Task<bool> ActivityConnection::open(QString path, std::chrono::milliseconds timeout) {
    close();
    // Cleared after close(), whose abort can report a disconnection and so set the flag through
    // onFailure().
    m_failed = false;
    m_socket.connectToServer(path);
    // A local socket usually connects, or fails, at once.
    if (m_socket.state() == QLocalSocket::ConnectingState)
        co_await qCoro(&m_socket, &QLocalSocket::connected, timeout);
    if (m_socket.state() != QLocalSocket::ConnectedState) {
        close();
        co_return false;
    }
    // Checked before any byte is written; a peer whose user cannot be determined is turned away
    // like one of another user.
    const std::optional<uid_t> peer = activityPeerUid(m_socket.socketDescriptor());
    if (!peer || *peer != ::geteuid()) {
        close();
        co_return false;
    }
    m_failed = false;
    co_return true;
}

void ActivityConnection::close() {
    m_socket.abort();
    // A partly received frame must not be joined to the bytes of the next connection.
    m_reader = ActivityFrameReader{};
    m_reply.reset();
}

QCoro::Task<std::optional<strictjson::Json>> ActivityConnection::request(strictjson::Json message,
                                                                         std::chrono::milliseconds timeout) {
    if (!isConnected())
        co_return std::nullopt;
    m_reply.reset();
    m_socket.write(encodeActivityFrame(strictjson::dumpBytes(message)));
    m_socket.flush();
    // Takes what has already arrived, so the wait below is skipped when a reply or a failure is
    // there at once.
    onReadyRead();
    if (!m_reply && !m_failed) {
        // Woken by the reply, a failure or the time-out, whichever comes first.
        auto waiting = std::make_shared<QPromise<void>>();
        waiting->start();
        m_waiting = waiting;
        // The timer is not cancelled by a reply. It holds its own share of this request's promise,
        // so firing late it finds that one finished and leaves a later request alone.
        QTimer::singleShot(timeout, this, [waiting] {
            if (!waiting->future().isFinished())
                waiting->finish();
        });
        co_await waiting->future();
        m_waiting.reset();
    }
    std::optional<QByteArray> reply = std::exchange(m_reply, std::nullopt);
    if (!reply) {
        // Closing also on a time-out keeps a late reply from being taken for the answer to the
        // next request.
        close();
        m_failed = true;
        co_return std::nullopt;
    }
    try {
        co_return strictjson::parse(*reply);
    } catch (const strictjson::JsonError&) {
        close();
        m_failed = true;
        co_return std::nullopt;
    }
}

void ActivityConnection::onReadyRead() {
    m_reader.append(m_socket.readAll());
    if (!m_reply) {
        if (std::optional<QByteArray> frame = m_reader.next())
            m_reply = std::move(frame);
    }
    if (m_reader.overflowed()) {
        m_failed = true;
        m_socket.abort();
    }
    if (m_reply || m_failed)
        wake();
}

void ActivityConnection::onFailure() {
    m_failed = true;
    wake();
}

void ActivityConnection::wake() {
    if (m_waiting && !m_waiting->future().isFinished())
        m_waiting->finish();
}
