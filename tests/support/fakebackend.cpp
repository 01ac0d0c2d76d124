/*
 * Serves canned HTTP answers from the test's own event loop. A new connection gets a buffer and a
 * completion flag; incoming bytes gather in the buffer until the request is whole, then it is
 * recorded, announced and answered. The answer is chosen by path and written either in one go or
 * as timed chunks. The completion flag is shared by the writing code and the disconnect handler,
 * and tells an answer that was finished from a client that left early.
 */
#include "fakebackend.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

std::optional<QByteArray> RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    // A missing header gives nullopt, while a header sent without a value gives an empty byte
    // array.
    return std::nullopt;
}

QList<QByteArray> RecordedRequest::headerNames(const QList<QByteArray>& among) const {
    QList<QByteArray> names;
    for (const auto& [key, value] : headers) {
        if (among.isEmpty()) {
            names.append(key);
            continue;
        }
        // The name is added as the client spelled it, not as `among` spells it, and a header sent
        // twice is listed twice.
        for (const QByteArray& wanted : among)
            if (key.compare(wanted, Qt::CaseInsensitive) == 0)
                names.append(key);
    }
    return names;
}

FakeReply FakeReply::json(int status, const QByteArray& body) { return text(status, "application/json", body); }

FakeReply FakeReply::text(int status, const QByteArray& contentType, const QByteArray& body) {
    FakeReply reply;
    reply.status = status;
    // Only the content type is set here. send() adds the Connection and length headers itself, so
    // adding a Content-Length here would send it twice.
    reply.headers = {{"Content-Type", contentType}};
    reply.body = body;
    return reply;
}

FakeReply FakeReply::events(QList<QByteArray> pieces, int pieceDelayMs) {
    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream"}};
    // Setting the pieces makes send() use chunked encoding and ignore `body`.
    reply.pieces = std::move(pieces);
    reply.pieceDelayMs = pieceDelayMs;
    return reply;
}

QList<QByteArray> FakeReply::bytewise(const QByteArray& body) {
    QList<QByteArray> pieces;
    for (char c : body)
        pieces.append(QByteArray(1, c));
    return pieces;
}

const QByteArray FakeBackend::statsBody =
    R"({"today":{"imports":1,"mixes":2,"reviews":0},"limits":{"imports":5,"mixes":3,"reviews":10},)"
    R"("allTime":{"imports":7,"mixes":9,"costUsd":1.25}})";
const QByteArray FakeBackend::itemsBody =
    R"({"items":[{"name":"Milk","count":1,"unit":"l","weightG":1000,"daysFresh":7,"slug":"milk","confidence":0.9}]})";
const QByteArray FakeBackend::reviewBody = R"({"fields":[],"questions":[],"confidence":"high","canExtract":true})";
const QByteArray FakeBackend::extractBody = R"({"recipe":{"name":"Lentil soup"},"warnings":[]})";
// Each event ends with a blank line, which is what completes it in an event stream. The default
// reply sends both events as a single piece.
const QByteArray FakeBackend::mixEventsBody = "event: progress\ndata: {\"step\":\"plan\",\"message\":\"Planning\"}\n\n"
                                              "event: done\ndata: {\"mix_id\":\"m1\",\"timeline\":[]}\n\n";
const QByteArray FakeBackend::catalogBody =
    R"({"version":"v1","items":[{"slug":"rice","name":"Rice","unit":"g","daysFresh":365,"aliases":["basmati"]}]})";

FakeBackend::FakeBackend() {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeBackend::onConnection);
    // Port 0 lets the system pick a free port, so test processes running side by side do not
    // collide; baseUrl() reads the port back.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_replies.insert("/v1/user/stats", FakeReply::json(200, statsBody));
    m_replies.insert("/v1/pantry/recognize", FakeReply::json(200, itemsBody));
    m_replies.insert("/v1/pantry/lookup-barcode", FakeReply::json(200, itemsBody));
    m_replies.insert("/v1/recipe/review", FakeReply::json(200, reviewBody));
    m_replies.insert("/v1/recipe/extract", FakeReply::json(200, extractBody));
    m_replies.insert("/v1/mix", FakeReply::events({mixEventsBody}));
    // The catalog gets no entry in m_replies, because a standing reply would hide the ETag
    // handling in replyFor().
    m_catalogBody = catalogBody;
    m_catalogEtag = "\"v1\"";
}

FakeBackend::~FakeBackend() {
    for (QTcpSocket* socket : m_buffers.keys()) {
        // abort() emits disconnected, whose handler would count a client abort and change the
        // maps, so the connections to this object are cut first.
        socket->disconnect(this);
        socket->abort();
    }
}

QString FakeBackend::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void FakeBackend::setReply(const QByteArray& path, FakeReply reply) { m_replies.insert(path, std::move(reply)); }

void FakeBackend::queueReply(const QByteArray& path, FakeReply reply) { m_queued[path].append(std::move(reply)); }

void FakeBackend::setCatalog(const QByteArray& body, const QByteArray& etag) {
    // A standing reply set for the catalog would win over the body and tag stored here. Replies
    // still queued for the path are kept and go out first.
    m_replies.remove("/v1/catalog");
    m_catalogBody = body;
    m_catalogEtag = etag;
}

QList<RecordedRequest> FakeBackend::requests(const QByteArray& path) const {
    QList<RecordedRequest> out;
    for (const RecordedRequest& request : m_requests)
        if (request.path == path)
            out.append(request);
    return out;
}

void FakeBackend::clearRecords() {
    // Only the records are reset; replies, queues and open connections stay as they are.
    m_requests.clear();
    m_abortedByClient = 0;
}

void FakeBackend::onConnection() {
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, {});
        m_complete.insert(socket, false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The flag is set just before the server itself closes. If it is still false the other
            // side closed first, which includes a client that left before its request was whole.
            if (!m_complete.value(socket))
                ++m_abortedByClient;
            m_buffers.remove(socket);
            m_complete.remove(socket);
            // The socket is still emitting this signal, so it must not be deleted on the spot.
            socket->deleteLater();
        });
    }
}

void FakeBackend::onReadable(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // A request may arrive in several reads. Until it is whole the buffer is kept and parsed again
    // from its start on the next read.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // The 4 is the blank line's "\r\n\r\n". With the headers ending at offset 100 and a
    // Content-Length of 20, the buffer must hold 124 bytes. Without that header the body counts as
    // empty.
    if (buffer.size() < end + 4 + length)
        return; // the body is still coming
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    m_requests.append(request);
    // The request is already in requests() when the signal goes out, and its reply is not chosen
    // yet, so a directly connected slot can still set the reply for this very request.
    emit requestReceived(request);
    answer(socket, request);
}

FakeReply FakeBackend::replyFor(const RecordedRequest& request) {
    auto queued = m_queued.find(request.path);
    // A used-up queue stays in the hash as an empty list, hence the second test. Queued replies
    // come first, then the standing one, then the catalog, then 404.
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->takeFirst();
    if (m_replies.contains(request.path))
        return m_replies.value(request.path);
    if (request.path == "/v1/catalog") {
        // The tag is compared as sent, quotes included: the default matches "\"v1\"", not a bare
        // v1. An empty tag turns the 304 off.
        if (!m_catalogEtag.isEmpty() && request.header("If-None-Match") == m_catalogEtag) {
            FakeReply reply;
            reply.status = 304;
            return reply;
        }
        FakeReply reply = FakeReply::json(200, m_catalogBody);
        if (!m_catalogEtag.isEmpty())
            reply.headers.append({"ETag", m_catalogEtag});
        return reply;
    }
    return FakeReply::json(404, R"({"error":{"code":"NOT_FOUND","message":"No such endpoint"}})");
}

void FakeBackend::answer(QTcpSocket* socket, const RecordedRequest& request) {
    // The reply is picked when the request arrives, not after the delay, so a later setReply()
    // does not change it.
    const FakeReply reply = replyFor(request);
    if (reply.delayMs <= 0) {
        send(socket, reply);
        return;
    }
    // The client may give up during the delay and its socket be deleted; the guard then turns null
    // and nothing is sent.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(reply.delayMs, Qt::PreciseTimer, this, [this, guard, reply] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            send(guard, reply);
    });
}

void FakeBackend::send(QTcpSocket* socket, const FakeReply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Fake\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n";
    if (reply.pieces) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        socket->write(head);
        socket->flush();
        sendPiece(socket, reply, 0);
        return;
    }
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    // The full length is announced but only half the body follows, 4 bytes of 9 for example, so
    // the client can tell that the body is short. The flag is still set, as this is the server's
    // cut and not a client abort.
    if (reply.cut) {
        socket->write(head + reply.body.left(reply.body.size() / 2));
        socket->flush();
        m_complete[socket] = true;
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + reply.body);
    m_complete[socket] = true;
    socket->disconnectFromHost();
}

void FakeBackend::sendPiece(QTcpSocket* socket, FakeReply reply, qsizetype index) {
    const QList<QByteArray>& pieces = *reply.pieces;
    if (index >= pieces.size()) {
        // The zero-size chunk marks the end of a chunked body. Leaving it out is what makes a cut
        // stream look broken to the client.
        if (!reply.cut)
            socket->write("0\r\n\r\n");
        m_complete[socket] = true;
        socket->disconnectFromHost();
        return;
    }
    // A client that stops reading holds the next piece back, as a real server's
    // full send buffer would (so a long answer is never all queued at once).
    if (socket->bytesToWrite() > 1024 * 1024) {
        // Tries the same index again once some bytes have left. The connection fires once,
        // otherwise each later write would send the piece again.
        connect(
            socket, &QTcpSocket::bytesWritten, this,
            [this, socket, reply = std::move(reply), index] { sendPiece(socket, reply, index); },
            Qt::SingleShotConnection);
        return;
    }
    const QByteArray& piece = pieces[index];
    // An empty piece would be written as a zero-size chunk and end the body early, so it is
    // skipped but still takes its delay. Sizes are in hex: 26 bytes are announced as "1a".
    if (!piece.isEmpty())
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    socket->flush();
    QPointer<QTcpSocket> guard(socket);
    // Even without a delay the next piece waits for the event loop, so other events can run
    // between two pieces.
    QTimer::singleShot(reply.pieceDelayMs, Qt::PreciseTimer, this, [this, guard, reply = std::move(reply), index] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            sendPiece(guard, reply, index + 1);
    });
}
