/*
 * Runs queued jobs on a single worker thread, which opens the database and alone uses its session.
 * Callers append jobs under the mutex, and the first one not held back starts the thread; it opens
 * the file, replacing a damaged one if it can, then takes jobs from the front until told to stop.
 * A failed opening does not end the loop: the failure is handed to each job, so its future still
 * completes.
 */
#include "db/databaseconnection.h"

#include "db/databaseexception.h"

#include <QDebug>
#include <QFileInfo>

DatabaseConnection::DatabaseConnection(Locate locate, Prepare prepare, Recover recover)
    : m_locate(std::move(locate)), m_prepare(std::move(prepare)), m_recover(std::move(recover)) {}

DatabaseConnection::~DatabaseConnection() {
    {
        std::lock_guard lock(m_mutex);
        // Lifting the hold before stopping gives jobs queued meanwhile a worker, which empties the
        // queue before it heeds m_stopping.
        m_held = false;
        startWorkerIfDue();
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

bool DatabaseConnection::fileExists() const {
    // Runs on the caller's thread, possibly while the worker is locating the file too, so
    // `m_locate` must allow both.
    const QString path = m_locate();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void DatabaseConnection::hold() {
    std::lock_guard lock(m_mutex);
    // The thread stays joinable from its start until the destructor joins it, so a late hold()
    // changes nothing.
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
    // A job leaves the queue before it executes, so an empty queue alone could mean the last one
    // is still running. Calling this from within a job would wait forever, since that job keeps
    // m_running set.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_running; });
}

QFuture<OpeningReport> DatabaseConnection::openingReport() {
    auto job = std::make_unique<ReportJob>(*this);
    // Taken before queueing, because the worker may run and destroy the job at once.
    QFuture<OpeningReport> future = job->promise.future();
    enqueue(std::move(job));
    return future;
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
    // Opening happens without the mutex, so callers can go on queueing meanwhile.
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
        // Destroyed before m_running is cleared, so what the job captured is gone when
        // finishQueuedJobs() returns.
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
        try {
            m_session = openPrepared(path);
        } catch (const DatabaseException& error) {
            if (!m_recover || error.fileProblem() != DatabaseException::FileProblem::Damaged)
                throw;
            recoverOnWorker(path, std::current_exception());
        }
    } catch (const DatabaseException&) {
        m_openFailure = std::current_exception();
    } catch (const std::exception& error) {
        m_openFailure = std::make_exception_ptr(DatabaseException(error.what()));
    } catch (...) {
        m_openFailure = std::make_exception_ptr(DatabaseException("The database could not be opened"));
    }
}

std::unique_ptr<SqliteSession> DatabaseConnection::openPrepared(const QString& path) {
    auto session = SqliteSession::open(path);
    // When this throws, the session closes on the way out and m_session stays null, so recovery
    // finds the file no longer open here.
    m_prepare(*session);
    return session;
}

void DatabaseConnection::recoverOnWorker(const QString& path, const std::exception_ptr& damage) {
    const auto why = [&damage] {
        try {
            std::rethrow_exception(damage);
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        } catch (...) {
            return QString();
        }
    };
    try {
        m_recovery = m_recover(path);
    } catch (const std::exception& error) {
        // The damaged file stays where it was, and stays refused.
        qDebug().noquote() << QStringLiteral("[database] %1 could not be read (%2) nor set aside for a new one: %3")
                                  .arg(path, why(), QString::fromUtf8(error.what()));
        // Jobs then fail with the original damage, not with the error of the recovery.
        std::rethrow_exception(damage);
    }
    const RecoveredRows& rows = m_recovery->rows;
    qDebug().noquote() << QStringLiteral("[database] %1 could not be read (%2); set aside as %3, a new database made "
                                         "with %4 pantry items, %5 saved recipes, %6 preps and %7 imported recipes")
                              .arg(path, why(), m_recovery->keptAs)
                              .arg(rows.pantryItems)
                              .arg(rows.savedRecipes)
                              .arg(rows.preps)
                              .arg(rows.importedRecipes);
    // A failure here is not recovered again: it becomes the opening failure, while m_recovery
    // still tells what was set aside.
    m_session = openPrepared(path);
}
