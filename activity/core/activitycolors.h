#pragma once
// The fixed colours of the activity's views. The island is always dark, so its
// "primary" and "secondary" styles are the light ones.

#include <QColor>

namespace ActivityColors {
[[nodiscard]] inline QColor black(double opacity) { return QColor::fromRgbF(0, 0, 0, float(opacity)); }
[[nodiscard]] inline QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

inline const QColor lockScreenBackground = QColor::fromRgbF(0.96f, 0.95f, 0.91f, 1.0f);
inline const QColor readyAmber = QColor::fromRgbF(0.82f, 0.51f, 0.23f, 1.0f);
inline const QColor readyAmberWash = QColor::fromRgbF(0.82f, 0.51f, 0.23f, 0.16f);
inline const QColor systemOrange = QColor(255, 149, 0);
inline const QColor islandBackground = QColor(0, 0, 0);
inline const QColor islandPrimary = QColor(255, 255, 255);
inline const QColor islandSecondary = QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.6f);
// Behind the forms in the live window, where the phone shows its wallpaper.
inline const QColor wallpaper = QColor(0x6E, 0x74, 0x66);
} // namespace ActivityColors
