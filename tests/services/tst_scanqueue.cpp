// The scan queue against the fake backend: processing of photo and barcode
// jobs, answers that arrive after the user moved on, storing and resuming,
// jobs queued before the stored queue arrived, pruning of finished jobs, and
// answers kept within what the preferences file may hold.

#include "logcapture.h"
#include "servicefixture.h"

#include "platform/filepreferencesstore.h"
#include "platform/storedfiles.h"
#include "services/answerlimits.h"
#include "services/backendservice.h"
#include "services/deviceid.h"
#include "state/scanqueuecontroller.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <string_view>

namespace {

// A text of UTF-16 units as written, a NUL among them.
template <size_t N>
QString utf16(const char16_t (&units)[N]) {
    // N counts the NUL that ends the literal, hence N - 1: u"ab" has N = 3 and gives 2 units. The
    // length is passed because fromUtf16 without one would stop at the first NUL inside the text.
    return QString::fromUtf16(units, qsizetype(N - 1));
}

// Three products with different slugs, so that a test can tell which ones were kept and in what
// order. Only the rice gives a weight, which makes the other two cover its absence.
const QByteArray threeItems =
    R"({"items":[{"name":"Milk","count":1,"unit":"l","daysFresh":7,"slug":"milk","confidence":0.9},)"
    R"({"name":"Eggs","count":6,"unit":"pcs","daysFresh":20,"slug":"egg","confidence":0.8},)"
    R"({"name":"Rice","count":1,"unit":"kg","weightG":1000,"daysFresh":365,"slug":"rice","confidence":0.7}]})";

// Status names instead of enum values, so a failed comparison prints readable words.
QStringList statuses(const QList<ScanJob>& jobs) {
    QStringList out;
    for (const ScanJob& job : jobs)
        out.append(scanJobStatusName(job.status));
    return out;
}

// The bytes the controller is expected to store for these jobs. Comparing them with the stored
// text checks every stored field and the order of the jobs at once.
QByteArray storedForm(const QList<ScanJob>& jobs) {
    strictjson::Json list = strictjson::Json::array();
    for (const ScanJob& job : jobs)
        list.push_back(job.toJson());
    return strictjson::dumpBytes(list);
}

// A photo job without result or barcode; tests add a result where the status calls for one.
// Without a path the job cannot be processed, which suits tests that only count or prune.
ScanJob storedJob(const QString& id, ScanJobStatus status, const QDateTime& at, std::optional<QString> path = {}) {
    ScanJob job;
    job.id = id;
    job.kind = ScanJobKind::photo;
    job.capturedAt = at;
    job.status = status;
    job.imagePath = std::move(path);
    return job;
}

// Everything a controller needs, with the controller itself declared last. Members are destroyed
// in reverse order, so it goes before the service, preferences, clock and folders it was given.
struct Queue {
    ServiceFixture f;
    TempAppDirectories dirs;
    BackendService service{*f.connection, f.analytics};
    std::unique_ptr<ScanQueueController> queue;

    explicit Queue(const QByteArray& env = {}) : f(env) {}
    // Kept apart from construction because the controller loads the stored queue when it is made:
    // replies, stored jobs and held reads have to be in place before this call. Spies on the
    // controller can be made only after it.
    void start() { queue = std::make_unique<ScanQueueController>(service, f.preferences, f.clock, dirs); }
    // True when no job waits for processing or is in it. An empty queue counts as settled too, so
    // a test has to enqueue or load something before waiting for this.
    bool settled() const {
        for (const ScanJob& job : queue->jobs())
            if (job.status == ScanJobStatus::pending || job.status == ScanJobStatus::processing)
                return false;
        return true;
    }
    QString stored() const { return f.preferences.value("scan_queue_v1").toString(); }
};

} // namespace

// The tests share one pattern: prepare the backend and preferences, call start(), act, then wait
// for a signal or a state. Waiting is needed because answers arrive through the event loop, after
// the enqueue call has returned.
class TstScanQueue : public QObject {
    Q_OBJECT

private slots:
    // One photo can show several products. The first takes over the job that was enqueued and
    // keeps its id; each further product becomes a new job behind it, with an id of its own but
    // the same photo and capture time.
    void photoWithThreeProducts() {
        Queue q;
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, threeItems));
        q.start();
        QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
        const QString photo = q.dirs.documentsPath() + "/scan_1.jpg";
        // Creates an empty file. Its contents do not matter to the fake backend, but a photo job
        // whose file is missing fails without sending anything.
        QFile(photo).open(QIODevice::WriteOnly);
        const ScanJob job = q.queue->enqueuePhoto(photo);
        // The returned job is a copy from the moment of enqueueing, so it stays pending while the
        // one in the queue moves on.
        QCOMPARE(job.status, ScanJobStatus::pending);
        QVERIFY(job.id.startsWith("scan_"));
        QVERIFY(waitUntil([&] { return success.count() == 1; }));
        const QList<ScanJob> jobs = q.queue->jobs();
        QCOMPARE(statuses(jobs), (QStringList{"ready", "ready", "ready"}));
        QCOMPARE(jobs[0].id, job.id);
        QCOMPARE(jobs[0].result->slug, QStringLiteral("milk"));
        QCOMPARE(jobs[1].result->slug, QStringLiteral("egg"));
        QCOMPARE(jobs[2].result->slug, QStringLiteral("rice"));
        for (const ScanJob& extra : {jobs[1], jobs[2]}) {
            QCOMPARE(extra.capturedAt, job.capturedAt);
            QCOMPARE(extra.imagePath, job.imagePath);
            QVERIFY(extra.id != job.id);
        }
        // One signal for the whole photo, carrying the number of products, and not one signal per
        // job.
        QCOMPARE(success.at(0).at(0).toInt(), 3);
        // The test waits here because the stored text may catch up only after the signal.
        QVERIFY(waitUntil([&] { return q.stored().toUtf8() == storedForm(jobs); }));
    }

    // A barcode stands for a single product, so of the three in the answer the first is kept and
    // no further jobs are made. The signal accordingly reports 1.
    void barcodeKeepsTheFirstProduct() {
        Queue q;
        q.f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(200, threeItems));
        q.start();
        QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
        q.queue->enqueueBarcode("4006381333931");
        QVERIFY(waitUntil([&] { return success.count() == 1; }));
        const QList<ScanJob> jobs = q.queue->jobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].result->slug, QStringLiteral("milk"));
        QCOMPARE(jobs[0].barcode, std::optional<QString>("4006381333931"));
        QCOMPARE(success.at(0).at(0).toInt(), 1);
    }

    // Three ways to end up without a product: no backend address, a valid answer with an empty
    // list, and a body that is no JSON. Each must lead to failed jobs.
    void emptyAnswersFail_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no backend") << QByteArray("BACKEND_URL=\n") << FakeBackend::itemsBody;
        QTest::newRow("nothing recognised") << QByteArray() << QByteArray(R"({"items":[]})");
        // This body is sent with status 200 like the others, so what fails is reading it.
        QTest::newRow("server error") << QByteArray() << QByteArray("<html>");
    }
    // Enqueues one job of each kind and expects both to end as failed, without a success signal
    // and without a line in the log that starts with "[scan]".
    void emptyAnswersFail() {
        QFETCH(QByteArray, env);
        QFETCH(QByteArray, answer);
        Queue q(env);
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, answer));
        q.f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(200, answer));
        q.start();
        QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
        LogCapture log;
        // This file is never created, so the photo job fails whatever the row's answer is; the
        // barcode job is the one that depends on it.
        q.queue->enqueuePhoto(q.dirs.documentsPath() + "/missing.jpg");
        q.queue->enqueueBarcode("1");
        QVERIFY(waitUntil([&] { return q.settled(); }));
        QCOMPARE(statuses(q.queue->jobs()), (QStringList{"failed", "failed"}));
        QCOMPARE(success.count(), 0);
        QVERIFY(log.startingWith("[scan]").isEmpty());
        // Failed jobs count as in flight, since they still wait for the user to retry or discard
        // them; two failed jobs give 2.
        QCOMPARE(q.queue->inFlightCount(), 2);
    }

    void lateAnswersKeepTheUsersChoice_data() {
        QTest::addColumn<bool>("confirmFirst");
        QTest::newRow("discarded while processing") << false;
        QTest::newRow("confirmed while processing") << true;
    }
    // An answer may arrive for a job the user has already decided on. The decision must stand: the
    // job stays exactly as confirm() or discard() returned it, and the answer's products are
    // dropped.
    void lateAnswersKeepTheUsersChoice() {
        QFETCH(bool, confirmFirst);
        Queue q;
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, threeItems));
        q.start();
        QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
        const QString photo = q.dirs.documentsPath() + "/a.jpg";
        QFile(photo).open(QIODevice::WriteOnly);
        LogCapture log;
        const ScanJob job = q.queue->enqueuePhoto(photo);
        // Processing starts within the enqueue call, so the queue's job is already past pending
        // before the event loop has run.
        QCOMPARE(q.queue->jobs()[0].status, ScanJobStatus::processing);
        // The user acts before the photo has even been sent, so the answer comes late.
        const ScanResult mine{"Oat milk", 2, "l", std::nullopt, 10, "oat-milk", 1.0};
        // Nothing between enqueueing and this call lets the event loop run, so the choice is
        // certain to come before the answer.
        const ScanJob changed = confirmFirst ? q.queue->confirm(job.id, mine) : q.queue->discard(job.id);
        // Logged as the answer is handed to the queue, which deals with it at once.
        QVERIFY(waitUntil([&] { return log.contains("[analytics] backend_recognize_success {item_count: 3}"); }));
        // The request went out in spite of the choice, so the test really covers a late answer and
        // not a cancelled one.
        QCOMPARE(q.f.backend.requests().size(), 1);
        const QList<ScanJob> jobs = q.queue->jobs();
        // The answer lists three products. Still one job means that the two extra ones were not
        // added either.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0], changed);
        QCOMPARE(jobs[0].status, confirmFirst ? ScanJobStatus::confirmed : ScanJobStatus::discarded);
        QCOMPARE(success.count(), 0);
    }

    // For an id it does not know, the controller returns a stand-alone failed job named "_missing"
    // with a capture time of 0 instead of throwing. The queue must stay untouched: no change
    // signal and no write.
    void unknownIdsChangeNothing() {
        Queue q;
        q.start();
        QSignalSpy changed(q.queue.get(), &ScanQueueController::jobsChanged);
        const ScanJob answer = q.queue->confirm("nope", std::nullopt);
        QCOMPARE(answer.id, QStringLiteral("_missing"));
        QCOMPARE(answer.status, ScanJobStatus::failed);
        QCOMPARE(answer.capturedAt.toMSecsSinceEpoch(), 0);
        QCOMPARE(q.queue->discard("nope").id, QStringLiteral("_missing"));
        QCOMPARE(changed.count(), 0);
        // The key was absent at the start, so finding it here would mean that even an empty queue
        // had been written.
        QVERIFY(!q.f.preferences.contains("scan_queue_v1"));
    }

    // Loads four jobs that cover the cases of a restart: one interrupted while processing, which
    // is taken up again; one ready, which is left alone; one with unknown kind and status; and one
    // already failed.
    void resumesStoredJobs() {
        Queue q;
        const QDateTime at = q.f.clock.now();
        ScanJob ready = storedJob("scan_ready", ScanJobStatus::ready, at, "/x/a.jpg");
        ready.result = ScanResult{"Milk", 1, "l", std::nullopt, 7, "milk", 0.9};
        // The last two jobs are written by hand, because an unknown kind or status, or a time with
        // a fraction, cannot be expressed through ScanJob.
        const QByteArray stored =
            "[" +
            strictjson::dumpBytes(
                storedJob("scan_busy", ScanJobStatus::processing, at, q.dirs.documentsPath() + "/p.jpg").toJson()) +
            "," + strictjson::dumpBytes(ready.toJson()) +
            R"(,{"id":"scan_odd","kind":"hologram","capturedAt":1700000000000.9,"status":"weird","barcode":"42"})"
            R"(,{"id":"scan_gone","kind":"barcode","capturedAt":1,"status":"failed"}])";
        q.f.preferences.put("scan_queue_v1", QString::fromUtf8(stored));
        q.start();
        QVERIFY(waitUntil([&] { return q.settled(); }));
        const QList<ScanJob> jobs = q.queue->jobs();
        QCOMPARE(jobs.size(), 4);
        QCOMPARE(jobs[0].status, ScanJobStatus::failed); // its photo file is gone
        QCOMPARE(jobs[1], ready);                        // left as it was
        QCOMPARE(jobs[2].kind, ScanJobKind::photo);      // unknown kind reads as photo...
        QCOMPARE(jobs[2].status, ScanJobStatus::failed); // ...pending, processed again: a photo job without path
        // The stored time was 1700000000000.9. The fraction is cut off; rounding would have given
        // 1700000000001.
        QCOMPARE(jobs[2].capturedAt.toMSecsSinceEpoch(), 1700000000000);
        QCOMPARE(jobs[3].status, ScanJobStatus::failed);
        QVERIFY(q.f.backend.requests().isEmpty()); // nothing left to send
    }

    // errorStart is the beginning of the reason expected in the log. The rows fail at different
    // depths: the text is no JSON, the JSON is no array, or an entry of the array lacks a required
    // key.
    void unreadableStoredQueue_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("not json") << "[{"
                                  << "JSON error at \"$\"";
        QTest::newRow("object") << "{}"
                                << "JSON error at \"$\": expected an array";
        // A single bad job makes the whole load fail, so the queue starts empty rather than with
        // the jobs that could be read.
        QTest::newRow("job without id") << R"([{"capturedAt":1}])"
                                        << "JSON error at \"id\": required key is missing";
    }
    // An unreadable queue must not block the app: the controller starts empty, logs the reason
    // once and leaves the stored text alone until a job changes.
    void unreadableStoredQueue() {
        QFETCH(QString, stored);
        QFETCH(QString, errorStart);
        Queue q;
        q.f.preferences.put("scan_queue_v1", stored);
        LogCapture log;
        q.start();
        // A failed load still counts as loaded. It has finished by the time start() returns, so no
        // wait is needed.
        QVERIFY(q.queue->isLoaded());
        QVERIFY(q.queue->jobs().isEmpty());
        const QStringList lines = log.startingWith("ScanQueueController:");
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("ScanQueueController: hydrate failed (" + errorStart), qPrintable(lines[0]));
        QVERIFY(lines[0].endsWith(')'));
        QCOMPARE(q.stored(), stored); // untouched until the next change
        // This first change replaces the unreadable text with the new queue, which the last
        // comparison confirms.
        q.queue->enqueueBarcode("1");
        QVERIFY(waitUntil([&] { return q.settled(); }));
        QCOMPARE(q.stored().toUtf8(), storedForm(q.queue->jobs()));
    }

    // When the store refuses a write, the queue in memory goes on working: the job is processed
    // and kept, and the failure appears only in the log.
    void persistFailureIsLogged() {
        Queue q;
        q.start();
        // Set after start(), so that only the writes caused by the new job are refused.
        q.f.preferences.setFailWrites(true);
        LogCapture log;
        q.queue->enqueueBarcode("1");
        QVERIFY(waitUntil([&] { return q.settled(); }));
        QVERIFY(log.contains("ScanQueueController: persist failed (the store refused the write)"));
        QCOMPARE(q.queue->jobs().size(), 1);
    }

    // A user can scan before the stored queue has been read. The early job must neither be lost
    // nor overwrite the stored ones: after the load it stands behind them and is processed as
    // usual.
    void jobsQueuedBeforeTheLoadFollowTheLoadedOnes() {
        Queue q;
        ScanJob old = storedJob("scan_old", ScanJobStatus::ready, q.f.clock.now(), "/x.jpg");
        old.result = ScanResult{"Milk", 1, "l", std::nullopt, 7, "milk", 0.9};
        q.f.preferences.put("scan_queue_v1", QString::fromUtf8(storedForm({old})));
        // Holding the reads keeps the load open across start(), which gives the test a moment in
        // which to enqueue.
        q.f.preferences.holdReads();
        q.start();
        QVERIFY(!q.queue->isLoaded());
        const ScanJob early = q.queue->enqueueBarcode("4006381333931");
        q.f.preferences.releaseReads();
        // The size is checked first, because before the two lists are joined there is no second
        // job to look at.
        QVERIFY(waitUntil([&] {
            const auto jobs = q.queue->jobs();
            return jobs.size() == 2 && jobs[1].status == ScanJobStatus::ready;
        }));
        QCOMPARE(q.queue->jobs()[0].id, QStringLiteral("scan_old"));
        QCOMPARE(q.queue->jobs()[1].id, early.id);
        // Both jobs must be in the stored text, which shows that the early job did not replace the
        // older queue there.
        QVERIFY(waitUntil([&] { return q.stored().toUtf8() == storedForm(q.queue->jobs()); }));
    }

    // Of 55 finished jobs the newest 50 stay, so scan_0 to scan_4 go. A photo is deleted with its
    // job only if it lies in the documents folder and no remaining job refers to it; among the
    // five pruned jobs there is an example of each exception.
    void finishedJobsBeyondFiftyArePrunedWithTheirPhotos() {
        Queue q;
        const QString docs = q.dirs.documentsPath();
        const QDateTime at = q.f.clock.now();
        QList<ScanJob> stored;
        QStringList paths;
        for (int i = 0; i < 55; ++i) {
            const QString path = docs + QStringLiteral("/scan_%1.jpg").arg(i);
            QFile(path).open(QIODevice::WriteOnly);
            paths.append(path);
            // Confirmed and discarded jobs alternate, so both kinds of finished job are counted
            // towards the same fifty.
            stored.append(storedJob(QStringLiteral("scan_%1").arg(i),
                                    i % 2 ? ScanJobStatus::confirmed : ScanJobStatus::discarded, at, path));
        }
        // These two changes go by index and must come before the insertion below, which shifts
        // every job by one place.
        stored[3].imagePath = paths[40]; // pruned, but its photo is still used by scan_40
        const QString outside = q.dirs.root() + "/elsewhere.jpg";
        QFile(outside).open(QIODevice::WriteOnly);
        stored[2].imagePath = outside; // pruned; not in the documents folder, not ours to delete
        // This job shares the photo of scan_0. The job scan_0 is pruned, but its file has to
        // survive for the failed one.
        stored.insert(0, storedJob("scan_failed", ScanJobStatus::failed, at, paths[0])); // failed jobs stay
        q.f.preferences.put("scan_queue_v1", QString::fromUtf8(storedForm(stored)));
        q.start();
        const QList<ScanJob> jobs = q.queue->jobs();
        // Fifty finished jobs plus the failed one, which does not count towards the fifty.
        QCOMPARE(jobs.size(), 51);
        QCOMPARE(jobs[0].id, QStringLiteral("scan_failed"));
        QCOMPARE(jobs[1].id, QStringLiteral("scan_5")); // the five oldest finished jobs went
        QCOMPARE(jobs.last().id, QStringLiteral("scan_54"));
        // The photos may be deleted a little after the jobs are gone, so the test waits for these
        // two before checking which files stayed.
        QVERIFY(waitUntil([&] { return !QFile::exists(paths[1]) && !QFile::exists(paths[4]); }));
        QVERIFY(QFile::exists(paths[0]));  // the failed job's photo
        QVERIFY(QFile::exists(paths[40])); // still referred to
        QVERIFY(QFile::exists(outside));
        QCOMPARE(q.stored().toUtf8(), storedForm(jobs));
    }

    // However many products an answer lists, or a stored queue holds, the queue
    // stays one a person can review: the rest is dropped with a log line.
    void answersAndStoredQueuesAreBounded_data() {
        // Two bounds act here: 50 jobs for one photo and 500 for the whole queue. Each row goes
        // past one of them and names the log line expected for it.
        QTest::addColumn<int>("storedJobs");
        QTest::addColumn<int>("storedPhotos"); // the stored jobs share these photos in turn
        QTest::addColumn<int>("answerItems");  // of a photo captured after the load; 0: none
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<QString>("line");
        // No first id is given, because the job gets its id only when it is enqueued.
        QTest::newRow("one photo's answer of 120 products")
            << 0 << 0 << 120 << 50 << ""
            << "[scan] a photo's answer held 120 products; the first 50 are kept";
        // 40 products are within the bound for one photo, so only the queue's bound acts: 480 + 40
        // = 520, which is 20 too many. The new products give way, and the stored jobs stay from
        // stored_0 on.
        QTest::newRow("an answer that would overfill the queue")
            << 480 << 480 << 40 << 500 << "stored_0"
            << "[scan] the queue holds 500 jobs at most; 20 more products of a photo dropped";
        // All jobs share one photo, so the bound for a photo acts and the first 50 are kept: 2000
        // - 50 = 1950 dropped.
        QTest::newRow("a stored queue of one photo's 2000 products")
            << 2000 << 1 << 0 << 50 << "stored_0"
            << "[scan] the stored queue was over its bounds; 1950 jobs dropped";
        // With one job per photo only the bound of 500 acts. Here the jobs at the front go,
        // stored_0 to stored_199, so the queue begins with stored_200.
        QTest::newRow("a stored queue of 700 photos, the oldest go")
            << 700 << 700 << 0 << 500 << "stored_200"
            << "[scan] the stored queue was over its bounds; 200 jobs dropped";
    }
    // Fills the stored queue, loads it, and then enqueues one more photo if the row has an answer
    // for it. In each case exactly one "[scan]" line is expected, and the stored text must match
    // the bounded queue.
    void answersAndStoredQueuesAreBounded() {
        QFETCH(int, storedJobs);
        QFETCH(int, storedPhotos);
        QFETCH(int, answerItems);
        QFETCH(int, jobs);
        QFETCH(QString, firstId);
        QFETCH(QString, line);
        Queue q;
        const QString docs = q.dirs.documentsPath();
        QList<ScanJob> stored;
        for (int i = 0; i < storedJobs; ++i) {
            // The remainder spreads the jobs over the photos in turn: with 1 photo every job gets
            // scan_0.jpg. Rows with 0 photos have 0 jobs, so the loop never divides by zero.
            ScanJob job = storedJob(QStringLiteral("stored_%1").arg(i), ScanJobStatus::ready, q.f.clock.now(),
                                    docs + QStringLiteral("/scan_%1.jpg").arg(i % storedPhotos));
            job.result = ScanResult{"Milk", 1, "l", std::nullopt, 7, "milk", 0.9};
            stored.append(job);
        }
        // For an empty list the key stays absent, so the row starts like a first run.
        if (!stored.isEmpty())
            q.f.preferences.put("scan_queue_v1", QString::fromUtf8(storedForm(stored)));
        QByteArray answer = R"({"items":[)";
        for (int i = 0; i < answerItems; ++i)
            answer += (i ? "," : "") + QStringLiteral(R"({"name":"Item %1","count":1,"unit":"pcs","daysFresh":3,)"
                                                      R"("slug":"item-%1","confidence":0.5})")
                                           .arg(i)
                                           .toUtf8();
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, answer + "]}"));
        LogCapture log;
        q.start();
        QVERIFY(waitUntil([&] { return q.queue->isLoaded(); }));
        if (answerItems > 0) {
            QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
            const QString photo = docs + "/scan_new.jpg";
            QFile(photo).open(QIODevice::WriteOnly);
            q.queue->enqueuePhoto(photo);
            // The wait runs the event loop in which the answer arrives. The signal cannot come
            // earlier, as enqueuePhoto() returns before the request is answered.
            QVERIFY(success.wait(10000));
        }
        QCOMPARE(q.queue->jobs().size(), jobs);
        // The list model must follow the same bound, or a view would show rows without a job.
        QCOMPARE(q.queue->jobModel()->rowCount(), jobs);
        if (!firstId.isEmpty())
            QCOMPARE(q.queue->jobs().first().id, firstId);
        QCOMPARE(log.startingWith("[scan]"), QStringList{line});
        // This holds for the rows without a new photo too: a stored queue that was cut on loading
        // is written back in its shorter form.
        QVERIFY(waitUntil([&] { return q.stored().toUtf8() == storedForm(q.queue->jobs()); }));
    }

    // A product's texts enter the queue without control and direction
    // characters (which would garble the name and its row) and cut to their
    // bound (a pair of surrogates kept whole or left out), so that even a full
    // queue of the texts costliest to store stays far inside the preferences
    // file's bound.
    void answerTextsAreCutToTheirBound_data() {
        // Each row gives a text as the backend sends it, the text to be kept, and whether the cut
        // is logged. Removing characters is not logged; only shortening to the bound is.
        QTest::addColumn<QString>("text"); // the name, unit and slug the answer gives
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("cut"); // a log line says so
        // The bound counts UTF-16 units, as QString does, so an emoji outside the basic plane
        // takes two of them.
        const int bound = ScanQueueController::maxTextLength;
        const QString emoji = QStringLiteral("\U0001F959");
        QTest::newRow("a plain name") << "Oat milk"
                                      << "Oat milk" << false;
        // Exactly at the bound nothing is cut and nothing logged; this guards against being off by
        // one.
        QTest::newRow("at the bound") << QString(bound, u'a') << QString(bound, u'a') << false;
        QTest::newRow("quote marks") << QString(40'000, u'"') << QString(bound, u'"') << true;
        // The 10,000 control characters alone exceed the bound. The name survives only if they are
        // removed before the text is cut.
        QTest::newRow("control characters")
            << QString(10'000, QChar(1)) + "Oat milk" << QStringLiteral("Oat milk") << false;
        // The direction marks, the escape character and the NUL vanish, while the "[0m" after the
        // escape is ordinary text and stays. The line break becomes one space, and so does the
        // U+0085 with the tab after it. The result is "klim taO[0m 2% fat".
        QTest::newRow("control and direction characters, a line break")
            << utf16(u"\u202Ekli\u202Cm taO\x1b[0m\r\n2\x00%\x85\t\u2066fat\u2069")
            << QStringLiteral("klim taO[0m 2% fat") << false;
        // Only what is left after the removal is measured: bound + 1 letters, one too many, so
        // this row is cut and logged.
        QTest::newRow("control characters past the bound")
            << QString(bound, QChar(0x7f)) + QString(bound + 1, u'a') << QString(bound, u'a') << true;
        // Right-to-left letters, the joiner inside an emoji and the variation selector after one
        // must pass unchanged. Removing every invisible character would break these texts.
        QTest::newRow("other scripts, joined emoji")
            << QStringLiteral("\u05D7\u05DC\u05D1 \u062D\u0644\u064A\u0628 \U0001F469\u200D\U0001F373 \u2615\uFE0F")
            << QStringLiteral("\u05D7\u05DC\u05D1 \u062D\u0644\u064A\u0628 \U0001F469\u200D\U0001F373 \u2615\uFE0F")
            << false;
        // One unit is free after the letters, but the emoji needs two. It is left out whole, so
        // the result is one unit shorter than the bound.
        QTest::newRow("a pair of surrogates across the bound")
            << QString(bound - 1, u'a') + emoji.repeated(10) << QString(bound - 1, u'a') << true;
        // 1000 emoji are 2000 units. The cut keeps bound / 2 of them, none split.
        QTest::newRow("pairs of surrogates up to the bound")
            << emoji.repeated(1000) << emoji.repeated(bound / 2) << true;
    }
    // Puts the same text into name, unit and slug, so one answer shows that all three are treated
    // alike.
    void answerTextsAreCutToTheirBound() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(bool, cut);
        Queue q;
        strictjson::Json item = strictjson::Json::object();
        for (const char* key : {"name", "unit", "slug"})
            item[key] = strictjson::toStd(text);
        item["count"] = 1;
        item["daysFresh"] = 3;
        item["confidence"] = 0.5;
        strictjson::Json answer = strictjson::Json::object();
        answer["items"] = strictjson::Json::array({item});
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, strictjson::dumpBytes(answer)));
        q.start();
        QSignalSpy success(q.queue.get(), &ScanQueueController::scanSucceeded);
        LogCapture log;
        const QString photo = q.dirs.documentsPath() + "/scan_1.jpg";
        QFile(photo).open(QIODevice::WriteOnly);
        q.queue->enqueuePhoto(photo);
        QVERIFY(success.wait(10000));
        const ScanResult result = *q.queue->jobs().at(0).result;
        QCOMPARE(result.name, kept);
        QCOMPARE(result.unit, kept);
        QCOMPARE(result.slug, kept);
        // Three texts were cut, but the answer gives only one line.
        QCOMPARE(log.startingWith("[scan]"),
                 !cut ? QStringList()
                      : QStringList{QStringLiteral("[scan] an answer's product texts were cut to %1 characters")
                                        .arg(ScanQueueController::maxTextLength)});
        // The job as the preferences file holds it (JSON in one of its texts):
        // a queue full of such jobs stays under a quarter of what it may hold.
        QVERIFY(waitUntil([&] { return q.stored().toUtf8() == storedForm(q.queue->jobs()); }));
        // Dumping the stored text once more as a JSON string adds the second layer of escaping it
        // gets in the preferences file, so this is its size there and not its length in memory.
        const qint64 stored = qint64(strictjson::dumpBytes(strictjson::toStd(q.stored())).size());
        // The queue holds one job, so its size times maxJobs estimates a full queue of such jobs.
        QVERIFY2(stored * ScanQueueController::maxJobs < FileLimits::preferences / 4,
                 qPrintable(QString::number(stored)));
    }

    // Two photos whose answers keep within their bound but name each of their
    // 50 products with 40,000 quote marks (4 bytes each, stored as JSON inside
    // the preferences' JSON): the next start still reads the file they leave,
    // the profile and the device id beside the queue, and the whole queue.
    void hostileAnswersLeaveAFileTheNextStartReads() {
        // Runs the queue against a real preferences file instead of the fixture's store, then
        // opens that file again as the next start would. In the file one quote mark of a name
        // takes four bytes, three backslashes and the mark, as it is escaped once for the queue
        // and once for the file.
        Queue q;
        strictjson::Json items = strictjson::Json::array();
        for (int i = 0; i < ScanQueueController::maxJobsPerPhoto; ++i) {
            strictjson::Json item = strictjson::Json::object();
            item["name"] = std::string(40'000, '"');
            item["count"] = 1;
            item["unit"] = "pcs";
            item["daysFresh"] = 3;
            item["slug"] = "item-" + std::to_string(i);
            item["confidence"] = 0.5;
            items.push_back(std::move(item));
        }
        strictjson::Json answer = strictjson::Json::object();
        answer["items"] = std::move(items);
        const QByteArray body = strictjson::dumpBytes(answer);
        // A larger body could be refused for its size, and then the long names would never reach
        // the queue. This makes sure the test covers what it is meant to.
        QVERIFY(body.size() <= AnswerLimits().recognize);
        q.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, body));
        const QString path = q.dirs.documentsPath() + "/preferences.json";
        const QString profile = QStringLiteral(R"({"name":"Ada","onboardingComplete":true})");
        // Held by a pointer so that it can be closed before a second store opens the same path.
        auto store = std::make_unique<FilePreferencesStore>(path);
        QVERIFY(QCoro::waitFor(store->setString("user_profile_v1", profile)));
        QVERIFY(QCoro::waitFor(store->setString(DeviceId::preferencesKey, ServiceFixture::knownDeviceId)));
        QList<ScanJob> jobs;
        {
            // The controller uses the store by reference, so it lives in an inner scope that ends
            // before the store is released.
            ScanQueueController queue(q.service, *store, q.f.clock, q.dirs);
            QSignalSpy success(&queue, &ScanQueueController::scanSucceeded);
            for (const char* name : {"/scan_1.jpg", "/scan_2.jpg"}) {
                QFile(q.dirs.documentsPath() + name).open(QIODevice::WriteOnly);
                queue.enqueuePhoto(q.dirs.documentsPath() + name);
            }
            QVERIFY(waitUntil([&] { return success.count() == 2; }, 60'000));
            // Copied while the controller still exists, to be compared with the file afterwards.
            jobs = queue.jobs();
        }
        // Each photo has its own allowance of 50, so both answers are kept in full number.
        QCOMPARE(jobs.size(), 2 * ScanQueueController::maxJobsPerPhoto);
        // Read after the writes, on the same worker: they are done.
        (void)QCoro::waitFor(store->getString("user_profile_v1"));
        store.reset();
        FilePreferencesStore next(path);
        QCOMPARE(QCoro::waitFor(next.getString("user_profile_v1")), std::optional<QString>(profile));
        QCOMPARE(QCoro::waitFor(next.getString(DeviceId::preferencesKey)),
                 std::optional<QString>(ServiceFixture::knownDeviceId));
        const std::optional<QString> queue = QCoro::waitFor(next.getString("scan_queue_v1"));
        QVERIFY(queue.has_value());
        // The whole queue must come back byte for byte, not merely something that parses.
        QCOMPARE(queue->toUtf8(), storedForm(jobs));
        // A file the new store could not read would have been moved to this name.
        QVERIFY(!QFile::exists(path + ".unreadable"));
    }

    // The clock stands at 00:30, so the job an hour older belongs to the previous day, at 23:30.
    // Counting the last 24 hours instead of the calendar day would wrongly include it.
    void todayCountsOnlyTodaysReadyAndConfirmedJobs() {
        Queue q;
        q.f.clock.set(QDateTime(QDate(2024, 3, 10), QTime(0, 30)));
        const QDateTime today = q.f.clock.now();
        const QDateTime yesterday = today.addSecs(-3600);
        q.f.preferences.put(
            "scan_queue_v1",
            QString::fromUtf8(storedForm(
                {storedJob("a", ScanJobStatus::ready, yesterday), storedJob("b", ScanJobStatus::ready, today),
                 storedJob("c", ScanJobStatus::confirmed, today), storedJob("d", ScanJobStatus::discarded, today),
                 storedJob("e", ScanJobStatus::failed, today)})));
        q.start();
        // Jobs b and c: today's ready and confirmed ones. Job a is of yesterday, d was discarded
        // and e failed.
        QCOMPARE(q.queue->completedToday(), 2);
        // The day does not matter for this count, so the ready jobs a and b both belong to it.
        QCOMPARE(q.queue->readyCount(), 2);
        // Jobs a, b and e: whatever the user has neither confirmed nor discarded, on any day.
        QCOMPARE(q.queue->inFlightCount(), 3);
    }
};

// A QCoreApplication is enough here: the queue, its model and the fake backend need an event loop
// but no window.
QTEST_GUILESS_MAIN(TstScanQueue)
#include "tst_scanqueue.moc"
