#include "widgets/cameraaccess.h"

#include "platform/appdirectories.h"

#include <QDir>

QString CameraAccess::scansFolder() const {
    return QDir(m_directories.documentsPath()).filePath(QStringLiteral("scans"));
}
