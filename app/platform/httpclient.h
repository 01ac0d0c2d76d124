#pragma once
// The app's HTTP seam. A request names its absolute address, its headers in the
// order they go on the wire, an optional body and its own time-outs:
// - connect: from the start until the connection is up and the request is on
//   its way (no byte of it sent yet counts as still connecting);
// - receive: from then until the whole answer has arrived (not an inactivity
//   timer: a trickling answer still ends at the limit);
// - idle (streams only): the longest silence between two pieces of the answer.
// Every status is an answer; callers decide which statuses count as success.
// A request may bound the size of its answer, streamed or whole: a longer one
// (by its declared length, or once more has arrived) fails at once, and the
// rest is not read.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    std::optional<QByteArray> body;
    int connectTimeoutMs = 10'000; // 0: none
    int receiveTimeoutMs = 0;      // 0: none
    int idleTimeoutMs = 0;         // streams only; 0: none
    qint64 maxAnswerBytes = 0;     // 0: no bound
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers; // as received; repeated fields may arrive joined by ", "
    QByteArray body;

    // Values of the header `name` (case-insensitive), in order.
    [[nodiscard]] QList<QByteArray> headerValues(const QByteArray& name) const;
};

// A failed request: no answer (address, connection, time-out, cancellation) or
// an answer whose status the caller refused (kind BadStatus, answer attached).
class HttpError : public std::runtime_error {
public:
    enum class Kind {
        InvalidUrl,
        Connection,
        ConnectTimeout,
        ReceiveTimeout,
        IdleTimeout,
        Cancelled,
        BadStatus,
        TooLarge, // the answer passed the request's bound
    };

    HttpError(Kind kind, const QString& message, std::optional<HttpResponse> response = std::nullopt);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
    [[nodiscard]] const std::optional<HttpResponse>& response() const { return m_response; }
    // The status of the answer, when there was one.
    [[nodiscard]] std::optional<int> statusCode() const;

    // Turns an answer with a refused status into the error the caller throws.
    [[nodiscard]] static HttpError badStatus(HttpResponse response);

private:
    Kind m_kind;
    std::optional<HttpResponse> m_response;
};

// An answer that arrives piece by piece. Signals come in this order:
// responseStarted once, dataReceived any number of times, then exactly one of
// finished or failed. Destroying the stream aborts the request at once.
//
// A piece holds at most `pieceBytes`, and at most one is handed over per turn
// of the event loop, however fast the server sends: the work a piece causes
// stays small enough for the window to keep drawing. What has arrived but not
// been handed over yet stays below `readAheadBytes`: a faster server waits on
// the connection.
class HttpStream : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 pieceBytes = 4 * 1024;
    static constexpr qint64 readAheadBytes = 16 * pieceBytes;

    using QObject::QObject;
    ~HttpStream() override = default;

signals:
    void responseStarted(int status, const HttpHeaders& headers);
    void dataReceived(const QByteArray& bytes);
    void finished();
    void failed(const HttpError& error);
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Sends the request and answers the whole answer, whatever its status;
    // throws HttpError when there is none.
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;
    // Starts the request at once; its answer is delivered through the stream's signals.
    [[nodiscard]] virtual std::unique_ptr<HttpStream> openStream(HttpRequest request) = 0;
};
