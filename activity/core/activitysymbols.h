#pragma once
// The few symbols the activity shows, drawn from our own SVG files in one colour.
// Names follow the phone's symbol names so the rules read the same:
// "flame.fill", "bell.fill", "timer".

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Paints the named symbol fitted into `rect`; an unknown name paints nothing.
void paintActivitySymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);
[[nodiscard]] bool isKnownActivitySymbol(const QString& name);
