#include "networkhttpclient.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// The largest piece of an answer Qt's HTTP thread hands to a reply at once.
constexpr qint64 kLargestBlock = 128 * 1024;

// The address must be absolute, over http or https, and name a host.
std::optional<HttpError> addressError(const HttpRequest& request) {
    const QUrl url(request.url);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return HttpError(HttpError::Kind::InvalidUrl, QStringLiteral("No host specified in URI ") + request.url);
    return std::nullopt;
}

QNetworkReply* startReply(QNetworkAccessManager& network, const HttpRequest& request) {
    QNetworkRequest out{QUrl(request.url)};
    // A null value would remove the header; an empty one is sent as such.
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A redirect would carry the token, the device id and the body wherever it
    // points: none is followed, the 3xx itself is the answer.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Cookies set by a server are neither kept nor sent back.
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt inflates a compressed answer itself and gives up on one that inflates
    // far (over 40 times) past this many bytes, before any of it is read: at
    // the bound, that is an answer past it (see tooLargeInflated).
    if (request.maxAnswerBytes > 0)
        out.setDecompressedSafetyCheckThreshold(request.maxAnswerBytes);
    if (request.body)
        return network.sendCustomRequest(out, request.method, *request.body);
    return network.sendCustomRequest(out, request.method);
}

// Errors below 200 are about the connection (refused, closed, host not found,
// TLS, proxy); later ones describe an HTTP answer that did arrive.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && int(error) < 200;
}

HttpError tooLarge(qint64 maxBytes) {
    return HttpError(HttpError::Kind::TooLarge, QStringLiteral("The answer is larger than %1 bytes").arg(maxBytes));
}

// Whether Qt stopped inflating a compressed answer: with the threshold above
// at the bound, it is past the bound. (Qt 6.4 tells a broken stream by the
// same error; it is reported alike, as it could not be read either way.)
bool stoppedInflating(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::UnknownContentError && !reply.rawHeader("Content-Encoding").isEmpty();
}

std::optional<int> statusOf(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    return status.toInt();
}

HttpHeaders headersOf(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& pair : reply.rawHeaderPairs())
        headers.append({pair.first, pair.second});
    return headers;
}

// The limits of one reply. The connect phase ends with the first sign that
// the request is on the wire; the receive limit then runs to the end, the idle
// limit restarts with every piece of the answer. The size bound is checked
// against the declared length and against what has arrived (what a stream has
// taken and what waits), and Qt is asked to buffer at most one block past it (a
// stream, a few pieces ahead of what it took: a wish Qt may overshoot), so a
// huge answer is never read in full; a compressed one Qt stops inflating past
// it counts as past it too. A limit that passes records its error
// and aborts the reply on the next turn of the event loop (never from inside
// the timer's own signal, so the owner may be gone by then).
class ReplyLimits {
public:
    enum class Reading { Whole, Streamed };

    ReplyLimits(QNetworkReply* reply, const HttpRequest& request, Reading reading = Reading::Whole)
        : m_reply(reply), m_receiveMs(request.receiveTimeoutMs), m_idleMs(request.idleTimeoutMs),
          m_maxBytes(request.maxAnswerBytes) {
        // Coarse timers may fire up to 5 % early, which rejects answers that
        // arrive inside the limit.
        for (QTimer* timer : {&m_connect, &m_receive, &m_idle}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
        }
        const int connectMs = request.connectTimeoutMs;
        QObject::connect(&m_connect, &QTimer::timeout, &m_connect, [this, connectMs] {
            fail(HttpError(HttpError::Kind::ConnectTimeout,
                           QStringLiteral("Connection timed out after %1 ms").arg(connectMs)));
        });
        QObject::connect(&m_receive, &QTimer::timeout, &m_receive, [this] {
            fail(HttpError(HttpError::Kind::ReceiveTimeout,
                           QStringLiteral("Receive timed out after %1 ms").arg(m_receiveMs)));
        });
        QObject::connect(&m_idle, &QTimer::timeout, &m_idle, [this] {
            fail(HttpError(HttpError::Kind::IdleTimeout, QStringLiteral("No data received for %1 ms").arg(m_idleMs)));
        });
        const auto up = [this] { connected(); };
        QObject::connect(reply, &QNetworkReply::requestSent, &m_connect, up);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_connect, up);
        QObject::connect(reply, &QNetworkReply::encrypted, &m_connect, up);
        QObject::connect(reply, &QNetworkReply::uploadProgress, &m_connect, [this](qint64 sent, qint64) {
            if (sent > 0)
                connected();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &m_idle, [this] { dataArrived(); });
        // A stream's bound keeps a fast server waiting for the app. A whole
        // answer's has room for one more of the blocks Qt's HTTP thread hands
        // over (at most 128 KiB) past its size bound: with a buffer of the bound
        // and one byte, blocks that add up to the bound exactly leave that byte
        // unsent until the buffer is read, which a request does only at its end,
        // and the answer waited for its time-out instead of failing.
        const qint64 readAhead = reading == Reading::Streamed ? HttpStream::readAheadBytes
                                 : m_maxBytes > 0             ? m_maxBytes + kLargestBlock + 1
                                                              : 0;
        if (readAhead > 0) {
            reply->setReadBufferSize(readAhead);
            // Qt hands the bound on to the reply's worker in its HTTP thread
            // only once that worker exists, which for a request with a body
            // is later: it is told again once the request is out.
            for (const auto sent : {&QNetworkReply::requestSent, &QNetworkReply::metaDataChanged})
                QObject::connect(reply, sent, &m_idle, [reply, readAhead] { reply->setReadBufferSize(readAhead); });
        }
        if (m_maxBytes > 0) {
            QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_idle, [this] { checkSize(); });
            QObject::connect(reply, &QNetworkReply::readyRead, &m_idle, [this] { checkSize(); });
            QObject::connect(reply, &QNetworkReply::errorOccurred, &m_idle, [this] {
                if (m_reply && stoppedInflating(*m_reply))
                    fail(tooLarge(m_maxBytes));
            });
        }
        if (connectMs > 0)
            m_connect.start(connectMs);
    }

    [[nodiscard]] const std::optional<HttpError>& error() const { return m_error; }

    // A stream took `bytes` out of the reply.
    void taken(qint64 bytes) { m_taken += bytes; }

    void stop() {
        m_connect.stop();
        m_receive.stop();
        m_idle.stop();
    }

private:
    void connected() {
        if (m_connected)
            return;
        m_connected = true;
        m_connect.stop();
        if (m_receiveMs > 0)
            m_receive.start(m_receiveMs);
        if (m_idleMs > 0)
            m_idle.start(m_idleMs);
    }

    void dataArrived() {
        connected();
        if (m_idleMs > 0 && !m_error)
            m_idle.start(m_idleMs);
    }

    void checkSize() {
        if (!m_reply || m_error)
            return;
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if ((declared.isValid() && declared.toLongLong() > m_maxBytes) ||
            m_taken + m_reply->bytesAvailable() > m_maxBytes)
            fail(tooLarge(m_maxBytes));
    }

    void fail(HttpError error) {
        if (m_error)
            return;
        m_error = std::move(error);
        stop();
        if (m_reply)
            QMetaObject::invokeMethod(m_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> m_reply;
    int m_receiveMs;
    int m_idleMs;
    qint64 m_maxBytes;
    qint64 m_taken = 0;
    QTimer m_connect;
    QTimer m_receive;
    QTimer m_idle;
    bool m_connected = false;
    std::optional<HttpError> m_error;
};

// Aborts an unfinished reply (which closes its connection) and deletes it on
// the next turn. Receivers must have disconnected themselves first; the reply's
// own internal connections must stay, they carry the abort to the HTTP thread.
struct LaterDeleter {
    void operator()(QNetworkReply* reply) const {
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, LaterDeleter>;

// One streamed answer: owns its reply; destroying it aborts the reply. Every
// piece goes out from a call of its own on the event loop, also the first one
// after a readyRead, so that two never share a turn; the end of the answer is
// told once all that arrived before it has gone out.
class NetworkHttpStream final : public HttpStream {
public:
    NetworkHttpStream(QNetworkAccessManager& network, HttpRequest request) {
        if (auto error = addressError(request)) {
            // Report on the next turn, once the caller has connected to the signals.
            QTimer::singleShot(0, this, [this, error = *error] { emit failed(error); });
            return;
        }
        m_reply.reset(startReply(network, request));
        m_limits = std::make_unique<ReplyLimits>(m_reply.get(), request, ReplyLimits::Reading::Streamed);
        connect(m_reply.get(), &QNetworkReply::metaDataChanged, this, [this] { announce(); });
        connect(m_reply.get(), &QNetworkReply::readyRead, this, [this] { deliverLater(); });
        connect(m_reply.get(), &QNetworkReply::finished, this, [this] {
            m_limits->stop();
            m_ended = true;
            deliverLater();
        });
    }

    ~NetworkHttpStream() override {
        m_limits.reset();
        if (m_reply)
            QObject::disconnect(m_reply.get(), nullptr, this, nullptr);
        m_reply.reset();
    }

private:
    // Emits responseStarted once the status is known; false when this stream is
    // gone afterwards (a listener may destroy it from any of its slots).
    bool announce() {
        if (m_started || !m_reply)
            return true;
        const auto status = statusOf(*m_reply);
        if (!status)
            return true;
        m_started = true;
        QPointer<NetworkHttpStream> self(this);
        emit responseStarted(*status, headersOf(*m_reply));
        return !self.isNull();
    }

    void deliverLater() {
        if (m_queued)
            return;
        m_queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_queued = false;
                deliver();
            },
            Qt::QueuedConnection);
    }

    // Hands over the next piece, or the end once nothing waits. A passed limit
    // stops the pieces: what waits is past the bound or too late.
    void deliver() {
        if (m_limits->error()) {
            if (m_ended)
                end();
            return;
        }
        if (!announce())
            return;
        if (m_started && m_reply->bytesAvailable() > 0) {
            const QByteArray bytes = m_reply->read(pieceBytes);
            m_limits->taken(bytes.size());
            QPointer<NetworkHttpStream> self(this);
            emit dataReceived(bytes);
            if (self && (m_ended || m_reply->bytesAvailable() > 0))
                deliverLater();
            return;
        }
        if (m_ended)
            end();
    }

    void end() {
        if (std::exchange(m_over, true))
            return;
        if (const auto& error = m_limits->error()) {
            emit failed(*error);
            return;
        }
        const auto code = m_reply->error();
        if (isConnectionFailure(code) || !statusOf(*m_reply)) {
            emit failed(HttpError(code == QNetworkReply::OperationCanceledError ? HttpError::Kind::Cancelled
                                                                                : HttpError::Kind::Connection,
                                  m_reply->errorString()));
            return;
        }
        emit finished();
    }

    ReplyPtr m_reply;
    std::unique_ptr<ReplyLimits> m_limits;
    bool m_started = false;
    bool m_queued = false; // a call of deliver() waits on the event loop
    bool m_ended = false;  // the reply has finished; what it holds is all there is
    bool m_over = false;   // finished or failed was emitted
};

} // namespace

NetworkHttpClient::NetworkHttpClient() = default;

NetworkHttpClient::~NetworkHttpClient() = default;

QNetworkAccessManager& NetworkHttpClient::network() {
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
    if (auto error = addressError(request))
        throw *error;
    ReplyPtr reply(startReply(network(), request));
    ReplyLimits limits(reply.get(), request);
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    limits.stop();
    if (limits.error())
        throw *limits.error();
    const auto code = reply->error();
    const auto status = statusOf(*reply);
    if (isConnectionFailure(code) || !status)
        throw HttpError(code == QNetworkReply::OperationCanceledError ? HttpError::Kind::Cancelled
                                                                      : HttpError::Kind::Connection,
                        reply->errorString());
    co_return HttpResponse{*status, headersOf(*reply), reply->readAll()};
}

std::unique_ptr<HttpStream> NetworkHttpClient::openStream(HttpRequest request) {
    return std::make_unique<NetworkHttpStream>(network(), std::move(request));
}
