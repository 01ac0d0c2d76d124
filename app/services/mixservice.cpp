#include "mixservice.h"

#include "platform/httpclient.h"
#include "services/analytics.h"
#include "services/backendconnection.h"
#include "services/mixpayload.h"

#include <QPointer>

MixService::MixService(BackendConnection& connection, Analytics& analytics, QObject* parent)
    : QObject(parent), m_connection(connection), m_analytics(analytics) {}

std::unique_ptr<MixStream> MixService::mix(QList<CartEntry> entries, QList<Recipe> recipes) {
    return std::unique_ptr<MixStream>(new MixStream(m_connection, m_analytics, std::move(entries), std::move(recipes)));
}

MixStream::MixStream(BackendConnection& connection, Analytics& analytics, QList<CartEntry> entries,
                     QList<Recipe> recipes)
    : m_connection(connection), m_analytics(analytics), m_entries(std::move(entries)), m_recipes(std::move(recipes)),
      m_lines(connection.limits().mixLine) {}

MixStream::~MixStream() = default; // dropping m_http aborts the request

void MixStream::start() {
    if (m_started)
        return;
    m_started = true;
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
}

QCoro::Task<> MixStream::run() {
    QPointer<MixStream> self(this);
    const int count = int(m_entries.size());
    m_analytics.mixStarted(count);
    HttpRequest request;
    try {
        request.body = strictjson::dumpBytes(buildMixPayload(m_entries, m_recipes, BackendConnection::languageCode()));
        const HttpHeaders common = co_await m_connection.commonHeaders();
        if (!self)
            co_return;
        const auto add = [&request](const QByteArray& name, const QByteArray& value) {
            request.headers.append(std::pair(name, value));
        };
        add("content-type", "application/json");
        add("authorization", "Bearer " + m_connection.token().toUtf8());
        for (const auto& [name, value] : common)
            if (name != "Authorization")
                add(name, value);
        add("accept", "text/event-stream");
    } catch (const std::exception& e) {
        if (self)
            fail({std::nullopt, QString::fromUtf8(e.what())});
        co_return;
    }
    request.method = "POST";
    request.url = m_connection.baseUrl() + QStringLiteral("/v1/mix");
    request.connectTimeoutMs = m_connection.timeouts().connect;
    request.receiveTimeoutMs = 0;
    request.idleTimeoutMs = m_connection.timeouts().mixIdle;
    request.maxAnswerBytes = m_connection.limits().mix;
    m_http = m_connection.http().openStream(std::move(request));
    connect(m_http.get(), &HttpStream::responseStarted, this,
            [this](int status, const HttpHeaders&) { onResponse(status); });
    connect(m_http.get(), &HttpStream::dataReceived, this, &MixStream::onData);
    connect(m_http.get(), &HttpStream::finished, this, &MixStream::onFinished);
    connect(m_http.get(), &HttpStream::failed, this, [this](const HttpError& error) {
        fail({std::nullopt, error.message()});
    });
}

void MixStream::onResponse(int status) { m_status = status; }

void MixStream::onData(const QByteArray& bytes) {
    if (m_closed)
        return;
    if (m_status != 200) {
        const qint64 limit = m_connection.limits().mixError;
        if (m_errorBody.size() + bytes.size() > limit) {
            fail({std::nullopt, QStringLiteral("The answer is larger than %1 bytes").arg(limit)});
            return;
        }
        m_errorBody.append(bytes);
        return;
    }
    QStringList lines;
    try {
        lines = m_lines.feed(bytes);
    } catch (const std::exception& e) {
        fail({std::nullopt, QString::fromUtf8(e.what())});
        return;
    }
    for (const QString& line : std::as_const(lines))
        if (!handleLine(line))
            return;
}

void MixStream::onFinished() {
    if (m_closed)
        return;
    if (m_status != 200) {
        const MixServiceException error = MixServiceException::fromAnswer(m_status, m_errorBody);
        m_analytics.mixError(error.code(), int(m_entries.size()));
        fail({error, error.toString()});
        return;
    }
    try {
        if (const auto last = m_lines.finish(); last && !handleLine(*last))
            return;
    } catch (const std::exception& e) {
        fail({std::nullopt, QString::fromUtf8(e.what())});
        return;
    }
    QPointer<MixStream> self(this);
    close();
    emit ended();
    if (self)
        emit finished();
}

bool MixStream::handleLine(const QString& line) {
    if (MixEventReader::isData(line) && ++m_events > m_connection.limits().mixEvents) {
        fail({std::nullopt, QStringLiteral("The answer has more than %1 events").arg(m_connection.limits().mixEvents)});
        return false;
    }
    MixEventReader::Result result;
    try {
        result = m_reader.read(line);
    } catch (const std::exception& e) {
        fail({std::nullopt, QString::fromUtf8(e.what())});
        return false;
    }
    QPointer<MixStream> self(this);
    const int count = int(m_entries.size());
    if (auto* event = std::get_if<MixProgressEvent>(&result)) {
        emit progress(*event);
        return self && !m_closed;
    }
    if (auto* event = std::get_if<MixDoneEvent>(&result)) {
        m_analytics.mixSuccess(count);
        m_connection.notifyUsageChanged();
        close();
        emit done(*event);
        if (self)
            emit finished();
        return false;
    }
    if (auto* error = std::get_if<MixServiceException>(&result)) {
        m_analytics.mixError(error->code(), count);
        fail({*error, error->toString()});
        return false;
    }
    return true;
}

void MixStream::fail(MixFailure failure) {
    if (m_closed)
        return;
    QPointer<MixStream> self(this);
    close();
    emit failed(failure);
    if (self)
        emit finished();
}

void MixStream::close() {
    m_closed = true;
    m_http.reset(); // stops reading; an unfinished request is aborted
}
