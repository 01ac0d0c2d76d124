/*
 * Serves the socket and holds the one live activity. Bytes from a connection go into its own frame
 * reader; each complete payload is decoded, applied to the shared activity and answered on the
 * same connection. State changes are announced by signals before the reply is written, so
 * receivers run in the middle of a request.
 */
#include "activityserver.h"

#include "activityendpoint.h"

#include <QCoreApplication>
#include <QLocalSocket>

ActivityServer::ActivityServer(uid_t allowedUid, QObject* parent) : QObject(parent), m_allowedUid(allowedUid) {
    connect(&m_server, &QLocalServer::newConnection, this, &ActivityServer::acceptPending);
}

ActivityServer::~ActivityServer() {
    // The connections are the listening server's children and go with it; they
    // must not call back into this half-destroyed object on their way out.
    for (QLocalSocket* socket : m_readers.keys())
        socket->disconnect(this);
}

bool ActivityServer::listen(const QString& socketPath, QString* error) {
    return listenInPrivate(m_server, socketPath, error);
}

void ActivityServer::acceptPending() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        const std::optional<uid_t> peer = activityPeerUid(socket->socketDescriptor());
        // The limit counts connections that already have a reader: with eight open, the ninth is
        // aborted.
        if (!peer || *peer != m_allowedUid || m_readers.size() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_readers.insert(socket, ActivityFrameReader{});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_readers.remove(socket);
            socket->deleteLater();
        });
        // Bytes may have arrived before readyRead was connected, and no further signal need come
        // for them, so they are read now.
        readFrom(socket);
    }
}

void ActivityServer::readFrom(QLocalSocket* socket) {
    const auto it = m_readers.find(socket);
    if (it == m_readers.end())
        return;
    it->append(socket->readAll());
    // One read may bring several frames or only part of one. Each whole frame gets its own reply,
    // in order; a partial one waits in the reader.
    while (const std::optional<QByteArray> payload = it->next()) {
        const ActivityReply answer = handlePayload(*payload);
        socket->write(encodeActivityFrame(strictjson::dumpBytes(answer.toJson())));
        socket->flush();
    }
    if (it->overflowed()) {
        // Erased before the abort, because the abort can run the disconnected handler, which
        // removes the same entry and would leave this iterator stale.
        m_readers.erase(it);
        socket->abort();
        socket->deleteLater();
    }
}

ActivityReply ActivityServer::handlePayload(const QByteArray& payload) {
    try {
        return handle(ActivityRequest::fromJson(strictjson::parse(payload)));
    } catch (const strictjson::JsonError& e) {
        return refusal(QString::fromUtf8(e.what()));
    }
}

ActivityReply ActivityServer::handle(const ActivityRequest& request) {
    using Type = ActivityRequest::Type;
    switch (request.type) {
    case Type::Query:
        return reply();
    case Type::Start:
        // A start replaces whatever is live, whatever its id. Attributes and state are
        // dereferenced unchecked, so callers of handle() must have set both.
        m_live = LiveActivitySnapshot{request.id, *request.attributes, *request.state};
        emit changed();
        return reply();
    case Type::Update:
        if (!m_live || m_live->id != request.id)
            return refusal(QStringLiteral("no activity with id %1").arg(request.id));
        // An equal state is still answered as a success, but without the signal, so nothing is
        // redrawn.
        if (m_live->state != *request.state) {
            m_live->state = *request.state;
            emit changed();
        }
        return reply();
    case Type::End:
        if (!m_live || m_live->id != request.id)
            return refusal(QStringLiteral("no activity with id %1").arg(request.id));
        m_live.reset();
        emit ended();
        return reply();
    }
    return refusal(QStringLiteral("unknown request"));
}

ActivityReply ActivityServer::reply() const {
    ActivityReply r;
    r.pid = QCoreApplication::applicationPid();
    r.live = m_live;
    return r;
}

ActivityReply ActivityServer::refusal(const QString& why) const {
    // Built on the normal reply, so a refused host still learns the process id and what is live
    // now.
    ActivityReply r = reply();
    r.ok = false;
    r.error = why;
    return r;
}
