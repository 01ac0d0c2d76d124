#include "widgets/cameraaccess.h"

#include "platform/appdirectories.h"

#include <QDir>

QString CameraAccess::scansFolder() const {
    return QDir(m_directories.documentsPath()).filePath(QStringLiteral("scans"));
}

std::optional<CameraDevice> CameraAccess::backCamera() const {
    const QList<CameraDevice> devices = m_camera.availableCameras();
    for (const CameraDevice& device : devices)
        if (device.facesBack)
            return device;
    if (devices.isEmpty())
        return std::nullopt;
    return devices.first();
}
