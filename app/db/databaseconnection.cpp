#include "db/databaseconnection.h"

#include "db/databaseexception.h"

#include <QFileInfo>

DatabaseConnection::DatabaseConnection(Locate locate, Prepare prepare)
    : m_locate(std::move(locate)), m_prepare(std::move(prepare)) {}

DatabaseConnection::~DatabaseConnection() {
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
        startWorkerIfDue();
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

bool DatabaseConnection::fileExists() const {
    const QString path = m_locate();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void DatabaseConnection::hold() {
    std::lock_guard lock(m_mutex);
    if (!m_worker.joinable())
        m_held = true;
}

void DatabaseConnection::release() {
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
        startWorkerIfDue();
    }
    m_wake.notify_one();
}

void DatabaseConnection::finishQueuedJobs() {
    std::unique_lock lock(m_mutex);
    m_held = false;
    startWorkerIfDue();
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_running; });
}

void DatabaseConnection::enqueue(std::unique_ptr<Job> job) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
        startWorkerIfDue();
    }
    m_wake.notify_one();
}

void DatabaseConnection::startWorkerIfDue() {
    if (!m_held && !m_queue.empty() && !m_worker.joinable())
        m_worker = std::thread([this] { workerLoop(); });
}

void DatabaseConnection::workerLoop() {
    openOnWorker();
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                break; // stopping, and every queued job has run
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_running = true;
        }
        job->execute(m_session.get(), m_openFailure);
        job.reset();
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
    m_session.reset();
}

void DatabaseConnection::openOnWorker() {
    try {
        const QString path = m_locate();
        if (path.isEmpty())
            throw DatabaseException("There is no documents directory to keep the database in");
        auto session = SqliteSession::open(path);
        m_prepare(*session);
        m_session = std::move(session);
    } catch (const DatabaseException&) {
        m_openFailure = std::current_exception();
    } catch (const std::exception& error) {
        m_openFailure = std::make_exception_ptr(DatabaseException(error.what()));
    } catch (...) {
        m_openFailure = std::make_exception_ptr(DatabaseException("The database could not be opened"));
    }
}
