#pragma once
// Keeps the keyboard's focus in sight: when the focus moves to an item that a
// scrolling view holds outside its viewport (a field in a list's footer, the
// next control down a long page), each enclosing view scrolls just enough to
// show it. Without it, Tab and the accessibility bus's "grab focus" reach
// controls the user cannot see.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

namespace FocusFollow {

// What a scrolling view shows along one axis: its content offset and viewport
// length, and the offsets it can take (from the content's start to its end
// less the viewport).
struct Viewport {
    double offset = 0;
    double length = 0;
    double minOffset = 0;
    double maxOffset = 0;
};

// The offset that shows [start, start + length) (content coordinates) with
// `margin` around it where there is room; the same offset when it is already
// in full view. Larger than the viewport: its start is shown.
[[nodiscard]] double offsetToShow(const Viewport& view, double start, double length, double margin);

// Scrolls every view enclosing `item` (the innermost first) to show it.
void reveal(QQuickItem* item, double margin = 16);

} // namespace FocusFollow

class FocusFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

signals:
    void windowChanged();

private:
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
};
