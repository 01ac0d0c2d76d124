#include "catalogservice.h"

#include "platform/appdirectories.h"
#include "platform/preferencesstore.h"
#include "platform/storedfiles.h"
#include "services/backendconnection.h"
#include "services/catalogreader.h"
#include "services/deviceid.h"

#include "boundedtext.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

namespace {

void log(const QString& line) { qDebug().noquote() << line; }

// A catalog read off the UI thread: its entries with their search text, ready
// to take over, and what else the answer said. No JSON tree of it is made: a
// large catalog's tree is many times the size of its text.
struct Decoded {
    QList<CatalogEntry> entries;
    CatalogSearchText searchText;
    QString version;      // empty when absent or null
    QString versionError; // "version" is of another type
    QString entriesError; // "items" does not read
    QString error;        // the text is no catalog object, or holds more than a catalog may
    bool tooLarge = false;
};

// The result of a worker's call, moved out of its future once the call is done:
// awaiting the future itself would copy it.
template <typename T>
QCoro::Task<T> takeWhenDone(QFuture<T> future) {
    co_await QFuture<void>(future);
    co_return future.takeResult();
}

// Runs off the UI thread. A bad entry is reported after the checks of the tag.
// `what` names the text in the error of one past the catalog's bounds. The
// text is let go before the search text is built, so the two are not held at
// once where the caller holds no other copy (the cache file).
Decoded decode(QByteArray text, const AnswerLimits& limits, const char* what) {
    Decoded decoded;
    CatalogRead read;
    try {
        read = readCatalog(std::string_view(text.constData(), size_t(text.size())), limits);
    } catch (const std::exception& e) {
        decoded.error = QString::fromUtf8(e.what());
        return decoded;
    }
    text = QByteArray();
    if (!read.tooLarge.isEmpty()) {
        decoded.error =
            QStringLiteral("the %1 holds %2, more than a catalog may").arg(QLatin1String(what), read.tooLarge);
        decoded.tooLarge = true;
        return decoded;
    }
    decoded.version = std::move(read.version);
    decoded.versionError = std::move(read.versionError);
    decoded.entriesError = std::move(read.entriesError);
    decoded.entries = std::move(read.entries);
    if (decoded.entriesError.isEmpty())
        decoded.searchText = CatalogSearchText(decoded.entries);
    return decoded;
}

// Runs off the UI thread. A file larger than any answer the sync accepts, in
// bytes or in entries (left by an earlier version), is removed: reading it
// would hold up every start. Anything but a regular file is left unread: the
// next sync's write replaces it.
Decoded readCache(const QString& path, const AnswerLimits& limits) {
    StoredFile file = readStoredFile(path, limits.catalog);
    Decoded decoded;
    switch (file.outcome) {
    case StoredFile::Outcome::Read:
        decoded = decode(std::exchange(file.bytes, {}), limits, "file");
        if (decoded.tooLarge) {
            QFile::remove(path);
            decoded.error += QStringLiteral("; removed");
        }
        if (decoded.error.isEmpty())
            decoded.error = decoded.entriesError;
        return decoded;
    case StoredFile::Outcome::TooLarge:
        QFile::remove(path);
        decoded.error = QStringLiteral("the file holds %1 bytes, more than the %2 a catalog may; removed")
                            .arg(file.size)
                            .arg(limits.catalog);
        return decoded;
    case StoredFile::Outcome::Missing:
        decoded.error = QStringLiteral("the file is gone");
        return decoded;
    case StoredFile::Outcome::NotRegular:
    case StoredFile::Outcome::Failed:
        decoded.error = file.problem;
        return decoded;
    }
    return decoded;
}

// The entity tag header; several values (joined by commas outside quotes) fail.
std::optional<QString> etagOf(const HttpResponse& response) {
    const QList<QByteArray> values = response.headerValues("etag");
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw std::runtime_error("the answer holds several etag values");
    const QByteArray value = values.first();
    bool quoted = false;
    for (char c : value) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            throw std::runtime_error("the answer holds several etag values");
    }
    return QString::fromLatin1(value);
}

} // namespace

CatalogService::CatalogService(BackendConnection& connection, PreferencesStore& preferences,
                               const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_connection(connection), m_preferences(preferences), m_directories(directories) {}

CatalogService::~CatalogService() = default;

QString CatalogService::cachePath() const {
    return m_directories.documentsPath() + u'/' + QString::fromLatin1(cacheFileName);
}

void CatalogService::replaceEntries(QList<CatalogEntry> entries, CatalogSearchText searchText) {
    m_searchText = std::move(searchText);
    m_entries = std::move(entries);
}

void CatalogService::parseAndCache(const Json& items) {
    QList<CatalogEntry> entries = catalogEntries(items);
    CatalogSearchText searchText(entries);
    replaceEntries(std::move(entries), std::move(searchText));
}

QCoro::Task<> CatalogService::init() {
    QPointer<CatalogService> self(this);
    try {
        co_await loadFromCache();
    } catch (const std::exception& e) {
        // Nobody awaits this at start: a failure here must end here.
        if (self)
            log(QStringLiteral("[catalog] cache load failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    QCoro::connect(syncFromServer(), this, [this] { emit syncFinished(); });
}

QCoro::Task<> CatalogService::loadFromCache() {
    QPointer<CatalogService> self(this);
    const QString path = cachePath();
    if (!QFile::exists(path))
        co_return;
    Decoded cache = co_await takeWhenDone(QtConcurrent::run(readCache, path, m_connection.limits()));
    if (!self)
        co_return;
    if (!cache.error.isEmpty()) {
        log(QStringLiteral("[catalog] cache load failed: ") + cache.error);
        co_return;
    }
    replaceEntries(std::move(cache.entries), std::move(cache.searchText));
    m_cacheLoaded = true;
    log(QStringLiteral("[catalog] loaded %1 entries from cache").arg(m_entries.size()));
}

QCoro::Task<> CatalogService::syncFromServer() {
    QPointer<CatalogService> self(this);
    const QString base = m_connection.baseUrl();
    if (base.isEmpty())
        co_return;
    try {
        const std::optional<QString> stored = co_await m_preferences.getString(QString::fromLatin1(etagKey));
        if (!self)
            co_return;
        // An earlier version kept whatever tag came: one that cannot go back
        // is not sent, so the whole catalog comes, with a tag that replaces it.
        QString tag = stored.value_or(QString());
        if (const auto refusal = TextBounds::tokenRefusal(tag, TextBounds::tag)) {
            log(QStringLiteral("[catalog] the stored tag is not sent: ") + *refusal);
            tag.clear();
        }
        const QString deviceId = co_await m_connection.deviceId().getDeviceId();
        if (!self)
            co_return;
        HttpRequest request;
        request.url = base + QStringLiteral("/v1/catalog");
        request.headers.append(std::pair(QByteArray("Authorization"), "Bearer " + m_connection.token().toUtf8()));
        request.headers.append(std::pair(QByteArray("X-Device-ID"), deviceId.toUtf8()));
        if (m_cacheLoaded)
            request.headers.append(std::pair(QByteArray("If-None-Match"), tag.toUtf8()));
        request.connectTimeoutMs = m_connection.timeouts().connect;
        request.receiveTimeoutMs = m_connection.timeouts().catalog;
        request.maxAnswerBytes = m_connection.limits().catalog;
        HttpResponse response;
        try {
            response = co_await m_connection.http().send(std::move(request));
            if (response.status >= 300 && response.status != 304)
                throw HttpError::badStatus(std::move(response));
        } catch (const HttpError& e) {
            if (self)
                log(QStringLiteral("[catalog] sync skipped: ") + e.message());
            co_return;
        }
        if (!self)
            co_return;
        if (response.status == 304) {
            log(QStringLiteral("[catalog] already up to date (etag ") + tag + u')');
            co_return;
        }
        Decoded decoded =
            co_await takeWhenDone(QtConcurrent::run(decode, response.body, m_connection.limits(), "answer"));
        if (!self)
            co_return;
        if (!decoded.error.isEmpty())
            throw std::runtime_error(decoded.error.toStdString());
        QString newTag;
        if (const auto header = etagOf(response))
            newTag = *header;
        else if (!decoded.versionError.isEmpty())
            throw std::runtime_error(decoded.versionError.toStdString());
        else
            newTag = decoded.version;
        if (const auto refusal = TextBounds::tokenRefusal(newTag, TextBounds::tag)) {
            // Kept, it would fill the preferences and go back in every request.
            log(QStringLiteral("[catalog] the answer's tag is not kept: ") + *refusal);
            newTag.clear();
        }
        if (!decoded.entriesError.isEmpty())
            throw std::runtime_error(decoded.entriesError.toStdString());
        replaceEntries(std::move(decoded.entries), std::move(decoded.searchText));
        // The answer as it came: it read as a catalog, and is within the bound a
        // cache file is held to.
        const QFuture<QString> writing = m_worker.write(cachePath(), response.body, m_connection.limits().catalog);
        const QString error = co_await writing;
        if (!self)
            co_return;
        if (!error.isEmpty())
            throw std::runtime_error("cannot write the catalog cache: " + error.toStdString());
        if (!co_await m_preferences.setString(QString::fromLatin1(etagKey), newTag))
            throw std::runtime_error("the entity tag could not be stored");
        if (!self)
            co_return;
        log(QStringLiteral("[catalog] updated to ") + newTag + QStringLiteral(" (%1 entries)").arg(m_entries.size()));
    } catch (const std::exception& e) {
        if (self)
            log(QStringLiteral("[catalog] sync error: ") + QString::fromUtf8(e.what()));
    }
}

QList<CatalogEntry> CatalogService::search(const QString& query, int limit) const {
    if (query.trimmed().isEmpty() || limit <= 0)
        return {};
    const CatalogSearchText::Groups groups = m_searchText.find(query.toLower().trimmed(), 2 * qsizetype(limit));
    QList<CatalogEntry> answer;
    for (const QList<qsizetype>* group : {&groups.prefix, &groups.inName, &groups.inAlias})
        for (qsizetype i : *group) {
            if (answer.size() >= limit)
                return answer;
            answer.append(m_entries[i]);
        }
    return answer;
}
