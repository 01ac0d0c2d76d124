#pragma once
// The background connection: one worker thread that owns the only SQLite
// connection and runs jobs one at a time, strictly in the order they were queued,
// whether or not anyone waits for them. A job that runs a transaction keeps the
// connection until the transaction ends, so nothing queued after it sees the
// tables half-changed.
//
// Opening is lazy: making the object does no I/O and starts no thread. The first
// job starts the worker, which locates the file, opens it and lets `prepare`
// bring the schema up (or refuse it) before running the job. A file refused
// as damaged is handed to `recover`, which puts a new one in its place, and
// that one is opened instead, in the same start. When opening fails, that job
// and every later one fail with DatabaseException. A connection can also be
// held shut for a while: jobs then queue up and run, in order, once it is
// released.
//
// Jobs are queued from the UI thread; each returns a QFuture that an awaiting
// coroutine resumes from on its own thread. The destructor lets the worker finish
// every queued job, closes the connection and joins the thread.

#include "db/databaserecovery.h"
#include "db/sqlitesession.h"

#include <QFuture>
#include <QPromise>
#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

class DatabaseConnection {
public:
    // Answers the path of the database file; an empty path means there is nowhere
    // to keep it. Called on the worker when opening, and by fileExists().
    using Locate = std::function<QString()>;
    // Runs once on the freshly opened connection, before any job; throwing refuses
    // the file.
    using Prepare = std::function<void(SqliteSession&)>;
    // Called on the worker with the path of a file `prepare` refused as
    // damaged (DatabaseException::FileProblem::Damaged); puts a new file in
    // its place and answers what it did, or throws, and the file stays refused.
    using Recover = std::function<Recovery(const QString& path)>;

    DatabaseConnection(Locate locate, Prepare prepare, Recover recover = {});
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Whether the database file is there yet; nothing is opened to tell.
    [[nodiscard]] bool fileExists() const;

    // Until release(), jobs queue and nothing is opened. Does nothing once the
    // connection has opened. The destructor releases a held connection, so the
    // jobs queued meanwhile still run.
    void hold();
    void release();

    // Releases a held connection, as the destructor would, and returns once every
    // job queued so far has run. Starts nothing when nothing was ever queued.
    void finishQueuedJobs();

    // Answers, once the connection has opened or failed to, what opening came
    // to; queued as a job, so it opens the connection as any job does.
    [[nodiscard]] QFuture<OpeningReport> openingReport();

    // Queues `work(SqliteSession&)` behind every job queued before it. The future
    // holds its result, or the exception it (or the opening) threw.
    template <typename Work>
    auto run(Work work) -> QFuture<std::invoke_result_t<Work&, SqliteSession&>> {
        using Result = std::invoke_result_t<Work&, SqliteSession&>;
        auto job = std::make_unique<TypedJob<Result, Work>>(std::move(work));
        QFuture<Result> future = job->promise.future();
        enqueue(std::move(job));
        return future;
    }

private:
    struct Job {
        virtual ~Job() = default;
        // `session` is null when opening failed; `openFailure` is then what it threw.
        virtual void execute(SqliteSession* session, const std::exception_ptr& openFailure) = 0;
    };

    template <typename Result, typename Work>
    struct TypedJob final : Job {
        explicit TypedJob(Work w) : work(std::move(w)) {}

        void execute(SqliteSession* session, const std::exception_ptr& openFailure) override {
            promise.start();
            try {
                if (!session)
                    std::rethrow_exception(openFailure);
                if constexpr (std::is_void_v<Result>) {
                    work(*session);
                } else {
                    promise.addResult(work(*session));
                }
            } catch (...) {
                promise.setException(std::current_exception());
            }
            promise.finish();
        }

        Work work;
        QPromise<Result> promise;
    };

    struct ReportJob final : Job {
        explicit ReportJob(const DatabaseConnection& c) : connection(c) {}
        void execute(SqliteSession*, const std::exception_ptr& openFailure) override {
            promise.start();
            promise.addResult(OpeningReport{connection.m_recovery, openFailure});
            promise.finish();
        }
        const DatabaseConnection& connection;
        QPromise<OpeningReport> promise;
    };

    void enqueue(std::unique_ptr<Job> job);
    void startWorkerIfDue(); // with m_mutex locked
    void workerLoop();
    void openOnWorker();
    [[nodiscard]] std::unique_ptr<SqliteSession> openPrepared(const QString& path);
    // Sets the damaged file at `path` aside for a new one and opens that.
    void recoverOnWorker(const QString& path, const std::exception_ptr& damage);

    Locate m_locate;
    Prepare m_prepare;
    Recover m_recover;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;           // the queue ran dry and no job is running
    std::deque<std::unique_ptr<Job>> m_queue; // guarded by m_mutex
    bool m_stopping = false;                  // guarded by m_mutex
    bool m_held = false;                      // guarded by m_mutex
    bool m_running = false;                   // guarded by m_mutex: a job is executing
    std::thread m_worker;                     // started by the first job not held

    // Worker thread only.
    std::unique_ptr<SqliteSession> m_session;
    // A DatabaseException, with SQLite's code and the system's error when they
    // are known, so that every job tells why the store is out of reach.
    std::exception_ptr m_openFailure;
    std::optional<Recovery> m_recovery;
};
