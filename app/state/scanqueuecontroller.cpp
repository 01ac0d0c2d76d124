/*
 * Keeps the scan queue in memory, runs its jobs through the backend and stores the whole queue as
 * one JSON text. enqueue appends a job and starts process, which waits for the backend and gives
 * the products to applyAnswer; confirm and discard only set a status. These changes go through
 * replaceJobs, which updates the model, signals and calls persist, while load merges the stored
 * queue in by itself. The queue can change during any wait, so code that resumes looks its job up
 * again by id.
 */
#include "scanqueuecontroller.h"

#include "state/backgroundwrite.h"

#include "platform/appdirectories.h"
#include "platform/clock.h"
#include "platform/preferencesstore.h"
#include "platform/storedfiles.h"
#include "services/backendservice.h"

#include "boundedtext.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

namespace {

void log(const QString& line) { qDebug().noquote() << line; }

static_assert(ScanQueueController::maxTextLength == TextBounds::name, "a product's texts have one bound");

// A failed job is not final: it still counts as in flight, and pruning does not count it among the
// finished ones.
bool isFinal(ScanJobStatus status) { return status == ScanJobStatus::confirmed || status == ScanJobStatus::discarded; }

// The products of an answer with their texts within the queue's bound; says so
// when one was cut.
QList<ScanResult> boundedTexts(QList<ScanResult> items, qsizetype length) {
    // Gathered over the whole answer, so that it logs one line at most, however many texts were
    // cut.
    bool cutSome = false;
    for (ScanResult& item : items)
        for (QString* text : {&item.name, &item.unit, &item.slug})
            if (TextBounds::keepInPlace(*text, length))
                cutSome = true;
    if (cutSome)
        log(QStringLiteral("[scan] an answer's product texts were cut to %1 characters").arg(length));
    return items;
}

bool isInside(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // The slash at the end keeps a sibling folder out: "/docs" must not match "/docs2/a.jpg". The
    // comparison is on text alone and resolves no links.
    const QString root = QDir(folder).absolutePath() + u'/';
    return file.startsWith(root);
}

} // namespace

ScanQueueController::ScanQueueController(BackendService& backend, PreferencesStore& preferences, const Clock& clock,
                                         const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_backend(backend), m_preferences(preferences), m_clock(clock), m_directories(directories),
      m_model(new ScanJobModel([](const ScanJob& job) { return job.id; }, this)),
      m_random(QRandomGenerator::securelySeeded()) {
    // Comes last because load starts running at once, up to its first wait, and works with the
    // members set up above.
    load();
}

ScanQueueController::~ScanQueueController() = default;

QString ScanQueueController::newId() {
    // Ids made in the same millisecond share the first number and are told apart by the random
    // part, 0 to 1048575.
    return QStringLiteral("scan_%1_%2").arg(m_clock.nowMillis() * 1000).arg(m_random.bounded(1048576));
}

// The pointer leads into m_jobs and holds only until the list is next replaced. Copy the job
// before changing the queue or waiting.
const ScanJob* ScanQueueController::find(const QString& id) const {
    for (const ScanJob& job : m_jobs)
        if (job.id == id)
            return &job;
    return nullptr;
}

QList<ScanJob> ScanQueueController::readyJobs() const {
    QList<ScanJob> out;
    for (const ScanJob& job : m_jobs)
        if (job.status == ScanJobStatus::ready)
            out.append(job);
    return out;
}

QList<ScanJob> ScanQueueController::inFlight() const {
    QList<ScanJob> out;
    for (const ScanJob& job : m_jobs)
        if (!isFinal(job.status))
            out.append(job);
    return out;
}

int ScanQueueController::readyCount() const { return int(readyJobs().size()); }

int ScanQueueController::completedToday() const {
    const QDate today = m_clock.now().toLocalTime().date();
    int count = 0;
    for (const ScanJob& job : m_jobs)
        if ((job.status == ScanJobStatus::ready || job.status == ScanJobStatus::confirmed) &&
            job.capturedAt.toLocalTime().date() == today)
            ++count;
    return count;
}

void ScanQueueController::replaceJobs(QList<ScanJob> jobs) {
    m_jobs = std::move(jobs);
    // The list and the model are both up to date before the signal, so a slot that reads either
    // sees the new queue.
    m_model->sync(m_jobs);
    emit jobsChanged();
    persist();
}

ScanJob ScanQueueController::changeJob(const QString& id, ScanJobStatus status, std::optional<ScanResult> result) {
    const ScanJob* job = find(id);
    if (!job)
        return ScanJob::placeholder();
    // Without a new result the job keeps the one it had, so confirming a ready job does not lose
    // its product.
    const ScanJob changed = job->copyWith(status, std::move(result));
    QList<ScanJob> jobs = m_jobs;
    // The difference of the two pointers is the job's index. constData matters here: m_jobs now
    // shares its storage with the copy, and a non-const access would detach it and move the
    // elements away from where job points.
    jobs[job - m_jobs.constData()] = changed;
    replaceJobs(std::move(jobs));
    return changed;
}

ScanJob ScanQueueController::enqueue(ScanJobKind kind, const QString& pathOrCode) {
    ScanJob job;
    job.id = newId();
    job.kind = kind;
    job.capturedAt = m_clock.now().toLocalTime();
    job.status = ScanJobStatus::pending;
    if (kind == ScanJobKind::photo)
        job.imagePath = pathOrCode;
    else
        job.barcode = pathOrCode;
    QList<ScanJob> jobs = m_jobs;
    jobs.append(job);
    replaceJobs(std::move(jobs));
    // Runs up to the backend call before returning, so the queue already shows the job as
    // processing while the copy returned below still says pending. The job must be in m_jobs by
    // now, or process would not find it.
    process(job.id);
    return job;
}

ScanJob ScanQueueController::enqueuePhoto(const QString& path) { return enqueue(ScanJobKind::photo, path); }

ScanJob ScanQueueController::enqueueBarcode(const QString& code) { return enqueue(ScanJobKind::barcode, code); }

ScanJob ScanQueueController::confirm(const QString& id, std::optional<ScanResult> result) {
    return changeJob(id, ScanJobStatus::confirmed, std::move(result));
}

ScanJob ScanQueueController::discard(const QString& id) { return changeJob(id, ScanJobStatus::discarded); }

// The id is taken by value because the coroutine goes on after its caller, and the caller's
// string, are gone.
QCoro::Task<> ScanQueueController::process(QString id) {
    QPointer<ScanQueueController> self(this);
    changeJob(id, ScanJobStatus::processing);
    const ScanJob* found = find(id);
    if (!found)
        co_return;
    // A copy, since any change to the queue during the wait would leave the found pointer
    // dangling.
    const ScanJob job = *found;
    try {
        QList<ScanResult> items;
        if (job.kind == ScanJobKind::photo && job.imagePath)
            items = co_await m_backend.recognizePantryItems(*job.imagePath);
        else if (job.kind == ScanJobKind::barcode && job.barcode)
            items = co_await m_backend.lookupBarcode(*job.barcode);
        else {
            // A stored job may lack the path or code its kind needs. There is nothing to send
            // then, so it fails without a request.
            changeJob(id, ScanJobStatus::failed);
            co_return;
        }
        if (!self)
            co_return;
        applyAnswer(id, std::move(items), job.kind);
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        // The same test as in applyAnswer: a job discarded or confirmed during the request must
        // not be turned into a failed one by a late error.
        const ScanJob* now = find(id);
        if (!now || now->status != ScanJobStatus::processing)
            co_return;
        qDebug().noquote() << QStringLiteral("[scan] processing error: ") + QString::fromUtf8(e.what());
        changeJob(id, ScanJobStatus::failed);
    }
}

void ScanQueueController::applyAnswer(const QString& id, QList<ScanResult> answer, ScanJobKind kind) {
    const ScanJob* now = find(id);
    if (!now || now->status != ScanJobStatus::processing)
        return; // discarded or confirmed while the request was pending
    // A barcode's job takes the first product only.
    if (kind != ScanJobKind::photo && answer.size() > 1)
        answer.resize(1);
    const QList<ScanResult> items = boundedTexts(std::move(answer), maxTextLength);
    // An answer without products counts as a failure, and scanSucceeded is not emitted for it.
    if (items.isEmpty()) {
        changeJob(id, ScanJobStatus::failed);
        return;
    }
    // The first product goes to the job that was queued; only the further ones need jobs of their
    // own.
    const ScanJob ready = changeJob(id, ScanJobStatus::ready, items.first());
    if (kind == ScanJobKind::photo && items.size() > 1) {
        // One job per product, within reason: an answer of thousands would make
        // a queue (and a stored text) no one can review.
        qsizetype count = std::min<qsizetype>(items.size(), maxJobsPerPhoto);
        if (count < items.size())
            log(QStringLiteral("[scan] a photo's answer held %1 products; the first %2 are kept")
                    .arg(items.size())
                    .arg(count));
        // The original job is already in m_jobs, so only count - 1 places are needed. With 480
        // jobs and a count of 50, room is 20, 29 products are dropped and count becomes 21, which
        // adds 20 jobs and ends at 500. enqueue itself has no limit, so the queue may be over the
        // bound; room is then 0 and nothing is added.
        const qsizetype room = std::max<qsizetype>(0, maxJobs - m_jobs.size());
        if (count - 1 > room) {
            log(QStringLiteral("[scan] the queue holds %1 jobs at most; %2 more products of a photo dropped")
                    .arg(maxJobs)
                    .arg(count - 1 - room));
            count = room + 1;
        }
        QList<ScanJob> jobs = m_jobs;
        for (qsizetype i = 1; i < count; ++i) {
            // The extra jobs start as ready and never pass through process. They share the photo's
            // path, so its file is in use as long as one of them remains.
            ScanJob extra;
            extra.id = newId();
            extra.kind = ScanJobKind::photo;
            extra.capturedAt = ready.capturedAt;
            extra.status = ScanJobStatus::ready;
            extra.imagePath = ready.imagePath;
            extra.result = items[i];
            jobs.append(extra);
        }
        // All extra jobs go in with one replacement, which means one signal and one write instead
        // of one for each product.
        if (count > 1)
            replaceJobs(std::move(jobs));
    }
    emit scanSucceeded(completedToday());
}

void ScanQueueController::persist() {
    // Until the load ends, m_jobs holds only the new captures, and writing them would replace the
    // stored queue. The flag makes load persist the merged list instead.
    if (!m_loaded) {
        m_changedBeforeLoad = true;
        return;
    }
    Json list = Json::array();
    for (const ScanJob& job : std::as_const(m_jobs))
        list.push_back(job.toJson());
    // The text is a snapshot made now and owned by the coroutine, so later changes to the queue do
    // not alter a write under way.
    write(strictjson::dumpBytes(list));
}

QCoro::Task<> ScanQueueController::write(QByteArray text) {
    // Taken before the wait; after it the code uses only this and local values, no member of the
    // controller.
    const WriteReport report = reportTo(this);
    QString problem;
    std::optional<SaveFailure> failure;
    try {
        const WriteOutcome outcome =
            co_await m_preferences.setString(QString::fromLatin1(preferencesKey), QString::fromUtf8(text));
        // An empty failure means the write was stored. Either way the outcome is reported below,
        // so that a success can clear an earlier failure.
        failure = outcome.failure();
        if (failure)
            problem = QStringLiteral("the store refused the write");
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        // An exception brings no SaveFailure of its own, so the reason is given as unknown.
        failure = SaveFailure::Unknown;
    }
    if (!problem.isEmpty())
        qDebug().noquote() << QStringLiteral("ScanQueueController: persist failed (") + problem + u')';
    report(failure);
}

QList<ScanJob> ScanQueueController::pruned(QList<ScanJob> loaded) {
    QSet<QString> droppedPaths;
    // Only collects paths. Whether a photo may really go is settled in removeUnusedPhotos, as a
    // kept job may refer to the same file.
    const auto drop = [&droppedPaths](const ScanJob& job) {
        if (job.imagePath)
            droppedPaths.insert(*job.imagePath);
    };
    // The oldest finished jobs beyond the newest ones kept.
    int finals = 0;
    for (const ScanJob& job : loaded)
        finals += isFinal(job.status) ? 1 : 0;
    // With 53 finished jobs this is 3, and the first 3 finished ones met from the front are
    // dropped. Zero or less drops none.
    int finalsToDrop = finals - keptFinishedJobs;
    // Then the jobs of one photo beyond its first ones (a queue stored before
    // answers were bounded).
    QHash<QString, int> perPhoto;
    QList<ScanJob> kept;
    qsizetype bounded = 0;
    for (ScanJob& job : loaded) {
        if (finalsToDrop > 0 && isFinal(job.status)) {
            --finalsToDrop;
            drop(job);
            continue;
        }
        // The count starts at 0 and is raised first, so the 51st job of a photo is the first one
        // dropped. Finished jobs dropped above never get here and take none of the 50 places.
        if (job.imagePath && ++perPhoto[*job.imagePath] > maxJobsPerPhoto) {
            ++bounded;
            drop(job);
            continue;
        }
        kept.append(std::move(job));
    }
    // Then the oldest jobs beyond the queue's bound.
    if (kept.size() > maxJobs) {
        // With 510 jobs left, the 10 at the front go. Their paths must be noted before the
        // removal.
        const qsizetype over = kept.size() - maxJobs;
        for (qsizetype i = 0; i < over; ++i)
            drop(kept.at(i));
        kept.remove(0, over);
        bounded += over;
    }
    if (bounded > 0)
        log(QStringLiteral("[scan] the stored queue was over its bounds; %1 jobs dropped").arg(bounded));
    removeUnusedPhotos(std::move(droppedPaths), kept);
    return kept;
}

void ScanQueueController::removeUnusedPhotos(QSet<QString> candidates, const QList<ScanJob>& kept) const {
    // Several jobs can share one photo, so a path is given up only if no remaining job names it.
    for (const ScanJob& job : kept)
        if (job.imagePath)
            candidates.remove(*job.imagePath);
    for (const ScanJob& job : std::as_const(m_jobs)) // queued before the load
        if (job.imagePath)
            candidates.remove(*job.imagePath);
    // By folder: each is reached from the documents folder without following a
    // link, and only regular files are removed from it.
    const QString documents = m_directories.documentsPath();
    QHash<QString, QSet<QString>> byFolder;
    for (const QString& path : std::as_const(candidates))
        if (isInside(path, documents)) {
            const QFileInfo file(path);
            byFolder[file.absolutePath()].insert(file.fileName());
        }
    // The file work runs on another thread. The lambda holds copies and not this, so it does not
    // depend on the controller still being there.
    if (!byFolder.isEmpty())
        (void)QtConcurrent::run([documents, byFolder] {
            for (auto folder = byFolder.cbegin(); folder != byFolder.cend(); ++folder) {
                const QSet<QString>& names = folder.value();
                const Sweep sweep = removeOwnFiles(documents, folder.key(),
                                                   [&names](const QString& name) { return names.contains(name); });
                if (!sweep.refused.isEmpty())
                    log(QStringLiteral("[scan] photos of dropped jobs left in place: ") + sweep.refused);
            }
        });
}

QCoro::Task<> ScanQueueController::load() {
    QPointer<ScanQueueController> self(this);
    std::optional<QList<ScanJob>> loaded;
    try {
        const std::optional<QString> stored = co_await m_preferences.getString(QString::fromLatin1(preferencesKey));
        if (!self)
            co_return;
        if (stored) {
            const Json list = strictjson::parse(stored->toUtf8());
            if (!list.is_array())
                throw strictjson::JsonError("$", "expected an array of scan jobs");
            QList<ScanJob> jobs;
            for (const Json& item : list)
                jobs.append(ScanJob::fromJson(item));
            // Set only once all items have been read, so one bad item leaves the whole queue
            // unloaded instead of partly loaded.
            loaded = std::move(jobs);
        }
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        qDebug().noquote() << QStringLiteral("ScanQueueController: hydrate failed (") + QString::fromUtf8(e.what()) +
                                  u')';
    }
    // Must be set before persist is called below, which would otherwise only note the change and
    // write nothing.
    m_loaded = true;
    // Nothing stored, or nothing readable: the early captures are already in m_jobs and in the
    // model, so they only need writing.
    if (!loaded) {
        emit loadedChanged();
        if (m_changedBeforeLoad)
            persist();
        co_return;
    }
    const qsizetype before = loaded->size();
    // Runs before the merge, so that m_jobs still holds just the early captures, whose photos must
    // be spared too.
    QList<ScanJob> jobs = pruned(std::move(*loaded));
    const bool prunedSome = jobs.size() != before;
    // Filled from the stored jobs alone. The early captures were started by enqueue, and resuming
    // them here would send them to the backend twice.
    QStringList resume;
    for (const ScanJob& job : std::as_const(jobs))
        if (job.status == ScanJobStatus::pending || job.status == ScanJobStatus::processing)
            resume.append(job.id);
    jobs.append(m_jobs); // captured before the stored queue arrived
    m_jobs = std::move(jobs);
    m_model->sync(m_jobs);
    emit jobsChanged();
    emit loadedChanged();
    // An untouched queue is already stored as it is, which is why this does not go through
    // replaceJobs.
    if (prunedSome || m_changedBeforeLoad)
        persist();
    // Walks over ids and not jobs, because each process call replaces m_jobs when it marks its job
    // as processing.
    for (const QString& id : std::as_const(resume))
        process(id);
}
