#pragma once
// The media type of a photo to upload, told by its first bytes (JPEG, PNG, WebP,
// HEIC), so a file named ".jpg" that holds a PNG is sent as what it is. Bytes
// that name no known type fall back to the extension: ".png", ".webp", else
// "image/jpeg".

#include <QByteArray>
#include <QString>

[[nodiscard]] QString photoMediaType(const QByteArray& bytes, const QString& path);
