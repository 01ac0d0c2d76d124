/*
 * Forwards camera calls to the object the camera library makes, created at the first call and kept
 * from then on. Without the library the list is empty, yet `open` still hands out a session, so
 * its caller meets the failure as a CameraError when starting it.
 */
#include "platform/desktopcamera.h"

#include "platform/cameralibrary.h"

namespace {

class NoCameraSession final : public CameraSession {
public:
    QCoro::Task<> initialize() override {
        throw CameraError("This installation has no camera support.");
        // Never reached, but it makes the function a coroutine, so the error surfaces at the
        // caller's co_await.
        co_return;
    }
    [[nodiscard]] bool isInitialized() const override { return false; }
    [[nodiscard]] double aspectRatio() const override { return 1.0; }
    void setPreview(QObject*) override {}
    QCoro::Task<QString> takePicture() override {
        throw CameraError("The camera is not running.");
        co_return {};
    }
};

} // namespace

DesktopCamera::DesktopCamera(const AppDirectories& directories) : m_directories(directories) {}

DesktopCamera::~DesktopCamera() = default;

Camera* DesktopCamera::cameras() const {
    if (!m_cameras)
        if (const CameraLibrary* library = cameraLibrary())
            m_cameras = library->makeCamera(m_directories);
    return m_cameras.get();
}

QList<CameraDevice> DesktopCamera::availableCameras() const {
    Camera* real = cameras();
    return real ? real->availableCameras() : QList<CameraDevice>{};
}

std::unique_ptr<CameraSession> DesktopCamera::open(const CameraDevice& device) {
    Camera* real = cameras();
    return real ? real->open(device) : std::make_unique<NoCameraSession>();
}
