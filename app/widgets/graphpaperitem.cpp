/*
 * Draws a sheet of grid paper as a Qt Quick item. A changed property or size asks for an update,
 * and the scene graph then calls updatePaintNode, which reads the current members and brings a
 * flat list of rectangle nodes up to date. The same sheet can also be drawn with a QPainter
 * through paint. Both take their line positions from gridLines, but only the node path snaps them
 * to device pixels.
 */
#include "widgets/graphpaperitem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

// Both ends count: a width of 100 at spacing 25 gives 0, 25, 50, 75 and 100, while 90 stops at 75.
// Positions are multiplied out, not summed, so rounding errors do not build up. A spacing of zero
// would never end the loops, hence the early return.
GridLines gridLines(const QSizeF& size, double spacing) {
    GridLines lines;
    if (spacing <= 0)
        return lines;
    for (int i = 0; i * spacing <= size.width(); ++i)
        lines.xs.append(i * spacing);
    for (int i = 0; i * spacing <= size.height(); ++i)
        lines.ys.append(i * spacing);
    return lines;
}

// Thickness below one device pixel becomes opacity: a width of 0.5 keeps half the alpha at ratio 1
// and all of it at ratio 2.
QColor hairlineColor(const QColor& line, double width, double devicePixelRatio) {
    QColor c = line;
    c.setAlphaF(float(line.alphaF() * std::clamp(width * devicePixelRatio, 0.0, 1.0)));
    return c;
}

// Without this flag the scene graph never calls updatePaintNode.
GraphPaperItem::GraphPaperItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void GraphPaperItem::changeLook() {
    emit changed();
    update();
}

void GraphPaperItem::setSpacing(double spacing) {
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    changeLook();
}

void GraphPaperItem::setLineColor(const QColor& color) {
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    changeLook();
}

void GraphPaperItem::setBackgroundColor(const QColor& color) {
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    changeLook();
}

void GraphPaperItem::setLineWidth(double width) {
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    changeLook();
}

void GraphPaperItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void GraphPaperItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The lines snap to device pixels.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

void GraphPaperItem::paint(QPainter* painter) const {
    const QRectF r = boundingRect();
    painter->fillRect(r, m_backgroundColor);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_lineColor, m_lineWidth));
    const GridLines lines = gridLines(r.size(), m_spacing);
    for (double x : lines.xs)
        painter->drawLine(QPointF(x, 0), QPointF(x, r.height()));
    for (double y : lines.ys)
        painter->drawLine(QPointF(0, y), QPointF(r.width(), y));
}

QSGNode* GraphPaperItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QQuickWindow* win = window();
    const QRectF r = boundingRect();
    // The old node belongs to this function, so it is deleted before null replaces it.
    if (!win || r.isEmpty()) {
        delete old;
        return nullptr;
    }
    // The paper is the first child; the lines follow. Nodes are reused and only
    // the surplus made or dropped, so a resize does not rebuild the paper.
    QSGNode* root = old ? old : new QSGNode;
    // Indices must rise from 0 without gaps, because a missing child is appended at the end.
    auto rectAt = [&](int index) {
        QSGNode* child = root->childAtIndex(index);
        if (!child) {
            child = win->createRectangleNode();
            root->appendChildNode(child);
        }
        return static_cast<QSGRectangleNode*>(child);
    };
    QSGRectangleNode* paper = rectAt(0);
    paper->setRect(r);
    paper->setColor(m_backgroundColor);

    const double dpr = win->effectiveDevicePixelRatio();
    // At ratio 2 this is 0.5: a line at 10.3 snaps to 10, and one at the far edge of 100 moves in
    // to 99.5.
    const double hair = 1.0 / dpr;
    const QColor ink = hairlineColor(m_lineColor, m_lineWidth, dpr);
    // A line centred on x covers the device pixel that holds x; the last one
    // stays inside the paper.
    auto snap = [&](double v, double extent) { return std::min(std::floor(v * dpr) / dpr, extent - hair); };
    const GridLines lines = gridLines(r.size(), m_spacing);
    int index = 1;
    if (m_lineColor.alpha() > 0) {
        for (double x : lines.xs) {
            QSGRectangleNode* line = rectAt(index++);
            line->setRect(QRectF(snap(x, r.width()), 0, hair, r.height()));
            line->setColor(ink);
        }
        for (double y : lines.ys) {
            QSGRectangleNode* line = rectAt(index++);
            line->setRect(QRectF(0, snap(y, r.height()), r.width(), hair));
            line->setColor(ink);
        }
    }
    // Here index equals the number of nodes in use; with a fully transparent line colour it is
    // still 1, so only the paper stays.
    while (root->childCount() > index) {
        QSGNode* surplus = root->lastChild();
        root->removeChildNode(surplus);
        delete surplus;
    }
    return root;
}
