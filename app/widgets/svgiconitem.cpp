#include "widgets/svgiconitem.h"

#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

namespace {

// Each asset is parsed once, the first time an icon asks for it: parsing is the
// costly part of drawing an icon, and the tab bar alone shows the same few in
// every window. Icons are drawn on the scene graph's thread, so the parsed
// documents are reached, and drawn, under one lock.
QMutex parsedMutex;

QSvgRenderer* parsed(const QString& assetPath) {
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> documents;
    std::unique_ptr<QSvgRenderer>& document = documents[assetPath];
    if (!document)
        document = std::make_unique<QSvgRenderer>(QStringLiteral(":/") + assetPath);
    return document.get();
}

} // namespace

SvgIconItem::SvgIconItem(QQuickItem* parent) : PictureItem(parent) { setAntialiasing(true); }

void SvgIconItem::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    {
        const QMutexLocker lock(&parsedMutex);
        m_valid = parsed(source)->isValid();
    }
    if (!m_valid)
        qWarning().noquote() << "[icons] no such SVG asset:" << source;
    emit changed();
    update();
}

void SvgIconItem::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
    update();
}

QImage SvgIconItem::render(const QString& assetPath, QSize size, const QColor& tint) {
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    {
        // Only the document's drawing holds the lock: the UI thread may be
        // waiting on it to look an asset up.
        const QMutexLocker lock(&parsedMutex);
        QSvgRenderer* svg = parsed(assetPath);
        if (!svg->isValid())
            return {};
        svg->render(&p, QRectF(QPointF(0, 0), size));
    }
    if (tint.isValid()) {
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), tint);
    }
    return image;
}

void SvgIconItem::paint(QPainter* painter) {
    if (!m_valid)
        return;
    const qreal dpr = pixelRatio();
    const QSize pixels = (boundingRect().size() * dpr).toSize();
    QImage image = render(m_source, pixels, m_color);
    image.setDevicePixelRatio(dpr);
    painter->drawImage(QPointF(0, 0), image);
}
