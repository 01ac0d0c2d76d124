#pragma once
// The device's cameras: the list of them, and one opened for a live preview
// and for photos. The scan screen and the barcode scanner run the same over
// the desktop's cameras and over a test double; the recipe import takes its
// photos the same way.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

class QObject;

struct CameraDevice {
    QByteArray id;
    QString description;
    bool facesBack = false;
    friend bool operator==(const CameraDevice&, const CameraDevice&) = default;
};

// A camera that cannot be opened or fails, in the platform's words.
class CameraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One opened camera. Destroying it closes the camera at once; a picture still
// being taken then fails with a CameraError.
class CameraSession {
public:
    virtual ~CameraSession() = default;
    // Starts the camera; completes once it runs. Throws CameraError.
    virtual QCoro::Task<> initialize() = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    // Width over height of its frames; 1 until initialised.
    [[nodiscard]] virtual double aspectRatio() const = 0;
    // Where the live frames go (a VideoOutput's videoSink, a QVideoSink); null
    // for nowhere.
    virtual void setPreview(QObject* sink) = 0;
    // Takes a photo into a new JPEG file in the app's temporary folder and
    // answers its path. Throws CameraError.
    virtual QCoro::Task<QString> takePicture() = 0;
};

class Camera {
public:
    virtual ~Camera() = default;
    // In the platform's order; empty on a device without a camera.
    [[nodiscard]] virtual QList<CameraDevice> availableCameras() const = 0;
    // A session of the device, not started: frames near 1280 x 720, no sound.
    [[nodiscard]] virtual std::unique_ptr<CameraSession> open(const CameraDevice& device) = 0;
};
