/*
 * Turns what a subclass draws with QPainter into a textured scene graph node. A changed detail or
 * pixel ratio only calls update(); updatePaintNode() later sizes an image by pixelRatio(), runs
 * paint() on it and uploads it. The node is reused between passes.
 */
#include "widgets/pictureitem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void PictureItem::setDetail(qreal detail) {
    // Clamped before the comparison, so 0.5 set over 1 changes nothing and emits nothing.
    detail = std::max(detail, 1.0);
    if (qFuzzyCompare(detail, m_detail))
        return;
    m_detail = detail;
    emit detailChanged();
    update();
}

qreal PictureItem::pixelRatio() const { return (window() ? window()->effectiveDevicePixelRatio() : 1.0) * m_detail; }

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QQuickWindow* win = window();
    const QRectF bounds = boundingRect();
    const qreal dpr = pixelRatio();
    // Rounded up to cover a fractional edge: 100.5 wide at ratio 1.5 gives 151 pixels.
    const QSize pixels(int(std::ceil(bounds.width() * dpr)), int(std::ceil(bounds.height() * dpr)));
    if (!win || pixels.isEmpty() || !hasContent()) {
        delete old;
        return nullptr;
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is uploaded.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, antialiasing());
        paint(&painter);
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = win->createImageNode();
        // The node deletes its former texture when given another, so repaints leak none.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    // The texture takes the picture; the picture itself goes when this returns.
    node->setTexture(win->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
    node->setRect(bounds);
    return node;
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
