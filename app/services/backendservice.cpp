/*
 * Runs the pantry and statistics calls as coroutines that share one pattern: stop early when there
 * is no base address, build a request with the common headers, send it, check the status, then
 * parse the body. postForItems does this for both product lookups and lets exceptions through; the
 * public methods catch them, log them and return an empty result. Analytics events are reported
 * along the way by the product lookups.
 */
#include "backendservice.h"

#include "platform/storedfiles.h"
#include "services/analytics.h"
#include "services/backendanswer.h"
#include "services/backendconnection.h"
#include "services/mediatype.h"

#include <QCoroFuture>
#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

namespace {

void log(const QString& line) { qDebug().noquote() << line; }

QString messageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Either error is empty and the other two fields describe the photo, or error holds the reason and
// they are empty.
struct EncodedPhoto {
    QByteArray base64;
    QString mediaType;
    QString error;
};

// Runs off the UI thread: photos are megabytes.
EncodedPhoto encodePhoto(const QString& path) {
    const StoredFile file = readStoredFile(path, FileLimits::photo);
    if (!file.isRead())
        return {{},
                {},
                QStringLiteral("Cannot open file ") + path + QStringLiteral(": ") +
                    (file.outcome == StoredFile::Outcome::Missing ? QStringLiteral("it is gone") : file.problem)};
    return {file.bytes.toBase64(), photoMediaType(file.bytes, path), {}};
}

} // namespace

BackendService::BackendService(BackendConnection& connection, Analytics& analytics)
    : m_connection(connection), m_analytics(analytics) {}

// Parameters are taken by value because the coroutine suspends while it waits for the headers and
// the answer; its own copies stay alive across those waits.
QCoro::Task<QList<ScanResult>> BackendService::postForItems(QString path, Json body, int receiveTimeoutMs,
                                                            qint64 maxAnswerBytes) {
    HttpRequest request;
    request.method = "POST";
    request.url = m_connection.baseUrl() + path;
    request.headers = co_await m_connection.commonHeaders();
    request.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    request.body = strictjson::dumpBytes(body);
    request.connectTimeoutMs = m_connection.timeouts().connect;
    request.receiveTimeoutMs = receiveTimeoutMs;
    request.maxAnswerBytes = maxAnswerBytes;
    // The status is checked before the body is parsed, so an error page is reported as a bad
    // status and not as malformed JSON.
    const HttpResponse response = requireSuccess(co_await m_connection.http().send(std::move(request)));
    co_return pantryItems(response.body);
}

QCoro::Task<QList<ScanResult>> BackendService::lookupBarcode(QString code) {
    if (m_connection.baseUrl().isEmpty()) {
        log(QStringLiteral("[backend] BACKEND_URL not set — skipping barcode lookup"));
        co_return {};
    }
    try {
        Json body = Json::object();
        body["barcode"] = strictjson::toStd(code);
        // The key is sent with an explicit null, not left out.
        body["symbology"] = nullptr;
        QList<ScanResult> items = co_await postForItems(QStringLiteral("/v1/pantry/lookup-barcode"), std::move(body),
                                                        m_connection.timeouts().receive, m_connection.limits().barcode);
        // Reported only once an answer has been read: an empty list counts as not found, while a
        // failed request jumps to the handler and reports nothing.
        m_analytics.barcodeLooked(!items.isEmpty());
        co_return items;
    } catch (const std::exception& e) {
        log(QStringLiteral("[backend] barcode lookup error: ") + messageOf(e));
    }
    co_return {};
}

QCoro::Task<QList<ScanResult>> BackendService::recognizePantryItems(QString filePath) {
    if (m_connection.baseUrl().isEmpty()) {
        log(QStringLiteral("[backend] BACKEND_URL not set — skipping recognize"));
        co_return {};
    }
    // Sent before the photo is read, so a missing file or failed request leaves a started event
    // with no success event after it.
    m_analytics.recognizeStarted();
    try {
        // Reading and encoding run on a pool thread, and awaiting the future suspends this
        // coroutine without blocking its thread.
        const QFuture<EncodedPhoto> encoding = QtConcurrent::run(encodePhoto, filePath);
        const EncodedPhoto photo = co_await encoding;
        // Raised as an exception so that the handler below logs it like a network failure, for
        // example "[backend] recognize error: Cannot open file p.jpg: it is gone".
        if (!photo.error.isEmpty())
            throw std::runtime_error(photo.error.toStdString());
        Json image = Json::object();
        // Base64 turns 3 bytes into 4 characters, so a 3 MB photo makes a request body of about 4
        // MB.
        image["data"] = photo.base64.toStdString();
        image["mediaType"] = strictjson::toStd(photo.mediaType);
        Json body = Json::object();
        body["image"] = std::move(image);
        QList<ScanResult> items =
            co_await postForItems(QStringLiteral("/v1/pantry/recognize"), std::move(body),
                                  m_connection.timeouts().recognize, m_connection.limits().recognize);
        m_analytics.recognizeSuccess(int(items.size()));
        co_return items;
    } catch (const std::exception& e) {
        log(QStringLiteral("[backend] recognize error: ") + messageOf(e));
    }
    co_return {};
}

QCoro::Task<std::optional<UsageStats>> BackendService::fetchStats() {
    // Unlike the lookups, this returns without a log line when there is no backend.
    if (m_connection.baseUrl().isEmpty())
        co_return std::nullopt;
    try {
        HttpRequest request;
        request.url = m_connection.baseUrl() + QStringLiteral("/v1/user/stats");
        request.headers = co_await m_connection.commonHeaders();
        request.connectTimeoutMs = m_connection.timeouts().connect;
        request.receiveTimeoutMs = m_connection.timeouts().receive;
        request.maxAnswerBytes = m_connection.limits().stats;
        const HttpResponse response = requireSuccess(co_await m_connection.http().send(std::move(request)));
        // Parsing happens inside the try block, so an unreadable body also ends as no statistics.
        co_return UsageStats::fromJson(answerObject(response.body));
    } catch (const std::exception& e) {
        log(QStringLiteral("[backend] stats error: ") + messageOf(e));
    }
    co_return std::nullopt;
}
