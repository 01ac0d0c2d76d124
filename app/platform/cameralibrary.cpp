#include "platform/cameralibrary.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// The folder of the file this function was loaded from: App's.
QString ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ownFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

const CameraLibrary* load() {
    QLibrary library(ownFolder() + QStringLiteral("/libLarderlyCamera.so"));
    auto* entry = reinterpret_cast<CameraLibraryEntry*>(library.resolve(kCameraLibraryEntry));
    if (!entry) {
        qWarning().noquote() << "[camera] no camera support:" << library.errorString();
        return nullptr;
    }
    // Loaded for the rest of the run: its code is in use until the end.
    return entry();
}

} // namespace

const CameraLibrary* cameraLibrary() {
    static const CameraLibrary* const library = load();
    return library;
}
