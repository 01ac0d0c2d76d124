/*
 * Runs the scan tab by turning shutter photos, chosen pictures and detected codes into jobs of the
 * scan queue, and mirrors the queue's unfinished jobs into the strip. Mode changes, pauses and
 * retries go through one release-then-prepare path, where a generation number tells a waiting
 * preparation that it was overtaken. Slow work runs in coroutines that hold a guarded pointer to
 * the screen and check it after each wait before touching members. Photos are copied on a worker
 * thread, and only the stored copy's path reaches the queue.
 */
#include "screens/scan/scanscreenviewmodel.h"

#include "screens/scan/scanrules.h"

#include "platform/atomicfile.h"
#include "platform/barcodereader.h"
#include "platform/imagepicker.h"
#include "platform/privatefiles.h"
#include "platform/storedfiles.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The outcome of one copy: an empty error means path names the stored photo, otherwise path is
// empty and error says what failed.
struct Stored {
    QString path;
    QString error;
};

// Off the UI thread: the photo goes into the scans folder as "scan_<µs>.jpg",
// readable by the user alone.
Stored storePhoto(const QString& source, const QString& folder, qint64 micros, bool removeSource) {
    if (!ensurePrivateFolder(folder))
        return {{}, QStringLiteral("Cannot make the folder ") + folder};
    QString target;
    // The name is tested before use and the number rises by one per try: if scan_5000.jpg exists,
    // scan_5001.jpg is tried next.
    do // two photos in one microsecond (or a clock standing still) keep both
        target = QDir(folder).filePath(QStringLiteral("scan_%1.jpg").arg(micros++));
    while (QFile::exists(target));
    if (const QString error = copyFileAtomically(source, target, FileLimits::photo); !error.isEmpty())
        return {{}, QStringLiteral("Cannot copy the photo: ") + error};
    // Reached only after a successful copy, so a failed one leaves the source where it was.
    if (removeSource)
        QFile::remove(source); // a temporary photo that stays is harmless
    return {target, {}};
}

} // namespace

ScanScreenViewModel::ScanScreenViewModel(QObject* parent) : ViewModel(parent) {
    m_flashTimer.setSingleShot(true);
    m_flashTimer.setInterval(flashMs);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_flash = false;
        emit captureChanged();
    });
}

// The camera, started or starting, closes with the screen.
ScanScreenViewModel::~ScanScreenViewModel() { releaseCamera(); }

// When bindInput returns false the setter ends here, before scanSucceeded is connected and the
// strip is rebuilt.
void ScanScreenViewModel::setQueue(ScanQueueController* q) {
    if (!bindInput(this, m_queue, q, &ScanScreenViewModel::refreshQueue, &ScanQueueController::jobsChanged))
        return;
    if (q)
        connect(q, &ScanQueueController::scanSucceeded, this, &ScanScreenViewModel::scanSucceeded);
    refreshQueue();
    emit inputsChanged();
}

void ScanScreenViewModel::setPreviewSink(QObject* sink) {
    if (m_sink == sink)
        return;
    m_sink = sink;
    // The sink and the camera may come in either order: a running camera gets the sink here, and
    // one that starts later gets it at the end of prepareTask.
    if (m_camera)
        m_camera->setPreview(sink);
    emit inputsChanged();
}

void ScanScreenViewModel::started() {
    refreshQueue();
    prepare();
}

void ScanScreenViewModel::setModeState(bool initializing, const QString& error) {
    m_initializing = initializing;
    m_error = error;
    emit modeChanged();
}

// Emits nothing itself, so callers must see to it that modeChanged follows, since cameraReady
// depends on the camera dropped here.
void ScanScreenViewModel::releaseCamera() {
    ++m_generation; // a preparation still waiting touches nothing when it resumes
    m_starting.reset();
    if (m_camera) {
        m_camera->setPreview(nullptr);
        m_camera.reset();
    }
}

void ScanScreenViewModel::prepare() {
    // Releasing first raises the generation, and the new task then takes the raised number. With a
    // task of generation 4 waiting, a retry makes it 5, so the old task finds 4 no longer current
    // and the new one runs as 5.
    releaseCamera();
    if (m_paused)
        return;
    prepareTask(m_generation);
}

QCoro::Task<> ScanScreenViewModel::prepareTask(quint64 generation) {
    setModeState(true, {});
    if (m_mode == Mode::Barcode) { // the barcode view opens a camera of its own
        const bool present = m_cameras && m_cameras->backCamera();
        setModeState(false, present ? QString() : QString::fromLatin1(ScanRules::noCameraText));
        co_return;
    }
    QPointer<ScanScreenViewModel> self(this);
    // Left, paused, or overtaken meanwhile: that camera was closed already.
    // The task is made in a statement of its own: g++ 12 destroys a lambda's
    // captures twice when the lambda is a temporary of a co_await expression.
    QCoro::Task<CameraStart> starting = startPreviewCamera(
        m_cameras, m_starting, [self, generation] { return self && self->m_generation == generation; });
    CameraStart start = co_await std::move(starting);
    // Must come before any member is touched: the screen itself may be gone by now.
    if (start.outcome == CameraStart::Outcome::Unwanted)
        co_return;
    // The camera is in place before setModeState emits modeChanged, because cameraReady is read
    // again on that signal.
    m_camera = std::move(start.session);
    if (m_camera)
        m_camera->setPreview(m_sink);
    setModeState(false, ScanRules::cameraError(start));
}

void ScanScreenViewModel::setPaused(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    // Pausing has to emit modeChanged itself because releaseCamera does not; resuming gets it from
    // the preparation.
    if (paused) {
        releaseCamera();
        emit modeChanged();
    } else {
        prepare();
    }
}

void ScanScreenViewModel::switchMode(Mode mode) {
    if (mode == m_mode)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    releaseCamera();
    m_mode = mode;
    prepare();
}

void ScanScreenViewModel::capture() {
    // The capturing flag refuses a second press until the first photo has been taken and stored.
    if (!m_camera || !m_camera->isInitialized() || m_capturing)
        return;
    captureTask();
}

QCoro::Task<> ScanScreenViewModel::captureTask() {
    m_capturing = true;
    emit captureChanged();
    if (m_haptics)
        m_haptics->mediumImpact();
    QPointer<ScanScreenViewModel> self(this);
    QString temporary;
    QString failure;
    // A catch block cannot contain co_await, so the failure is kept as text and handled after it,
    // once the screen is known to be alive.
    try {
        temporary = co_await m_camera->takePicture();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (failure.isEmpty())
        co_await storeAndQueue(temporary, true);
    else if (m_snackBars)
        m_snackBars->show(QStringLiteral("Couldn't capture: ") + ScanRules::humanError(failure));
    // Storing the photo was another wait, so the pointer is checked again before the flag is
    // cleared.
    if (!self)
        co_return;
    m_capturing = false;
    emit captureChanged();
}

// The source is taken by value because the coroutine outlives the caller's string across its wait.
QCoro::Task<> ScanScreenViewModel::storeAndQueue(QString source, bool removeSource) {
    QPointer<ScanScreenViewModel> self(this);
    const QString folder = m_cameras ? m_cameras->scansFolder() : QString();
    // Milliseconds times 1000, so the last three digits start as 000 and leave room for storePhoto
    // to count up when photos share a millisecond.
    const qint64 micros = (m_clock ? m_clock->now() : QDateTime::currentDateTime()).toMSecsSinceEpoch() * 1000;
    QFuture<Stored> storing = QtConcurrent::run(storePhoto, source, folder, micros, removeSource);
    const Stored stored = co_await storing;
    // The photo stays in the scans folder; a screen that left queues nothing.
    if (!self)
        co_return;
    if (!stored.error.isEmpty()) {
        if (m_snackBars)
            m_snackBars->show(QStringLiteral("Couldn't capture: ") + ScanRules::humanError(stored.error));
        co_return;
    }
    if (m_queue)
        m_queue->enqueuePhoto(stored.path);
    showFlash();
}

void ScanScreenViewModel::choosePhoto() {
    if (m_cameras)
        choosePhotoTask();
}

QCoro::Task<> ScanScreenViewModel::choosePhotoTask() {
    QPointer<ScanScreenViewModel> self(this);
    std::optional<QString> picked;
    try {
        picked = co_await m_cameras->imagePicker().pickImage();
    } catch (const std::exception& e) {
        // The reader's own words are for the log; the user reads plain ones.
        qDebug().noquote() << QStringLiteral("[scan] the chosen photo cannot be read: ") + QString::fromUtf8(e.what());
        // The cast gives null for any other exception type, which then counts as an unreadable
        // photo.
        const auto* pick = dynamic_cast<const ImagePickError*>(&e);
        const bool tooLarge = pick && pick->cause() == ImagePickError::Cause::TooLarge;
        if (self)
            say(QString::fromUtf8(tooLarge ? ScanRules::tooLargePhotoText : ScanRules::unreadablePhotoText));
        co_return;
    }
    // No value means no picture was picked, so the task ends without a message.
    if (!picked)
        co_return;
    if (!self) {
        QFile::remove(*picked); // the picker's copy is this screen's
        co_return;
    }
    // The mode is read after the picker returns, so a switch made meanwhile decides how the
    // picture is used.
    if (m_mode == Mode::Barcode)
        co_await readBarcodePhoto(*picked);
    else
        co_await storeAndQueue(*picked, true);
}

QCoro::Task<> ScanScreenViewModel::readBarcodePhoto(QString picked) {
    QPointer<ScanScreenViewModel> self(this);
    QString code;
    QString failure;
    try {
        // Three outcomes follow: an exception means the photo could not be read, an empty code
        // means none was found, and other text is taken as the code.
        code = co_await BarcodeReader::readFile(picked);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Only the code is kept: the picker's copy goes, whatever it held.
    QFile::remove(picked);
    if (!failure.isEmpty())
        qDebug().noquote() << QStringLiteral("[scan] no barcode read from the chosen photo: ") + failure;
    if (!self)
        co_return;
    if (!failure.isEmpty())
        say(QString::fromUtf8(ScanRules::unreadablePhotoText));
    else if (code.isEmpty())
        say(QString::fromUtf8(ScanRules::noBarcodeText));
    else
        barcodeDetected(code);
}

void ScanScreenViewModel::say(const QString& text) {
    if (m_snackBars)
        m_snackBars->show(text);
}

// Codes from the live view and from chosen photos both come through here, so they share one
// debounce, haptic and flash.
void ScanScreenViewModel::barcodeDetected(const QString& code) {
    const qint64 now = m_clock ? m_clock->monotonicMillis() : 0;
    if (!ScanRules::acceptsBarcode(m_lastBarcodeAt, now))
        return;
    // Set only for accepted codes: a code held in view does not keep pushing the limit forward,
    // and is taken again once the interval has passed.
    m_lastBarcodeAt = now;
    if (m_haptics)
        m_haptics->lightImpact();
    if (m_queue)
        m_queue->enqueueBarcode(code);
    showFlash();
}

void ScanScreenViewModel::showFlash() {
    m_flash = true;
    emit captureChanged();
    // Starting a running timer restarts it: a second flash 100 ms after the first keeps the flash
    // on until 320 ms.
    m_flashTimer.start();
}

void ScanScreenViewModel::back() {
    if (m_haptics)
        m_haptics->selectionClick();
    if (m_tabs)
        m_tabs->switchTo(TabRouter::Today);
}

void ScanScreenViewModel::undoNewest() {
    if (!m_queue)
        return;
    // Uses the same order as the strip, so the first job here is the one in the strip's first
    // cell.
    const QList<ScanJob> jobs = ScanRules::stripOrder(m_queue->inFlight());
    if (jobs.isEmpty())
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_queue->discard(jobs.first().id);
}

void ScanScreenViewModel::openChip(const QString& jobId) {
    // Looks only at the rows shown; an id that has left the strip opens no sheet.
    for (const ScanStripCell& cell : m_strip.rows())
        if (cell.jobId == jobId) {
            if (m_haptics)
                m_haptics->selectionClick();
            // A cell that is neither ready nor busy counts as failed, which picks the "Failed …"
            // names for a scan without a result.
            emit showRemoveSheet(jobId, cell.resultName,
                                 ScanRules::sheetName(cell.resultName, cell.barcode, !cell.ready && !cell.busy));
            return;
        }
}

void ScanScreenViewModel::removeJob(const QString& jobId) {
    if (m_haptics)
        m_haptics->mediumImpact();
    if (m_queue)
        m_queue->discard(jobId);
}

void ScanScreenViewModel::openReview() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit openBatchReview();
}

QString ScanScreenViewModel::reviewLabel() const { return ScanRules::reviewLabel(readyCount()); }

void ScanScreenViewModel::refreshQueue() {
    // The chip turns to "Failed" out of the focus: a job the strip showed in
    // flight that has failed since is told (one failed before the screen
    // came, or loaded so, is only shown).
    QSet<QString> wasBusy;
    // Collected before the sync below replaces the rows. After it a failed job's cell is no longer
    // busy, so later refreshes do not tell the same failure again.
    for (const ScanStripCell& cell : m_strip.rows())
        if (cell.busy)
            wasBusy.insert(cell.jobId);
    QList<ScanStripCell> cells;
    if (m_queue) {
        for (const ScanJob& job : ScanRules::stripOrder(m_queue->inFlight())) {
            if (m_announcer && job.status == ScanJobStatus::failed && wasBusy.contains(job.id))
                m_announcer->tell(ScanRules::failedText(job));
            const ScanRules::Chip chip = ScanRules::chip(job);
            ScanStripCell cell;
            cell.jobId = job.id;
            cell.title = chip.title;
            cell.subtitle = chip.subtitle;
            cell.ready = job.status == ScanJobStatus::ready;
            cell.busy = job.status == ScanJobStatus::pending || job.status == ScanJobStatus::processing;
            cell.resultName = job.result ? job.result->name : QString();
            cell.photoPath = job.kind == ScanJobKind::photo ? job.imagePath.value_or(QString()) : QString();
            cell.barcode = job.kind == ScanJobKind::barcode;
            cells.append(cell);
        }
    }
    // Runs without a queue too: the empty list then clears the strip.
    m_strip.sync(cells);
    emit queueChanged();
}

void ScanScreenViewModel::scanSucceeded(int doneToday) {
    if (!m_snackBars)
        return;
    // Earlier messages are cleared before the toast is shown, so a run of quick successes leaves
    // the latest count.
    m_snackBars->clear();
    SnackBar toast;
    toast.text = ScanRules::toastText(doneToday);
    toast.floating = true;
    toast.toast = true;
    toast.durationMs = 3000;
    m_snackBars->show(toast);
}
