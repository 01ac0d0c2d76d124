#pragma once
// The desktop's cameras through Qt Multimedia: the video inputs the system
// lists, each opened as a QCamera in a capture session without sound, with
// the format nearest 1280 x 720, a live preview into a video sink and photos
// written by QImageCapture into the app's temporary folder.

#include "platform/camera.h"

class AppDirectories;

class MultimediaCamera final : public Camera {
public:
    explicit MultimediaCamera(const AppDirectories& directories);
    [[nodiscard]] QList<CameraDevice> availableCameras() const override;
    [[nodiscard]] std::unique_ptr<CameraSession> open(const CameraDevice& device) override;

private:
    const AppDirectories& m_directories;
};
