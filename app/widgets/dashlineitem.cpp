/*
 * Paints a dashed line in one colour, computing the dash positions afresh from the item's width at
 * each paint.
 */
#include "widgets/dashlineitem.h"

#include <QPainter>

DashLineItem::DashLineItem(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setImplicitHeight(2);
}

void DashLineItem::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

QList<double> DashLineItem::dashStarts(double width) {
    QList<double> starts;
    // A width of 20 gives starts at 0, 8 and 16; a width of 0 gives none.
    for (double x = 0; x < width; x += period)
        starts.append(x);
    return starts;
}

void DashLineItem::paint(QPainter* painter) {
    QPen pen(m_color, strokeWidth);
    // Round caps add half the stroke, 0.75 px, to both ends of a dash.
    pen.setCapStyle(Qt::RoundCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    const double y = height() / 2;
    for (const double x : dashStarts(width()))
        painter->drawLine(QPointF(x, y), QPointF(x + dash, y));
}
