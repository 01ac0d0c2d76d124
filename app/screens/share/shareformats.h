#pragma once
// The formats a recipe card is shared in, in the order the sheet offers them:
// the one list of them, for C++ and for QML (`ShareFormats.Story`).

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQmlIntegration>

namespace ShareFormats {
Q_NAMESPACE
QML_ELEMENT

enum Format { Story, Square, Landscape };
Q_ENUM_NS(Format)

inline constexpr int count = 3;
// Logical card size; the capture is twice as large.
[[nodiscard]] QSizeF cardSize(int format);
// "story", "square", "landscape": names the files.
[[nodiscard]] QString fileName(int format);
[[nodiscard]] QString ratioLabel(int format);
[[nodiscard]] QString nameLabel(int format);

} // namespace ShareFormats
