#include "filepreferencesstore.h"

#include "platform/appdirectories.h"
#include "platform/storedfiles.h"
#include "strictjson.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

// Touched only by the worker thread.
struct FilePreferencesStore::State {
    QString path;
    // Where the values are read and written: `path`, or the user's own file it
    // links to (ownLinkTarget), so the link stays.
    QString target;
    bool loaded = false;
    Json values = Json::object();

    void ensureLoaded() {
        if (loaded)
            return;
        loaded = true;
        target = ownLinkTarget(path);
        const StoredFile file = readStoredFile(target, FileLimits::preferences);
        if (file.outcome == StoredFile::Outcome::Missing)
            return;
        QString problem = file.problem;
        if (file.isRead()) {
            try {
                Json parsed = strictjson::parse(file.bytes);
                strictjson::requireObject(parsed, "preferences");
                values = std::move(parsed);
                return;
            } catch (const std::exception& e) {
                problem = QString::fromUtf8(e.what());
            }
        }
        // Keep what is there aside for inspection (a device or a FIFO too: only
        // its name moves; of a link, the link, not the user's file); start empty.
        const QString aside = setAside(path);
        target = path;
        qDebug().noquote() << QStringLiteral("[prefs] unreadable preferences file set aside: ") + problem +
                                  (aside.isEmpty() ? QStringLiteral(" (it could not be moved)")
                                                   : QStringLiteral(" (kept as ") + aside + u')');
    }

    // Sets `key` to `value`, or removes it when there is none, and stores the
    // whole. A file past the reader's bound would be set aside at the next start
    // with every value in it: such a change is refused and taken back, so the
    // stored file and what is read stay the same. (A disk that refuses a write
    // keeps the change in memory, for the next write to store.)
    WriteOutcome change(const QString& key, std::optional<Json> value) {
        ensureLoaded();
        const std::string name = strictjson::toStd(key);
        const auto it = values.find(name);
        std::optional<Json> before;
        if (it != values.end())
            before = *it;
        else if (!value)
            return {};
        if (value)
            values[name] = std::move(*value);
        else
            values.erase(name);
        const QByteArray bytes = strictjson::dumpBytes(values);
        const bool tooLarge = bytes.size() > FileLimits::preferences;
        if (tooLarge) {
            if (before)
                values[name] = std::move(*before);
            else
                values.erase(name);
        }
        const QString error = writeStoredFile(target, bytes, FileLimits::preferences);
        if (!error.isEmpty()) {
            qDebug().noquote() << QStringLiteral("[prefs] write failed: ") + error;
            return WriteOutcome(tooLarge ? SaveFailure::TooLarge : saveFailureOfWriteError(error));
        }
        return {};
    }
};

FilePreferencesStore::FilePreferencesStore(const AppDirectories& directories)
    : FilePreferencesStore(QDir(directories.documentsPath()).filePath(QString::fromLatin1(fileName))) {}

FilePreferencesStore::FilePreferencesStore(QString filePath) : m_state(std::make_shared<State>()) {
    m_state->path = std::move(filePath);
}

FilePreferencesStore::~FilePreferencesStore() = default;

const QString& FilePreferencesStore::filePath() const { return m_state->path; }

QCoro::Task<std::optional<QString>> FilePreferencesStore::getString(QString key) {
    const auto future = QtConcurrent::run(&m_worker.pool(), [state = m_state, key]() -> std::optional<QString> {
        state->ensureLoaded();
        const auto it = state->values.find(strictjson::toStd(key));
        if (it == state->values.end() || !it->is_string())
            return std::nullopt;
        return strictjson::toQString(it->get<std::string>());
    });
    co_return co_await future;
}

QCoro::Task<std::optional<bool>> FilePreferencesStore::getBool(QString key) {
    const auto future = QtConcurrent::run(&m_worker.pool(), [state = m_state, key]() -> std::optional<bool> {
        state->ensureLoaded();
        const auto it = state->values.find(strictjson::toStd(key));
        if (it == state->values.end() || !it->is_boolean())
            return std::nullopt;
        return it->get<bool>();
    });
    co_return co_await future;
}

QCoro::Task<WriteOutcome> FilePreferencesStore::setString(QString key, QString value) {
    const auto future = QtConcurrent::run(
        &m_worker.pool(), [state = m_state, key, value] { return state->change(key, Json(strictjson::toStd(value))); });
    co_return co_await future;
}

QCoro::Task<WriteOutcome> FilePreferencesStore::setBool(QString key, bool value) {
    const auto future =
        QtConcurrent::run(&m_worker.pool(), [state = m_state, key, value] { return state->change(key, Json(value)); });
    co_return co_await future;
}

QCoro::Task<WriteOutcome> FilePreferencesStore::remove(QString key) {
    const auto future =
        QtConcurrent::run(&m_worker.pool(), [state = m_state, key] { return state->change(key, std::nullopt); });
    co_return co_await future;
}
