/*
 * Runs the camera page as two coroutines. One opens the preview when the page starts; the other
 * takes a picture, has the importer fit it and emits the resulting path. Either can resume after
 * the page is destroyed, so each checks a guard before touching members again. The preview sink
 * and the camera may arrive in either order, and whichever comes second connects them.
 */
#include "screens/import/importcaptureviewmodel.h"

#include "screens/scan/scanrules.h"

#include <QFile>

ImportCaptureViewModel::ImportCaptureViewModel(QObject* parent) : ViewModel(parent) {}

// The camera, started or starting, closes with the page.
ImportCaptureViewModel::~ImportCaptureViewModel() {
    // Both sessions are covered, since the page can close during start-up as well as with a
    // preview running.
    m_starting.reset();
    if (m_camera)
        m_camera->setPreview(nullptr);
}

void ImportCaptureViewModel::setPreviewSink(QObject* sink) {
    if (m_sink == sink)
        return;
    m_sink = sink;
    if (m_camera)
        m_camera->setPreview(sink);
    emit inputsChanged();
}

void ImportCaptureViewModel::started() { open(); }

void ImportCaptureViewModel::setCameraState(bool initializing, const QString& error) {
    m_initializing = initializing;
    m_error = error;
    emit cameraChanged();
}

QCoro::Task<> ImportCaptureViewModel::open() {
    QPointer<ImportCaptureViewModel> self(this);
    // A page that left meanwhile closed its camera with it. (The task is made
    // apart from its co_await, as in the scan tab, for g++ 12.)
    QCoro::Task<CameraStart> starting = startPreviewCamera(m_cameras, m_starting, [self] { return !self.isNull(); });
    CameraStart start = co_await std::move(starting);
    // This check comes before any member is used, because an unwanted start can mean that `this`
    // no longer exists.
    if (start.outcome == CameraStart::Outcome::Unwanted)
        co_return;
    m_camera = std::move(start.session);
    // A sink set while the camera was starting was only stored, so it is attached here.
    if (m_camera)
        m_camera->setPreview(m_sink);
    setCameraState(false, ScanRules::cameraError(start));
}

void ImportCaptureViewModel::capture() {
    if (!m_camera || !m_camera->isInitialized() || m_capturing || !m_importer)
        return;
    captureTask();
}

QCoro::Task<> ImportCaptureViewModel::captureTask() {
    m_capturing = true;
    emit capturingChanged();
    QPointer<ImportCaptureViewModel> self(this);
    // Guarded separately from the page: after the wait `this` may be gone, so m_importer can't be
    // read through it.
    QPointer<RecipeImporter> importer(m_importer);
    QString fitted;
    QString failure;
    try {
        const QString taken = co_await m_camera->takePicture();
        if (!importer) {
            QFile::remove(taken);
            co_return;
        }
        fitted = co_await importer->fitTakenPhoto(taken);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self) {
        // Nobody takes the photo any more.
        if (!fitted.isEmpty())
            QFile::remove(fitted);
        co_return;
    }
    // Cleared before the message or photoTaken goes out, so their handlers already find the
    // shutter free.
    m_capturing = false;
    emit capturingChanged();
    if (!failure.isEmpty()) {
        if (m_snackBars)
            m_snackBars->show(QStringLiteral("Couldn't capture: ") + ScanRules::humanError(failure));
        co_return;
    }
    emit photoTaken(fitted);
}
