#pragma once
// "Take a photo" of the recipe import: the back camera's live preview and a
// shutter. The photo is fitted as the photo library's are (1400 x 1400, JPEG)
// and handed on (`photoTaken`) for the image page. A device without a camera
// says so and offers the library instead (`chooseFromLibrary`).
//
// The camera opens when the page starts and closes with the page; a start or a
// photo that completes after the page left touches nothing.

#include "state/recipeimporter.h"
#include "widgets/cameraaccess.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>

class ImportCaptureViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraAccess* cameras MEMBER m_cameras NOTIFY inputsChanged)
    Q_PROPERTY(RecipeImporter* importer MEMBER m_importer NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    // Where the live frames go: the page's VideoOutput.
    Q_PROPERTY(QObject* previewSink READ previewSink WRITE setPreviewSink NOTIFY inputsChanged)

    Q_PROPERTY(bool initializing READ initializing NOTIFY cameraChanged)
    Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY cameraChanged)
    // Why there is no preview: no camera, or the camera failed; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY cameraChanged)
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)

public:
    explicit ImportCaptureViewModel(QObject* parent = nullptr);
    ~ImportCaptureViewModel() override;

    [[nodiscard]] QObject* previewSink() const { return m_sink; }
    void setPreviewSink(QObject* sink);

    [[nodiscard]] bool initializing() const { return m_initializing; }
    [[nodiscard]] bool cameraReady() const { return m_camera != nullptr; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool capturing() const { return m_capturing; }

    // The shutter: nothing without a running camera or while a photo is taken.
    Q_INVOKABLE void capture();

signals:
    void inputsChanged();
    void cameraChanged();
    void capturingChanged();
    // The fitted photo, in the app's temporary folder.
    void photoTaken(const QString& path);

protected:
    void started() override;

private:
    QCoro::Task<> open();
    QCoro::Task<> captureTask();
    void setCameraState(bool initializing, const QString& error);

    QPointer<CameraAccess> m_cameras;
    QPointer<RecipeImporter> m_importer;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<QObject> m_sink;
    std::unique_ptr<CameraSession> m_starting; // being initialised
    std::unique_ptr<CameraSession> m_camera;   // running
    bool m_initializing = true;
    bool m_capturing = false;
    QString m_error;
};
