/*
 * Lists the machine's cameras and runs a capture session on one of them with Qt Multimedia. Qt
 * reports start-up and saved pictures through signals; the session turns each into a promise that
 * the waiting coroutine awaits. A session is opened first, then initialize() has to succeed before
 * takePicture() will work. Closing the session fails whatever is still waiting.
 */
#include "camera/multimediacamera.h"

#include "platform/appdirectories.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QCoroFuture>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPromise>
#include <QUuid>
#include <QVideoSink>

#include <cmath>
#include <exception>
#include <limits>

namespace {

// The format whose frame size is nearest 1280 x 720 (by area, then by shape).
QCameraFormat nearestFormat(const QCameraDevice& device) {
    // The area term counts pixels and outweighs the shape term, which mostly settles ties. 640 x
    // 480 scores about 614400 and beats 1920 x 1080 at 1152000; 960 x 960 has the right area but
    // scores 0.78, so 1280 x 720 wins with 0. Equal scores keep the first format listed, and a
    // device without formats gives a null one.
    QCameraFormat best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        const double distance = std::abs(double(size.width()) * size.height() - 1280.0 * 720.0) +
                                std::abs(double(size.width()) / std::max(1, size.height()) - 16.0 / 9.0);
        if (distance < bestDistance) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

// One operation's outcome, handed over through a future: whoever waits on it
// resumes from the event loop, never inside the session's own code (its
// destructor above all).
template <typename T>
using Pending = std::shared_ptr<QPromise<T>>;

template <typename T>
Pending<T> pending() {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise;
}

// Does nothing for a null promise (no start under way, unknown picture id) or a finished one, so a
// second error cannot overwrite the first outcome. The exception is rethrown where the future is
// awaited.
template <typename T>
void fail(const Pending<T>& promise, const QString& message) {
    if (!promise || promise->future().isFinished())
        return;
    promise->setException(std::make_exception_ptr(CameraError(message.toStdString())));
    promise->finish();
}

class DesktopCameraSession final : public CameraSession {
public:
    // The device is looked up again by id. If it has been unplugged since it was listed, m_device
    // stays null and initialize() throws.
    DesktopCameraSession(const CameraDevice& device, QString folder) : m_folder(std::move(folder)) {
        for (const QCameraDevice& input : QMediaDevices::videoInputs())
            if (input.id() == device.id)
                m_device = input;
        m_camera.setCameraDevice(m_device);
        const QCameraFormat format = nearestFormat(m_device);
        if (!format.isNull())
            m_camera.setCameraFormat(format);
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        QObject::connect(&m_camera, &QCamera::activeChanged, &m_camera, [this](bool active) {
            if (active && m_starting) {
                m_starting->finish();
                m_starting.reset();
            }
        });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_camera,
                         [this](QCamera::Error, const QString& text) { fail(m_starting, text); });
        // take() removes the entry, so each picture is settled once; an unknown id gives a null
        // pointer and is skipped.
        QObject::connect(&m_capture, &QImageCapture::imageSaved, &m_capture, [this](int id, const QString& path) {
            if (const Pending<QString> shot = m_shots.take(id)) {
                shot->addResult(path);
                shot->finish();
            }
        });
        QObject::connect(&m_capture, &QImageCapture::errorOccurred, &m_capture,
                         [this](int id, QImageCapture::Error, const QString& text) { fail(m_shots.take(id), text); });
    }

    // Ends each pending wait with an error. The coroutines below use only their own locals after
    // the wait, so they may resume once the session is gone.
    ~DesktopCameraSession() override {
        fail(m_starting, QStringLiteral("The camera was closed."));
        for (const Pending<QString>& shot : std::as_const(m_shots))
            fail(shot, QStringLiteral("The camera was closed."));
        m_camera.stop();
    }

    QCoro::Task<> initialize() override {
        if (m_device.isNull())
            throw CameraError("The camera is gone.");
        // The promise and its future have to exist before start(), since the camera may report at
        // once; the handler then resets m_starting, and `started` still holds the outcome.
        m_starting = pending<void>();
        QFuture<void> started = m_starting->future();
        m_camera.start();
        // A camera that was already active sends no change signal, so the start is finished here.
        // If the handler ran first, m_starting is null.
        if (m_camera.isActive() && m_starting) {
            m_starting->finish();
            m_starting.reset();
        }
        co_await started; // throws what the camera reported
    }

    [[nodiscard]] bool isInitialized() const override { return m_camera.isActive(); }

    // 1280 x 720 gives about 1.78; without a known format the answer is a square 1.0, which also
    // avoids dividing by zero.
    [[nodiscard]] double aspectRatio() const override {
        const QSize size = m_camera.cameraFormat().resolution();
        return size.isEmpty() ? 1.0 : double(size.width()) / size.height();
    }

    // Anything but a QVideoSink, null included, becomes null and takes the preview away.
    void setPreview(QObject* sink) override { m_session.setVideoSink(qobject_cast<QVideoSink*>(sink)); }

    QCoro::Task<QString> takePicture() override {
        if (!m_camera.isActive())
            throw CameraError("The camera is not running.");
        // A fresh UUID per picture keeps captures from overwriting each other.
        const QString path = QDir(m_folder).filePath(
            QStringLiteral("capture_") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".jpg"));
        const int id = m_capture.captureToFile(path);
        if (id < 0)
            throw CameraError(m_capture.errorString().toStdString());
        const Pending<QString> shot = pending<QString>();
        m_shots.insert(id, shot);
        QFuture<QString> saved = shot->future();
        // Both futures share one state: the wait goes through `done`, and the path is read only
        // after it ended without an error.
        QFuture<void> done(saved);
        co_await done; // throws what the camera reported
        co_return saved.result();
    }

private:
    QString m_folder;
    QCameraDevice m_device;
    QCamera m_camera;
    QImageCapture m_capture;
    // Declared after the camera and the capture it points to, so it is destroyed before them.
    QMediaCaptureSession m_session;
    Pending<void> m_starting;
    QHash<int, Pending<QString>> m_shots;
};

} // namespace

MultimediaCamera::MultimediaCamera(const AppDirectories& directories) : m_directories(directories) {}

QList<CameraDevice> MultimediaCamera::availableCameras() const {
    QList<CameraDevice> devices;
    // The last field is true for a back camera only; front and unspecified positions both give
    // false.
    for (const QCameraDevice& input : QMediaDevices::videoInputs())
        devices.append(CameraDevice{input.id(), input.description(), input.position() == QCameraDevice::BackFace});
    return devices;
}

std::unique_ptr<CameraSession> MultimediaCamera::open(const CameraDevice& device) {
    return std::make_unique<DesktopCameraSession>(device, m_directories.temporaryPath());
}
