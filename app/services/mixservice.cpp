/*
 * Drives one call as a chain: run() opens the request, onData() splits pieces into lines, queue()
 * counts and stores them, and readWaiting() takes them out in order for handle(), which emits the
 * events. m_parsing pauses the chain while a worker parses, and parsed() resumes it. The end of
 * the answer is held in m_answerOver until m_waiting is empty, so events that came before it are
 * still told. A slot may destroy the stream during an emit, so code that follows one checks a
 * QPointer before touching a member.
 */
#include "mixservice.h"

#include "platform/httpclient.h"
#include "services/analytics.h"
#include "services/backendconnection.h"
#include "services/mixpayload.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

MixService::MixService(BackendConnection& connection, Analytics& analytics, QObject* parent)
    : QObject(parent), m_connection(connection), m_analytics(analytics) {}

std::unique_ptr<MixStream> MixService::mix(QList<CartEntry> entries, QList<Recipe> recipes) {
    // The constructor is private and open to MixService as a friend; std::make_unique could not
    // call it.
    return std::unique_ptr<MixStream>(new MixStream(m_connection, m_analytics, std::move(entries), std::move(recipes)));
}

MixStream::MixStream(BackendConnection& connection, Analytics& analytics, QList<CartEntry> entries,
                     QList<Recipe> recipes)
    : m_connection(connection), m_analytics(analytics), m_entries(std::move(entries)), m_recipes(std::move(recipes)),
      m_lines(connection.limits().mixLine) {
    // The watcher reports on this object's thread, so parsed() needs no lock for the members it
    // shares with the other steps.
    connect(&m_parse, &QFutureWatcher<DataObject>::finished, this, &MixStream::parsed);
}

MixStream::~MixStream() = default; // dropping m_http aborts the request

void MixStream::start() {
    if (m_started)
        return;
    m_started = true;
    // Queued, so a failure while building the payload is also emitted after start() has returned.
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
}

QCoro::Task<> MixStream::run() {
    // The stream may be destroyed while the coroutine waits for the headers; after that, members
    // may be touched only if this is still set.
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
        // The exception may come out of the co_await, when the stream may already be gone.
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
        // Goes through answerOver(), not fail(), so lines received before the connection broke are
        // read first.
        answerOver(MixFailure{std::nullopt, error.message()});
    });
}

void MixStream::onResponse(int status) { m_status = status; }

void MixStream::onData(const QByteArray& bytes) {
    if (m_closed || m_answerOver)
        return;
    // A refusal is no event stream: its body is gathered whole for onFinished() to read, and no
    // line reaches the queue.
    if (m_status != 200) {
        const qint64 limit = m_connection.limits().mixError;
        // Checked before appending, so the stored body does not grow past the limit.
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
        answerOver(MixFailure{std::nullopt, QString::fromUtf8(e.what())});
        return;
    }
    if (queue(std::move(lines)))
        readWaiting();
}

bool MixStream::queue(QStringList lines) {
    for (QString& line : lines) {
        // Only data lines raise the count. With a limit of 1000 the 1001st fails the answer, while
        // the lines queued before it are still read.
        if (MixEventReader::isData(line) && ++m_events > m_connection.limits().mixEvents) {
            answerOver(
                MixFailure{std::nullopt,
                           QStringLiteral("The answer has more than %1 events").arg(m_connection.limits().mixEvents)});
            return false;
        }
        m_waiting.append(std::move(line));
    }
    return true;
}

void MixStream::onFinished() {
    if (m_closed || m_answerOver)
        return;
    if (m_status != 200) {
        const MixServiceException error = MixServiceException::fromAnswer(m_status, m_errorBody);
        // Only failures reported by the backend are counted as mix errors here and in handle();
        // local ones, such as a time-out, are not.
        m_analytics.mixError(error.code(), int(m_entries.size()));
        fail({error, error.toString()});
        return;
    }
    QStringList last;
    try {
        // The last line may have come without a line break and is still in the splitter.
        if (auto line = m_lines.finish())
            last.append(std::move(*line));
    } catch (const std::exception& e) {
        answerOver(MixFailure{std::nullopt, QString::fromUtf8(e.what())});
        return;
    }
    if (queue(std::move(last)))
        answerOver(std::nullopt);
}

void MixStream::answerOver(std::optional<MixFailure> failure) {
    m_answerOver = true;
    m_answerFailure = std::move(failure);
    // Nothing more is read; the lines that came before still count.
    if (m_answerFailure)
        m_http.reset();
    readWaiting();
}

void MixStream::readWaiting() {
    // Stops while a line is on the worker, since reading on would overtake it and could change the
    // event name that meaning() needs.
    while (!m_closed && !m_parsing && !m_waiting.isEmpty()) {
        QString line = m_waiting.takeFirst();
        // A line no longer than a piece is read here: as little work as the
        // rest a piece brings. A longer one (the timeline's, megabytes, would
        // hold the window for most of a second) is parsed on a worker.
        if (!MixEventReader::isData(line) || line.size() <= HttpStream::pieceBytes) {
            if (!handle([&] { return m_reader.read(line); }))
                return;
            continue;
        }
        m_parsing = true;
        // The worker owns the line and touches no member, so it may still be running when the
        // stream is destroyed. Errors travel back as text.
        m_parse.setFuture(QtConcurrent::run([line = std::move(line)] {
            try {
                return DataObject{MixEventReader::dataObject(line), {}};
            } catch (const std::exception& e) {
                return DataObject{std::nullopt, QString::fromUtf8(e.what())};
            }
        }));
        return;
    }
    // An empty queue alone is not the end: more pieces may come until m_answerOver is set.
    if (m_closed || m_parsing || !m_waiting.isEmpty() || !m_answerOver)
        return;
    if (m_answerFailure) {
        fail(*std::exchange(m_answerFailure, std::nullopt));
        return;
    }
    QPointer<MixStream> self(this);
    // Reached when the answer ended without a failure and no line closed the stream, that is,
    // without a "done" or "error" event.
    close();
    emit ended();
    if (self)
        emit finished();
}

void MixStream::parsed() {
    // Cleared first, or readWaiting() below would return at once and the lines behind this one
    // would stay unread.
    m_parsing = false;
    if (m_closed)
        return;
    DataObject data = m_parse.future().takeResult();
    if (!data.object) {
        fail({std::nullopt, data.error});
        return;
    }
    // No line was read during the parse, so the reader still holds the event name that stood
    // before this line.
    if (handle([&] { return m_reader.meaning(std::move(*data.object)); }))
        readWaiting();
}

bool MixStream::handle(const std::function<MixEventReader::Result()>& read) {
    MixEventReader::Result result;
    try {
        result = read();
    } catch (const std::exception& e) {
        fail({std::nullopt, QString::fromUtf8(e.what())});
        return false;
    }
    QPointer<MixStream> self(this);
    const int count = int(m_entries.size());
    if (auto* event = std::get_if<MixProgressEvent>(&result)) {
        emit progress(*event);
        // The order matters: m_closed may be read only if the slot left the stream alive.
        return self && !m_closed;
    }
    if (auto* event = std::get_if<MixDoneEvent>(&result)) {
        m_analytics.mixSuccess(count);
        m_connection.notifyUsageChanged();
        // Closed before the emit, so lines still waiting behind the "done" event are dropped and
        // no second outcome can follow.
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
    // The first outcome wins; a failure after it is ignored.
    if (m_closed)
        return;
    QPointer<MixStream> self(this);
    close();
    // The failure was passed by value, so it outlives the stream if a slot destroys it.
    emit failed(failure);
    if (self)
        emit finished();
}

void MixStream::close() {
    // Stays set for good; onData(), onFinished(), readWaiting(), parsed() and fail() check it and
    // do nothing more.
    m_closed = true;
    m_http.reset(); // stops reading; an unfinished request is aborted
}
