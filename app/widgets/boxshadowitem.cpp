#include "widgets/boxshadowitem.h"

#include "widgets/gaussianblur.h"

#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Looks in use at once are few (a dozen on the busiest screen); an animated
// look passes through many, so the oldest are let go.
constexpr size_t keptPictures = 48;

struct PictureCache {
    using Key = std::tuple<int, int, double, double, int, QRgb>;
    struct Entry {
        QFuture<QImage> picture;
        quint64 lastUse = 0;
    };
    QMutex mutex;
    std::map<Key, Entry> entries;
    quint64 uses = 0;
};

PictureCache& pictureCache() {
    static PictureCache cache;
    return cache;
}

// One texture per picture and window, shared by the nodes that draw it and
// let go with the last of them (nodes die on the render thread, before the
// window's graphics go).
std::shared_ptr<QSGTexture> textureFor(QQuickWindow* window, const QImage& picture) {
    static QMutex mutex;
    static std::map<std::pair<QQuickWindow*, qint64>, std::weak_ptr<QSGTexture>> textures;
    const QMutexLocker lock(&mutex);
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<QSGTexture>& slot = textures[{window, picture.cacheKey()}];
    if (auto texture = slot.lock())
        return texture;
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(picture));
    slot = texture;
    return texture;
}

class ShadowNode : public QSGNode {
public:
    ~ShadowNode() override {
        // The pieces go before the texture they draw.
        while (QSGNode* piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }
    std::shared_ptr<QSGTexture> texture;
    qint64 pictureKey = 0;
};

// Per axis: where the three pieces of a picture `pictured` long land around a
// box `box` long, `margin` added on both ends.
struct Span {
    int sourceStart;
    int sourceLength;
    int targetStart;
    int targetLength;
};
std::vector<Span> spans(int box, int pictured, int margin) {
    if (box == pictured)
        return {{0, box + 2 * margin, 0, box + 2 * margin}};
    // The picture's middle pixel stretches over all that the box has more.
    const int side = margin + pictured / 2;
    return {{0, side, 0, side}, {side, 1, side, box - pictured + 1}, {side + 1, side, box + 2 * margin - side, side}};
}

} // namespace

BoxShadowItem::BoxShadowItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void BoxShadowItem::lookChanged() {
    emit changed();
    requestPicture();
}

void BoxShadowItem::setColor(const QColor& c) {
    if (c != m_color) {
        m_color = c;
        lookChanged();
    }
}
void BoxShadowItem::setBlurRadius(double b) {
    if (!qFuzzyCompare(b, m_blur)) {
        m_blur = b;
        lookChanged();
    }
}
void BoxShadowItem::setRadius(double r) {
    if (!qFuzzyCompare(r, m_radius)) {
        m_radius = r;
        lookChanged();
    }
}
void BoxShadowItem::setOffsetX(double x) {
    if (!qFuzzyCompare(x, m_offsetX)) {
        m_offsetX = x;
        lookChanged();
    }
}
void BoxShadowItem::setOffsetY(double y) {
    if (!qFuzzyCompare(y, m_offsetY)) {
        m_offsetY = y;
        lookChanged();
    }
}

int BoxShadowItem::margin() const {
    return int(std::ceil(m_blur * 2 + std::max(std::abs(m_offsetX), std::abs(m_offsetY)))) + 2;
}

double BoxShadowItem::sigmaFor(double blurRadius) { return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0; }

QSize BoxShadowItem::box() const {
    const int m = margin();
    return size().toSize() - QSize(2 * m, 2 * m);
}

void BoxShadowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        requestPicture();
}

void BoxShadowItem::componentComplete() {
    QQuickItem::componentComplete();
    requestPicture();
}

void BoxShadowItem::requestPicture() {
    if (!isComponentComplete())
        return;
    m_box = box();
    if (m_box.isEmpty() || m_color.alpha() == 0) {
        m_picture = {};
    } else {
        const double sigma = sigmaFor(m_blur);
        m_pictured = picturedBox(m_box, m_radius, sigma);
        m_picture = sharedShadow(m_pictured, m_radius, sigma, margin(), m_color);
    }
    update();
}

QImage BoxShadowItem::shadowImage(QSize box, double r, double sigma, int margin, const QColor& color, double detail) {
    const int fullWidth = box.width() + 2 * margin;
    const int fullHeight = box.height() + 2 * margin;
    if (fullWidth <= 0 || fullHeight <= 0 || detail <= 0)
        return {};
    const int w = int(std::ceil(fullWidth * detail));
    const int h = int(std::ceil(fullHeight * detail));
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(detail, detail);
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
    GaussianBlur::blurPlaneScaled(a, w, h, sigma, detail);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const double alpha = color.alphaF();
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double v = a[size_t(y) * w + x] * alpha;
            line[x] = qPremultiply(qRgba(red, green, blue, int(std::lround(v * 255))));
        }
    }
    out.setDevicePixelRatio(detail);
    return out;
}

double BoxShadowItem::detailFor(double sigma) {
    // A wide blur has nothing finer than a few pixels to show: half the pixels
    // each way hold it all, for a quarter of the work and memory, and the
    // scene graph's smooth scaling draws it back at full size.
    return sigma >= 8 ? 0.5 : 1.0;
}

QSize BoxShadowItem::picturedBox(QSize box, double r, double sigma) {
    // Past the corner and the blur's reach an edge is the same all along; one
    // more pixel on each side of the middle keeps a smooth stretch from
    // sampling anything that is not.
    const int half = int(std::ceil(std::max(r, 0.0))) + GaussianBlur::reach(sigma) + 1;
    const int full = 2 * half + 1;
    return {std::min(box.width(), full), std::min(box.height(), full)};
}

QList<BoxShadowItem::Piece> BoxShadowItem::pieces(QSize box, QSize pictured, int margin) {
    QList<Piece> out;
    if (box.isEmpty() || pictured.isEmpty())
        return out;
    for (const Span& row : spans(box.height(), pictured.height(), margin))
        for (const Span& column : spans(box.width(), pictured.width(), margin))
            if (row.targetLength > 0 && column.targetLength > 0)
                out.append({QRectF(column.targetStart, row.targetStart, column.targetLength, row.targetLength),
                            QRect(column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength)});
    return out;
}

QFuture<QImage> BoxShadowItem::sharedShadow(QSize pictured, double r, double sigma, int margin, const QColor& color) {
    PictureCache& cache = pictureCache();
    const QMutexLocker lock(&cache.mutex);
    const PictureCache::Key key{pictured.width(), pictured.height(), r, sigma, margin, color.rgba()};
    const auto found = cache.entries.find(key);
    if (found != cache.entries.end()) {
        found->second.lastUse = ++cache.uses;
        return found->second.picture;
    }
    if (cache.entries.size() >= keptPictures) {
        auto oldest = cache.entries.begin();
        for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        cache.entries.erase(oldest);
    }
    // A picture not ready when the frame needs it is taken off the pool and
    // made there and then, so waiting never costs more than making it.
    QFuture<QImage> picture = QtConcurrent::run([pictured, r, sigma, margin, color] {
        return shadowImage(pictured, r, sigma, margin, color, detailFor(sigma));
    });
    cache.entries.emplace(key, PictureCache::Entry{picture, ++cache.uses});
    return picture;
}

QSGNode* BoxShadowItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<ShadowNode*>(old);
    const QImage picture = m_picture.isValid() ? m_picture.result() : QImage();
    if (picture.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new ShadowNode;
    // The pieces still draw the previous texture until they are pointed at the
    // new one below; it must outlive that, or the renderer compares their
    // materials against a deleted texture.
    std::shared_ptr<QSGTexture> previous;
    if (node->pictureKey != picture.cacheKey()) {
        previous = std::move(node->texture);
        node->texture = textureFor(window(), picture);
        node->pictureKey = picture.cacheKey();
    }
    const QList<Piece> laid = pieces(m_box, m_pictured, margin());
    while (node->childCount() > laid.size()) {
        QSGNode* last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }
    while (node->childCount() < laid.size()) {
        QSGImageNode* piece = window()->createImageNode();
        piece->setOwnsTexture(false);
        piece->setFiltering(QSGTexture::Linear);
        node->appendChildNode(piece);
    }
    const QPointF offset(m_offsetX, m_offsetY);
    // The pieces are cut in the shadow's own pixels; the picture may hold fewer.
    const double detail = picture.devicePixelRatio();
    QSGNode* child = node->firstChild();
    for (const Piece& p : laid) {
        auto* piece = static_cast<QSGImageNode*>(child);
        piece->setTexture(node->texture.get());
        piece->setRect(p.target.translated(offset));
        piece->setSourceRect(QRectF(QPointF(p.source.topLeft()) * detail, QSizeF(p.source.size()) * detail));
        child = child->nextSibling();
    }
    return node;
}
