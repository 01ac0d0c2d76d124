#pragma once
// The app's backend, faked inside the test process: an HTTP/1.1 server on
// 127.0.0.1 that answers every endpoint with canned replies, records each
// request (method, path, headers in wire order, body) and can inject faults:
// delays past a time-out, any status with any body (HTML, malformed JSON,
// invalid UTF-8), bodies streamed in pieces (server-sent events split at any
// byte), and connections cut before the body is complete.
//
// Each connection carries one request and is closed after the answer.

#include "strictjson.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <optional>
#include <utility>

class QTcpSocket;

using FakeHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    FakeHeaders headers; // in wire order
    QByteArray body;

    // The first value of the header (case-insensitive), or none.
    [[nodiscard]] std::optional<QByteArray> header(const QByteArray& name) const;
    // The header names in wire order, restricted to `among` (case-insensitive) when given.
    [[nodiscard]] QList<QByteArray> headerNames(const QList<QByteArray>& among = {}) const;
    [[nodiscard]] strictjson::Json json() const { return strictjson::parse(body); }
};

struct FakeReply {
    int status = 200;
    FakeHeaders headers; // sent after the status line, before the framing headers
    QByteArray body;
    int delayMs = 0; // before the status line
    // When set, the body is sent in these pieces (chunked), `pieceDelayMs` apart.
    std::optional<QList<QByteArray>> pieces;
    int pieceDelayMs = 0;
    // Close the connection before the body is complete (after the pieces, or
    // after half of a plain body).
    bool cut = false;

    [[nodiscard]] static FakeReply json(int status, const QByteArray& body);
    [[nodiscard]] static FakeReply text(int status, const QByteArray& contentType, const QByteArray& body);
    // A server-sent event stream in the given pieces.
    [[nodiscard]] static FakeReply events(QList<QByteArray> pieces, int pieceDelayMs = 0);
    // One piece per byte of `body`.
    [[nodiscard]] static QList<QByteArray> bytewise(const QByteArray& body);
};

class FakeBackend : public QObject {
    Q_OBJECT
public:
    FakeBackend();
    ~FakeBackend() override;

    // "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

    // The standing reply of a path, for every later request.
    void setReply(const QByteArray& path, FakeReply reply);
    // A reply for the next request to the path only (before the standing one).
    void queueReply(const QByteArray& path, FakeReply reply);
    // The catalog endpoint: answers 304 when If-None-Match equals `etag`, else
    // 200 with `body` and, when `etag` is not empty, an ETag header.
    void setCatalog(const QByteArray& body, const QByteArray& etag);

    [[nodiscard]] const QList<RecordedRequest>& requests() const { return m_requests; }
    [[nodiscard]] QList<RecordedRequest> requests(const QByteArray& path) const;
    // Connections the client closed before its answer was complete.
    [[nodiscard]] int abortedByClient() const { return m_abortedByClient; }
    void clearRecords();

    // Default answers of the endpoints.
    static const QByteArray statsBody;
    static const QByteArray itemsBody;
    static const QByteArray reviewBody;
    static const QByteArray extractBody;
    static const QByteArray mixEventsBody;
    static const QByteArray catalogBody;

signals:
    void requestReceived(const RecordedRequest& request);

private:
    struct Connection;
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const RecordedRequest& request);
    FakeReply replyFor(const RecordedRequest& request);
    void send(QTcpSocket* socket, const FakeReply& reply);
    void sendPiece(QTcpSocket* socket, FakeReply reply, qsizetype index);

    QTcpServer m_server;
    QHash<QByteArray, FakeReply> m_replies;
    QHash<QByteArray, QList<FakeReply>> m_queued;
    QByteArray m_catalogBody;
    QByteArray m_catalogEtag;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QTcpSocket*, bool> m_complete;
    int m_abortedByClient = 0;
};
