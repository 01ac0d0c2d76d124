#include "widgets/boxshadowitem.h"

#include "widgets/gaussianblur.h"

#include <QPainter>

#include <cmath>
#include <vector>

BoxShadowItem::BoxShadowItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void BoxShadowItem::invalidate() {
    m_cache = QImage();
    emit changed();
    update();
}

void BoxShadowItem::setColor(const QColor& c) {
    if (c != m_color) {
        m_color = c;
        invalidate();
    }
}
void BoxShadowItem::setBlurRadius(double b) {
    if (!qFuzzyCompare(b, m_blur)) {
        m_blur = b;
        invalidate();
    }
}
void BoxShadowItem::setRadius(double r) {
    if (!qFuzzyCompare(r, m_radius)) {
        m_radius = r;
        invalidate();
    }
}
void BoxShadowItem::setOffsetX(double x) {
    if (!qFuzzyCompare(x, m_offsetX)) {
        m_offsetX = x;
        invalidate();
    }
}
void BoxShadowItem::setOffsetY(double y) {
    if (!qFuzzyCompare(y, m_offsetY)) {
        m_offsetY = y;
        invalidate();
    }
}

int BoxShadowItem::margin() const {
    return int(std::ceil(m_blur * 2 + std::max(std::abs(m_offsetX), std::abs(m_offsetY)))) + 2;
}

QImage BoxShadowItem::shadowImage(QSize box, double r, double sigma, int margin, const QColor& color) {
    const int w = box.width() + 2 * margin;
    const int h = box.height() + 2 * margin;
    if (w <= 0 || h <= 0)
        return {};
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(margin, margin, box.width(), box.height()), r, r);
    }
    std::vector<float> a(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = line[x] / 255.f;
    }
    GaussianBlur::blurPlane(a, w, h, sigma);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const double alpha = color.alphaF();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double v = a[size_t(y) * w + x] * alpha;
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), int(std::lround(v * 255))));
        }
    }
    return out;
}

void BoxShadowItem::paint(QPainter* painter) {
    // The item spans the box plus `margin` on every side.
    const int m = margin();
    const QSize box = boundingRect().size().toSize() - QSize(2 * m, 2 * m);
    if (box.isEmpty() || m_color.alpha() == 0)
        return;
    if (m_cache.isNull() || m_cacheSize != box) {
        // Blur radius to sigma as design tools convert it.
        const double sigma = m_blur > 0 ? m_blur * 0.57735 + 0.5 : 0;
        m_cache = shadowImage(box, m_radius, sigma, m, m_color);
        m_cacheSize = box;
    }
    painter->drawImage(QPointF(m_offsetX, m_offsetY), m_cache);
}
