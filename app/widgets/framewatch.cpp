#include "widgets/framewatch.h"

FrameWatch::FrameWatch(QObject* parent) : QObject(parent) {}

void FrameWatch::setWindow(QQuickWindow* window) {
    if (window == m_window)
        return;
    m_window = window;
    listen();
    emit windowChanged();
}

void FrameWatch::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    listen();
    emit activeChanged();
}

void FrameWatch::listen() {
    disconnect(m_laidOut);
    disconnect(m_shown);
    if (!m_window || !m_active)
        return;
    // Emitted on the UI thread, after the frame's polish.
    m_laidOut = connect(m_window, &QQuickWindow::afterAnimating, this, &FrameWatch::laidOut);
    // Emitted on the render thread where it has one: queued to this object's.
    m_shown = connect(m_window, &QQuickWindow::frameSwapped, this, &FrameWatch::shown, Qt::QueuedConnection);
}
