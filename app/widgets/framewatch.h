#pragma once
// Tells a view about its window's next frames: `laidOut` once a frame's layout
// is done (positioners and anchors have placed everything, nothing is drawn
// yet), `shown` once a frame is on screen. It listens only while `active`.
//
// A view listens here, not with a QML Connections on the window: a window QML
// listens to once relays every signal it emits on the render thread (several
// each frame) to the UI thread as an object and an event of its own, for the
// rest of the window's life, whether any handler wants them or not.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQmlIntegration>

class FrameWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit FrameWatch(QObject* parent = nullptr);

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void windowChanged();
    void activeChanged();
    // A frame's layout is done: sizes and places are final for it.
    void laidOut();
    // A frame has been drawn and shown.
    void shown();

private:
    void listen();

    QPointer<QQuickWindow> m_window;
    bool m_active = true;
    QMetaObject::Connection m_laidOut;
    QMetaObject::Connection m_shown;
};
