/*
 * Paints a filled panel whose two upper corners and one lower corner share a radius, while the
 * other lower corner, left or right, has its own. The setters all go through one helper that
 * signals and repaints only on a real change.
 */
#include "widgets/bubblepanelitem.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BubblePanelItem::BubblePanelItem(QQuickItem* parent) : PictureItem(parent) { setAntialiasing(true); }

template <typename T>
void BubblePanelItem::set(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    emit changed();
    update();
}

void BubblePanelItem::setColor(const QColor& color) { set(m_color, color); }
void BubblePanelItem::setRadius(double radius) { set(m_radius, radius); }
void BubblePanelItem::setPointRadius(double radius) { set(m_pointRadius, radius); }
void BubblePanelItem::setPointLeft(bool left) { set(m_pointLeft, left); }

void BubblePanelItem::paint(QPainter* painter) {
    const QRectF r = boundingRect();
    if (r.isEmpty())
        return;
    // Half the shorter side is the most a corner can take before two arcs on one side overlap: in
    // a 100 by 40 panel a radius of 30 becomes 20.
    const double most = std::min(r.width(), r.height()) / 2;
    const double round = std::clamp(m_radius, 0.0, most);
    const double pointed = std::clamp(m_pointRadius, 0.0, most);
    const double lowerLeft = m_pointLeft ? pointed : round;
    const double lowerRight = m_pointLeft ? round : pointed;
    // Clockwise from the top edge; each corner an arc of its own radius.
    QPainterPath path;
    path.moveTo(r.left() + round, r.top());
    path.lineTo(r.right() - round, r.top());
    // Qt counts angles counterclockwise from three o'clock, so a sweep of -90 from 90 runs
    // clockwise from the top edge to the right one. With a radius of 0 the line before already
    // ends in the corner and the arc adds nothing.
    path.arcTo(QRectF(r.right() - 2 * round, r.top(), 2 * round, 2 * round), 90, -90);
    path.lineTo(r.right(), r.bottom() - lowerRight);
    path.arcTo(QRectF(r.right() - 2 * lowerRight, r.bottom() - 2 * lowerRight, 2 * lowerRight, 2 * lowerRight), 0, -90);
    path.lineTo(r.left() + lowerLeft, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * lowerLeft, 2 * lowerLeft, 2 * lowerLeft), 270, -90);
    path.lineTo(r.left(), r.top() + round);
    path.arcTo(QRectF(r.left(), r.top(), 2 * round, 2 * round), 180, -90);
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, m_color);
}
