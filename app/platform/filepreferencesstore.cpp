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
    bool loaded = false;
    Json values = Json::object();

    void ensureLoaded() {
        if (loaded)
            return;
        loaded = true;
        const StoredFile file = readStoredFile(path, FileLimits::preferences);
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
        // its name moves); start empty.
        setAside(path);
        qDebug().noquote() << QStringLiteral("[prefs] unreadable preferences file set aside: ") + problem;
    }

    bool store() {
        const QString error = writeFileAtomically(path, strictjson::dumpBytes(values));
        if (!error.isEmpty()) {
            qDebug().noquote() << QStringLiteral("[prefs] write failed: ") + error;
            return false;
        }
        return true;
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

QCoro::Task<bool> FilePreferencesStore::setString(QString key, QString value) {
    const auto future = QtConcurrent::run(&m_worker.pool(), [state = m_state, key, value] {
        state->ensureLoaded();
        state->values[strictjson::toStd(key)] = strictjson::toStd(value);
        return state->store();
    });
    co_return co_await future;
}

QCoro::Task<bool> FilePreferencesStore::setBool(QString key, bool value) {
    const auto future = QtConcurrent::run(&m_worker.pool(), [state = m_state, key, value] {
        state->ensureLoaded();
        state->values[strictjson::toStd(key)] = value;
        return state->store();
    });
    co_return co_await future;
}

QCoro::Task<bool> FilePreferencesStore::remove(QString key) {
    const auto future = QtConcurrent::run(&m_worker.pool(), [state = m_state, key] {
        state->ensureLoaded();
        const auto it = state->values.find(strictjson::toStd(key));
        if (it == state->values.end())
            return true;
        state->values.erase(it);
        return state->store();
    });
    co_return co_await future;
}
