#include "widgets/touchblocker.h"

TouchBlocker::TouchBlocker(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

void TouchBlocker::setHoverEnabled(bool enabled) {
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged();
}

// An item ignores these by default, which hands them on to what lies below.
void TouchBlocker::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TouchBlocker::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void TouchBlocker::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TouchBlocker::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void TouchBlocker::wheelEvent(QWheelEvent* event) { event->accept(); }
