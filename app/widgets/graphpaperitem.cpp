#include "widgets/graphpaperitem.h"

#include <QPainter>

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

GraphPaperItem::GraphPaperItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void GraphPaperItem::setSpacing(double spacing) {
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    emit changed();
    update();
}

void GraphPaperItem::setLineColor(const QColor& color) {
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    emit changed();
    update();
}

void GraphPaperItem::setBackgroundColor(const QColor& color) {
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    emit changed();
    update();
}

void GraphPaperItem::setLineWidth(double width) {
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    emit changed();
    update();
}

void GraphPaperItem::paint(QPainter* painter) {
    ++m_paints;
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
