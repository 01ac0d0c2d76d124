/*
 * Maps a symbol name to a bundled SVG and paints it in a single colour by way of an offscreen
 * image. Both functions use the same lookup, so a name is known exactly when it has a resource.
 */
#include "activitysymbols.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {
QString resourceFor(const QString& name) {
    if (name == u"flame.fill")
        return QStringLiteral(":/activity/icons/flame.svg");
    if (name == u"bell.fill")
        return QStringLiteral(":/activity/icons/bell.svg");
    if (name == u"timer")
        return QStringLiteral(":/activity/icons/timer.svg");
    return {};
}
} // namespace

bool isKnownActivitySymbol(const QString& name) { return !resourceFor(name).isEmpty(); }

void paintActivitySymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    const QString resource = resourceFor(name);
    if (resource.isEmpty() || rect.isEmpty())
        return;
    QSvgRenderer svg(resource);
    if (!svg.isValid())
        return;
    // Render the shape at device resolution, then take its coverage in the wanted colour.
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so that a fraction of a pixel is not cut off: 10.3 wide at scale 2 is 20.6, so 21
    // pixels.
    const QSize pixels(int(std::ceil(rect.width() * scale)), int(std::ceil(rect.height() * scale)));
    QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        // SourceIn keeps the SVG's alpha and replaces its colours, so smoothed edges stay smooth.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(mask.rect(), color);
    }
    mask.setDevicePixelRatio(scale);
    painter.drawImage(rect.topLeft(), mask);
}
