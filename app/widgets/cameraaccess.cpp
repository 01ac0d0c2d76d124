/*
 * Picks a camera and starts it for a live preview, in a coroutine that reports each ending as a
 * `CameraStart`. The session sits in the caller's `starting` while it initializes and moves into
 * the result once it runs.
 */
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

QCoro::Task<CameraStart> startPreviewCamera(CameraAccess* cameras, std::unique_ptr<CameraSession>& starting,
                                            std::function<bool()> wanted) {
    using Outcome = CameraStart::Outcome;
    const std::optional<CameraDevice> device = cameras ? cameras->backCamera() : std::nullopt;
    if (!device)
        co_return CameraStart{Outcome::NoCamera, nullptr, {}};
    starting = cameras->camera().open(*device);
    // Taken before the wait, so that `starting` is not read again until `wanted` has confirmed
    // that the page is there.
    CameraSession* session = starting.get();
    QString failure;
    try {
        co_await session->initialize();
    } catch (const std::exception& e) {
        // Kept, not returned at once: `wanted` must be asked first after a failed start too.
        failure = QString::fromUtf8(e.what());
    }
    // A page that left or moved on has closed that camera already, and
    // `starting` may be gone with the page.
    if (!wanted())
        co_return CameraStart{Outcome::Unwanted, nullptr, {}};
    if (!failure.isEmpty()) {
        // Frees the failed session, so the page is not left holding it.
        starting.reset();
        co_return CameraStart{Outcome::Failed, nullptr, failure};
    }
    co_return CameraStart{Outcome::Running, std::move(starting), {}};
}
