// The background connection: lazy opening on the worker, strict FIFO of jobs
// nobody awaits, sticky opening failures, results back on the UI thread, holding
// it shut, and draining the queue on request or in the destructor.

#include "awaittask.h"
#include "db/databaseconnection.h"
#include "db/databaseexception.h"
#include "testsupport.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace {
// A connection to `larderly.db` under `dirs` whose opening counts its calls and
// runs `prepare` (nothing by default).
struct CountingConnection {
    // Both callbacks capture `this`, and the first also keeps a reference to `dirs`. The object
    // must therefore stay where it was built, and `dirs` must outlive it, which is why the tests
    // declare `dirs` first. `prepare` is copied into its callback, so a temporary lambda is fine.
    explicit CountingConnection(
        const TempAppDirectories& dirs, std::function<void(SqliteSession&)> prepare = [](SqliteSession&) {})
        : connection(
              [this, &dirs] {
                  ++locateCalls;
                  locateThread = QThread::currentThread();
                  return QDir(dirs.documentsPath()).filePath("larderly.db");
              },
              [this, prepare](SqliteSession& session) {
                  ++prepareCalls;
                  prepare(session);
              }) {}

    // The callbacks write these on the worker while the test thread reads them, hence the atomics.
    std::atomic<int> locateCalls = 0;
    std::atomic<int> prepareCalls = 0;
    std::atomic<QThread*> locateThread = nullptr;
    // Declared last so that it is destroyed first: its destructor may still open the file and run
    // queued jobs, and the callbacks then write to the counters above.
    DatabaseConnection connection;
};
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot it is named after. Each test makes its own temporary directories, so no database file
// carries over from one to the next.
class TestDatabaseConnection : public QObject {
    Q_OBJECT

private slots:
    void opensLazilyOnceOnTheWorker() {
        TempAppDirectories dirs;
        const QString path = QDir(dirs.documentsPath()).filePath("larderly.db");
        CountingConnection c(dirs);
        // Building the connection must neither ask for the path nor create the file; only a job
        // does that.
        QCOMPARE(c.locateCalls.load(), 0);
        QVERIFY(!QFile::exists(path));

        // The job returns the thread it ran on, which is then compared with the test's thread and
        // with the one that located the file.
        const QThread* jobThread = awaitTask(c.connection.run([](SqliteSession&) { return QThread::currentThread(); }));
        QVERIFY(QFile::exists(path));
        QVERIFY(jobThread != QThread::currentThread());
        QCOMPARE(c.locateThread.load(), jobThread);

        awaitTask(c.connection.run([](SqliteSession&) {}));
        // The second job reuses the open session, so both counts stay at 1.
        QCOMPARE(c.locateCalls.load(), 1);
        QCOMPARE(c.prepareCalls.load(), 1);
    }

    void resultsResumeOnTheAwaitingThread() {
        TempAppDirectories dirs;
        CountingConnection c(dirs);
        QThread* resumedOn = nullptr;
        QThread* ranOn = nullptr;
        // The lambda captures nothing and takes everything as parameters: the closure is a
        // temporary that dies at the end of this statement, while the suspended coroutine lives
        // on. Parameters are kept in the coroutine's frame; captures would dangle.
        auto task = [](DatabaseConnection& connection, QThread*& ran, QThread*& resumed) -> QCoro::Task<> {
            ran = co_await connection.run([](SqliteSession&) { return QThread::currentThread(); });
            resumed = QThread::currentThread();
        }(c.connection, ranOn, resumedOn);
        // `resumed` is assigned after `ran`, so once this wait succeeds both pointers are set.
        QVERIFY(waitUntil([&] { return resumedOn != nullptr; }));
        QCOMPARE(resumedOn, QThread::currentThread());
        QVERIFY(ranOn != QThread::currentThread());
    }

    void jobsRunInIssueOrderWhenNobodyWaits() {
        TempAppDirectories dirs;
        CountingConnection c(dirs);
        std::vector<int> order; // touched by the worker only until the last job is awaited
        for (int i = 0; i < 500; ++i) {
            // Some jobs take longer and some throw: neither may let a later job overtake.
            (void)c.connection.run([&order, i](SqliteSession&) {
                // Ten of the 500 jobs sleep: 0, 50, 100 and so on up to 450.
                if (i % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                // Recorded before the throw, so failing jobs count in the order too. Their
                // exceptions end up in futures that were discarded.
                order.push_back(i);
                if (i % 7 == 0)
                    throw DatabaseException("job failed");
            });
        }
        // This job is queued last, so its completion means the 500 before it are done, and `order`
        // can be read here without a lock.
        awaitTask(c.connection.run([](SqliteSession&) {}));
        QCOMPARE(order.size(), std::size_t(500));
        for (int i = 0; i < 500; ++i)
            QCOMPARE(order[std::size_t(i)], i);
    }

    void jobErrorsReachTheAwaiter() {
        TempAppDirectories dirs;
        CountingConnection c(dirs);
        QVERIFY_THROWS_EXCEPTION(DatabaseException, awaitTask(c.connection.run([](SqliteSession& s) {
                                     s.execute("SELECT * FROM no_such_table");
                                 })));
        // The connection stays usable after a failed job.
        QCOMPARE(awaitTask(c.connection.run([](SqliteSession&) { return 42; })), 42);
    }

    // Every job fails with what the opening threw, its reason kept: the store
    // tells the user why nothing could be saved.
    void openingFailureFailsEveryJob_data() {
        // The first two columns choose where the opening breaks: no path at all, or a path that
        // cannot be created. With both false, the prepare callback throws. An empty message means
        // the text is not compared.
        QTest::addColumn<bool>("noDirectory");
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("failure"); // a SaveFailure
        QTest::newRow("prepare refuses the file") << false << false << "refused at open" << int(SaveFailure::Unknown);
        QTest::newRow("no documents directory") << true << false << "" << int(SaveFailure::Unknown);
        QTest::newRow("the disk fills while preparing")
            << false << false << "database or disk is full" << int(SaveFailure::DiskFull);
        QTest::newRow("a file where the folder should be") << false << true << "" << int(SaveFailure::NotWritable);
    }
    void openingFailureFailsEveryJob() {
        QFETCH(bool, noDirectory);
        QFETCH(bool, fileInTheWay);
        QFETCH(QString, message);
        QFETCH(int, failure);
        TempAppDirectories dirs;
        QString path = QDir(dirs.documentsPath()).filePath("larderly.db");
        if (fileInTheWay) {
            QFile blocker(QDir(dirs.documentsPath()).filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // The parent of this path is a regular file, so no database can be created beneath it.
            path = blocker.fileName() + "/larderly.db";
        }
        std::atomic<int> ran = 0;
        DatabaseConnection connection([noDirectory, path] { return noDirectory ? QString() : path; },
                                      [message, failure](SqliteSession&) {
                                          // Only this row passes the SQLite and system error
                                          // codes, from which the failure kind must come out as
                                          // DiskFull. The plain message below must give Unknown.
                                          if (failure == int(SaveFailure::DiskFull))
                                              throw DatabaseException(message.toStdString(), SQLITE_FULL, ENOSPC);
                                          throw DatabaseException(message.toStdString());
                                      });
        // All three jobs are queued before any is awaited, so the failure must reach those already
        // waiting and not just the first.
        std::vector<QFuture<void>> futures;
        for (int i = 0; i < 3; ++i)
            futures.push_back(connection.run([&ran](SqliteSession&) { ++ran; }));
        for (QFuture<void>& future : futures) {
            try {
                awaitTask(future);
                QFAIL("a job ran on a connection that failed to open");
            } catch (const DatabaseException& error) {
                if (!message.isEmpty())
                    QCOMPARE(QString::fromUtf8(error.what()), message);
                QCOMPARE(int(error.saveFailure()), failure);
            }
        }
        // No job body may have run, not even once.
        QCOMPARE(ran.load(), 0);
    }

    void destructorFinishesQueuedJobs() {
        TempAppDirectories dirs;
        // The counter and the futures sit outside the inner scope because the jobs still use them
        // while the connection is being destroyed.
        std::atomic<int> ran = 0;
        std::vector<QFuture<int>> futures;
        {
            CountingConnection c(dirs);
            for (int i = 0; i < 20; ++i) {
                futures.push_back(c.connection.run([&ran, i](SqliteSession&) {
                    // The short sleep makes it likely that jobs are still queued when the scope
                    // ends.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ++ran;
                    return i;
                }));
            }
        }
        QCOMPARE(ran.load(), 20);
        for (int i = 0; i < 20; ++i) {
            // Checked before `result()`, which would block on an unfinished future and hide the
            // failure.
            QVERIFY(futures[std::size_t(i)].isFinished());
            QCOMPARE(futures[std::size_t(i)].result(), i);
        }
    }

    // Held, the connection queues jobs without opening (no thread, no file);
    // released, or destroyed, it runs them in order.
    void heldConnectionRunsItsJobsOnceReleased_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("released") << "release";
        QTest::newRow("finished on request") << "finish";
        QTest::newRow("destroyed while held") << "destroy";
    }
    void heldConnectionRunsItsJobsOnceReleased() {
        QFETCH(QString, how);
        TempAppDirectories dirs;
        const QString path = QDir(dirs.documentsPath()).filePath("larderly.db");
        std::vector<int> order;
        std::vector<QFuture<void>> futures;
        {
            CountingConnection c(dirs);
            QVERIFY(!c.connection.fileExists());
            // The hold comes before the first job, since it has no effect on an open connection.
            c.connection.hold();
            for (int i = 0; i < 5; ++i)
                futures.push_back(c.connection.run([&order, i](SqliteSession&) { order.push_back(i); }));
            // Gives any opening that was wrongly posted to this thread's event loop a chance to
            // show itself.
            QCoreApplication::processEvents();
            QCOMPARE(c.prepareCalls.load(), 0);
            QVERIFY(!futures.back().isFinished());
            QVERIFY(!QFile::exists(path));
            // The "destroy" row matches neither branch, so the connection leaves the scope still
            // held and its destructor has to run the five jobs.
            if (how == "release") {
                c.connection.release();
                // Awaiting the last future is enough, as jobs run in order.
                awaitTask(futures.back());
                QVERIFY(c.connection.fileExists());
            } else if (how == "finish") {
                c.connection.finishQueuedJobs(); // returns with every future finished, no event loop turned
                for (const QFuture<void>& future : futures)
                    QVERIFY(future.isFinished());
                // Finishing the queue does not close the connection to later jobs.
                QCOMPARE(awaitTask(c.connection.run([](SqliteSession&) { return 7; })), 7);
            }
        }
        QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4}));
        QVERIFY(QFile::exists(path));
    }

    // With nothing ever queued, finishing the queue opens nothing.
    void finishingAnEmptyQueueOpensNothing() {
        TempAppDirectories dirs;
        CountingConnection c(dirs);
        c.connection.finishQueuedJobs();
        QCOMPARE(c.locateCalls.load(), 0);
        QVERIFY(!c.connection.fileExists());
    }

    // Holding an open connection holds nothing.
    void holdingAnOpenConnectionHoldsNothing() {
        TempAppDirectories dirs;
        CountingConnection c(dirs);
        awaitTask(c.connection.run([](SqliteSession&) {}));
        c.connection.hold();
        // Had the hold taken effect, this job would stay queued and its 7 would not arrive.
        QCOMPARE(awaitTask(c.connection.run([](SqliteSession&) { return 7; })), 7);
    }

    void transactionRollsBackOnFailure() {
        TempAppDirectories dirs;
        CountingConnection c(dirs,
                             [](SqliteSession& s) { s.execute("CREATE TABLE IF NOT EXISTS t (k TEXT PRIMARY KEY)"); });
        // Counts the rows in a job of its own, so it sees the table as the jobs queued before it
        // left it.
        auto count = [&] {
            return awaitTask(c.connection.run([](SqliteSession& s) {
                SqliteStatement st = s.prepare("SELECT count(*) AS n FROM t");
                st.step();
                return st.integer("n");
            }));
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseException, awaitTask(c.connection.run([](SqliteSession& s) {
                                     s.transaction([&] {
                                         s.execute("INSERT INTO t VALUES ('a')");
                                         // The repeated key breaks the primary key after the first
                                         // insert succeeded. Without a rollback the count below
                                         // would be 1 instead of 0.
                                         s.execute("INSERT INTO t VALUES ('a')");
                                     });
                                 })));
        QCOMPARE(count(), 0);
        // No transaction is left open: the next one commits.
        awaitTask(c.connection.run(
            [](SqliteSession& s) { s.transaction([&] { s.execute("INSERT INTO t VALUES ('b')"); }); }));
        // Only 'b' is there; a surviving 'a' would make it 2.
        QCOMPARE(count(), 1);
    }
};

// Provides a QCoreApplication without a GUI, which the event processing above relies on. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDatabaseConnection)
#include "tst_databaseconnection.moc"
