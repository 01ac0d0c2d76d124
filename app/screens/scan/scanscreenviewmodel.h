#pragma once
// The scan tab: photo mode (the camera's preview and shutter) and barcode mode
// (a barcode scanner view of its own), the strip of unfinished jobs, the ready
// badge and review button, and a toast per successful scan. Captures and codes
// become scan-queue jobs.
//
// Preparing a mode waits on the camera; the screen may leave, be paused or
// switch mode meanwhile. Each preparation has a generation: a newer one, a
// pause or the screen's end closes the camera still starting, and a
// preparation that resumes after that touches nothing. So at most one camera is
// ever open, and none outlives the screen. A capture that completes after the
// screen left queues nothing.

#include "data/scanjob.h"
#include "screens/scan/scanstripcell.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/announcer.h"
#include "widgets/appclock.h"
#include "widgets/cameraaccess.h"
#include "widgets/hapticfeedback.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

class ScanScreenViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraAccess* cameras MEMBER m_cameras NOTIFY inputsChanged)
    Q_PROPERTY(ScanQueueController* queue READ queue WRITE setQueue NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs MEMBER m_tabs NOTIFY inputsChanged)
    // Tells a scan that failed while the strip showed it in flight.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)
    // Where the photo camera's frames go: the page's VideoOutput.
    Q_PROPERTY(QObject* previewSink READ previewSink WRITE setPreviewSink NOTIFY inputsChanged)

    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool initializing READ initializing NOTIFY modeChanged)
    Q_PROPERTY(QString error READ error NOTIFY modeChanged)
    // Photo mode's camera runs: the preview shows and the shutter takes photos.
    Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY modeChanged)
    Q_PROPERTY(bool showBrackets READ showBrackets NOTIFY modeChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY modeChanged)
    Q_PROPERTY(bool capturing READ capturing NOTIFY captureChanged)
    Q_PROPERTY(bool flash READ flash NOTIFY captureChanged)

    // ScanStripCell rows, newest first.
    Q_PROPERTY(GadgetListModel* strip READ strip CONSTANT)
    Q_PROPERTY(int readyCount READ readyCount NOTIFY queueChanged)
    Q_PROPERTY(QString reviewLabel READ reviewLabel NOTIFY queueChanged)

public:
    enum class Mode { Photo, Barcode };
    Q_ENUM(Mode)

    static constexpr int flashMs = 220;

    explicit ScanScreenViewModel(QObject* parent = nullptr);
    ~ScanScreenViewModel() override;

    [[nodiscard]] ScanQueueController* queue() const { return m_queue; }
    void setQueue(ScanQueueController* q);
    [[nodiscard]] QObject* previewSink() const { return m_sink; }
    void setPreviewSink(QObject* sink);

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] bool initializing() const { return m_initializing; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool cameraReady() const { return m_camera != nullptr; }
    [[nodiscard]] bool showBrackets() const { return !m_initializing && m_error.isEmpty(); }
    [[nodiscard]] bool paused() const { return m_paused; }
    void setPaused(bool paused);
    [[nodiscard]] bool capturing() const { return m_capturing; }
    [[nodiscard]] bool flash() const { return m_flash; }
    [[nodiscard]] RecordListModel<ScanStripCell>* strip() { return &m_strip; }
    [[nodiscard]] int readyCount() const { return m_queue ? m_queue->readyCount() : 0; }
    [[nodiscard]] QString reviewLabel() const;
    // Cameras opened by this screen and still open (0 or 1).
    [[nodiscard]] bool holdsCamera() const { return m_camera || m_starting; }

    Q_INVOKABLE void switchMode(Mode mode);
    // The shutter.
    Q_INVOKABLE void capture();
    // "Choose a photo": a picture from the library, through the capture (photo
    // mode) or read for a barcode (barcode mode).
    Q_INVOKABLE void choosePhoto();
    // A code read by the barcode view.
    Q_INVOKABLE void barcodeDetected(const QString& code);
    // "Try again" on the error overlay.
    Q_INVOKABLE void retry() { prepare(); }
    Q_INVOKABLE void back();
    // The strip's first cell: the newest unfinished job goes.
    Q_INVOKABLE void undoNewest();
    // A chip: the remove sheet for that job; the sheet's tile removes it.
    Q_INVOKABLE void openChip(const QString& jobId);
    Q_INVOKABLE void removeJob(const QString& jobId);
    Q_INVOKABLE void openReview();

signals:
    void inputsChanged();
    void modeChanged();
    void captureChanged();
    void queueChanged();
    // The sheet shows the product's name as its title; `sheetName` names it
    // also for a scan without one.
    void showRemoveSheet(const QString& jobId, const QString& resultName, const QString& sheetName);
    void openBatchReview();

private:
    void started() override;
    void prepare();
    QCoro::Task<> prepareTask(quint64 generation);
    void releaseCamera();
    QCoro::Task<> captureTask();
    QCoro::Task<> choosePhotoTask();
    // A chosen photo in barcode mode: its code is queued, or the user hears why not.
    QCoro::Task<> readBarcodePhoto(QString picked);
    void say(const QString& text);
    // Copies a photo into the scans folder and queues it; false when the screen left.
    QCoro::Task<> storeAndQueue(QString source, bool removeSource);
    void showFlash();
    void refreshQueue();
    void scanSucceeded(int doneToday);
    void setModeState(bool initializing, const QString& error);

    QPointer<CameraAccess> m_cameras;
    QPointer<ScanQueueController> m_queue;
    QPointer<AppClock> m_clock;
    QPointer<HapticFeedback> m_haptics;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<TabRouter> m_tabs;
    QPointer<Announcer> m_announcer;
    QPointer<QObject> m_sink;

    Mode m_mode = Mode::Photo;
    bool m_initializing = true;
    QString m_error;
    bool m_paused = false;
    bool m_capturing = false;
    bool m_flash = false;
    quint64 m_generation = 0;
    std::unique_ptr<CameraSession> m_starting; // being initialised
    std::unique_ptr<CameraSession> m_camera;   // running
    std::optional<qint64> m_lastBarcodeAt;
    QTimer m_flashTimer;
    RecordListModel<ScanStripCell> m_strip{[](const ScanStripCell& cell) { return cell.jobId; }};
};
