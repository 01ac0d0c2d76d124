#include "widgets/boxshadowitem.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// One pass of a box blur over the alpha channel, along rows or columns.
void boxBlurPass(std::vector<float>& a, int w, int h, int radius, bool horizontal) {
    if (radius <= 0)
        return;
    std::vector<float> out(a.size());
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const auto at = [&](int line, int i) -> float& { return horizontal ? a[line * w + i] : a[i * w + line]; };
    const auto put = [&](int line, int i) -> float& { return horizontal ? out[line * w + i] : out[i * w + line]; };
    const float scale = 1.0f / float(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < len) ? at(line, i) : 0.f;
        for (int i = 0; i < len; ++i) {
            put(line, i) = sum * scale;
            const int add = i + radius + 1;
            const int drop = i - radius;
            sum += (add < len ? at(line, add) : 0.f) - (drop >= 0 ? at(line, drop) : 0.f);
        }
    }
    a.swap(out);
}

} // namespace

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
    // Three box blurs approximate a Gaussian of this sigma.
    // Three passes of width w have variance 3 (w^2 - 1) / 12.
    const int boxRadius = int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(a, w, h, boxRadius, true);
        boxBlurPass(a, w, h, boxRadius, false);
    }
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
