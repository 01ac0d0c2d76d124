#pragma once
// The desktop's cameras, from the camera library (platform/cameralibrary.h),
// loaded when they are first asked for. Without that library the desktop has
// no camera: none is listed, and a session fails to start.

#include "platform/camera.h"

class AppDirectories;

class DesktopCamera final : public Camera {
public:
    explicit DesktopCamera(const AppDirectories& directories);
    ~DesktopCamera() override;
    [[nodiscard]] QList<CameraDevice> availableCameras() const override;
    [[nodiscard]] std::unique_ptr<CameraSession> open(const CameraDevice& device) override;

private:
    [[nodiscard]] Camera* cameras() const;

    const AppDirectories& m_directories;
    mutable std::unique_ptr<Camera> m_cameras;
};
