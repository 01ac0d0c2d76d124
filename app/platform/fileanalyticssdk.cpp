/*
 * Turns analytics events into JSON lines and queues them for a file. initialize() and track() both
 * go through append(), which builds the line on the calling thread and leaves only the file work
 * to the worker. No event is written before initialize() has accepted a token; after that the
 * opt-out flag decides.
 */
#include "fileanalyticssdk.h"

#include "platform/appdirectories.h"
#include "platform/clock.h"
#include "platform/privatefiles.h"
#include "strictjson.h"

#include <QDebug>
#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

using strictjson::Json;

namespace {

// Works through lists element by element, so a list holding true, 3 and "a" becomes [true,3,"a"]
// with each type kept.
Json toJson(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant& element : value.toList())
            list.push_back(toJson(element));
        return list;
    }
    default:
        // An unset value becomes JSON null; toString() would turn it into an empty text.
        if (!value.isValid() || value.isNull())
            return nullptr;
        return strictjson::toStd(value.toString());
    }
}

} // namespace

FileAnalyticsSdk::FileAnalyticsSdk(const AppDirectories& directories, const Clock& clock)
    : m_clock(clock), m_path(QDir(directories.documentsPath()).filePath(QString::fromLatin1(fileName))) {
    // A file an earlier version left open is narrowed once, before the first
    // append (the worker runs its jobs in order).
    (void)QtConcurrent::run(&m_worker.pool(), restrictToOwner, m_path);
}

FileAnalyticsSdk::~FileAnalyticsSdk() = default;

// An empty token throws before either flag changes, so track() goes on dropping events.
QCoro::Task<> FileAnalyticsSdk::initialize(QString projectToken, bool trackAutomaticEvents, bool optOutByDefault) {
    if (projectToken.isEmpty())
        throw std::invalid_argument("analytics needs a project token");
    m_initialized = true;
    // Set before the append below, which reads it: with optOutByDefault true, no "$app_open" is
    // written.
    m_optedOut = optOutByDefault;
    if (trackAutomaticEvents)
        append(QStringLiteral("$app_open"), {});
    co_return;
}

void FileAnalyticsSdk::track(const QString& event, const AnalyticsProperties& properties) {
    if (m_initialized)
        append(event, properties);
}

void FileAnalyticsSdk::setOptedOut(bool optedOut) { m_optedOut = optedOut; }

void FileAnalyticsSdk::append(const QString& event, const AnalyticsProperties& properties) {
    // Checked when the event is made, not when it is written: lines already queued still reach the
    // file after opting out.
    if (m_optedOut)
        return;
    Json props = Json::object();
    for (const auto& [key, value] : properties)
        props[strictjson::toStd(key)] = toJson(value);
    Json line = Json::object();
    line["event"] = strictjson::toStd(event);
    // Taken here rather than in the job, so a busy worker does not shift the event's time.
    line["time"] = m_clock.nowMillis();
    line["properties"] = std::move(props);
    QByteArray bytes = strictjson::dumpBytes(line);
    bytes.append('\n');
    (void)QtConcurrent::run(&m_worker.pool(), [path = m_path, bytes, failing = &m_failing] {
        const QString error = appendLine(path, bytes);
        // Said once while the appends keep failing (a full disk), not at every event.
        if (!error.isEmpty() && !*failing)
            qDebug().noquote() << QStringLiteral("[analytics] events are not written: ") + error;
        *failing = !error.isEmpty();
    });
}
