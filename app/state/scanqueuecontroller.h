#pragma once
// The scan queue: every capture (a photo or a barcode) becomes a job that is
// processed at once in the background, through the backend's recognition or
// barcode lookup, into jobs ready for review. The queue is stored under
// `scan_queue_v1` after every change; unfinished jobs resume at the next start.
//
// Every change replaces the list, so lists handed out earlier never change. An
// answer is applied only while its job is still processing: a job discarded or
// confirmed meanwhile keeps its status.
//
// Storage stays bounded, far inside what the preferences file may hold. A
// product's texts from an answer are kept without control and direction
// characters (TextBounds::kept) and cut to 120 characters each (a log line
// says so), one photo yields at most 50 jobs (the further products of its
// answer are dropped with a log line), and an answer adds jobs only while the
// queue holds fewer than 500. At start, confirmed and discarded jobs
// beyond the newest 50 of them are dropped, then jobs of one photo beyond its
// first 50, then the oldest jobs beyond 500 (a log line says how many),
// together with photo files (in the documents folder) that no remaining job
// refers to. Jobs queued before the stored queue
// has loaded are kept and follow the loaded ones; nothing is stored until the
// load has finished, so the stored queue is never overwritten by a partial one.

#include "data/scanjob.h"
#include "platform/savefailure.h"
#include "utils/recordlistmodel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>

class AppDirectories;
class BackendService;
class Clock;
class PreferencesStore;

using ScanJobModel = RecordListModel<ScanJob>;

class ScanQueueController : public QObject {
    Q_OBJECT
    // Every job in queue order, row by row.
    Q_PROPERTY(GadgetListModel* jobs READ jobModel CONSTANT)
    Q_PROPERTY(int readyCount READ readyCount NOTIFY jobsChanged)
    Q_PROPERTY(int inFlightCount READ inFlightCount NOTIFY jobsChanged)
    Q_PROPERTY(int completedToday READ completedToday NOTIFY jobsChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    static constexpr const char* preferencesKey = "scan_queue_v1";
    static constexpr int keptFinishedJobs = 50;
    static constexpr int maxJobsPerPhoto = 50;
    static constexpr int maxJobs = 500;
    // Of a product's name, unit and slug from an answer. Stored as JSON inside
    // the preferences' JSON, a character kept may take up to 4 bytes (a quote
    // mark): 500 jobs of such texts keep the queue under 2 MiB, a quarter of
    // the file's bound.
    static constexpr int maxTextLength = 120;

    // Starts loading the stored queue without waiting for it.
    ScanQueueController(BackendService& backend, PreferencesStore& preferences, const Clock& clock,
                        const AppDirectories& directories, QObject* parent = nullptr);
    ~ScanQueueController() override;

    // Adds a pending job and starts processing it; answers the new job.
    ScanJob enqueuePhoto(const QString& path);
    ScanJob enqueueBarcode(const QString& code);
    // Status confirmed, with `result` when given; the placeholder job for an unknown id.
    ScanJob confirm(const QString& id, std::optional<ScanResult> result = std::nullopt);
    // Status discarded; the placeholder job for an unknown id.
    ScanJob discard(const QString& id);
    Q_INVOKABLE void discardJob(const QString& id) { discard(id); }

    [[nodiscard]] QList<ScanJob> jobs() const { return m_jobs; }
    [[nodiscard]] ScanJobModel* jobModel() const { return m_model; }
    [[nodiscard]] QList<ScanJob> readyJobs() const;
    // Not yet dealt with: pending, processing, ready or failed.
    [[nodiscard]] QList<ScanJob> inFlight() const;
    [[nodiscard]] int readyCount() const;
    [[nodiscard]] int inFlightCount() const { return int(inFlight().size()); }
    // Jobs captured today (local date) that are ready or confirmed.
    [[nodiscard]] int completedToday() const;
    // Whether the stored queue has been read (or found missing or unreadable).
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

signals:
    // The queue changed (also by the load).
    void jobsChanged();
    void loadedChanged();
    // After each successful recognition or lookup, with completedToday().
    void scanSucceeded(int completedToday);
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    ScanJob enqueue(ScanJobKind kind, const QString& pathOrCode);
    ScanJob changeJob(const QString& id, ScanJobStatus status, std::optional<ScanResult> result = std::nullopt);
    [[nodiscard]] const ScanJob* find(const QString& id) const;
    [[nodiscard]] QString newId();
    void replaceJobs(QList<ScanJob> jobs);
    void persist();
    QCoro::Task<> write(QByteArray text);
    QCoro::Task<> load();
    QCoro::Task<> process(QString id);
    void applyAnswer(const QString& id, QList<ScanResult> answer, ScanJobKind kind);
    QList<ScanJob> pruned(QList<ScanJob> loaded);
    void removeUnusedPhotos(QSet<QString> candidates, const QList<ScanJob>& kept) const;

    BackendService& m_backend;
    PreferencesStore& m_preferences;
    const Clock& m_clock;
    const AppDirectories& m_directories;
    QList<ScanJob> m_jobs;
    ScanJobModel* m_model;
    bool m_loaded = false;
    bool m_changedBeforeLoad = false;
    QRandomGenerator m_random;
};
