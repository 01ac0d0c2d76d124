#pragma once
// Keeps the keyboard's focus in sight: when the focus moves to an item that a
// scrolling view holds outside its viewport (a field in a list's footer, the
// next control down a long page), each enclosing view scrolls just enough to
// show it. Without it, Tab and the accessibility bus's "grab focus" reach
// controls the user cannot see.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

#include "widgets/pagearrival.h"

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

// Restacks the children of `content` in reading order, top to bottom, then
// left to right (the order is stable among equals). The order of an item's
// children is the order Tab takes them in (and the order they are painted in).
void sortForReading(QQuickItem* content);

} // namespace FocusFollow

// Keeps the items of a list or a grid (its delegates, header and footer) in
// reading order, so that Tab goes through them as they are read: a view adds
// each item when it makes it, the footer before the rows and a row scrolled
// back into view after the ones below it. Set on the view:
// `ListView { ReadingOrder.enabled: true }`. Only for views whose items do not
// overlap (their painting order follows).
class ReadingOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ReadingOrder is set on a list or a grid")
    QML_ATTACHED(ReadingOrder)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ReadingOrder(QObject* view);
    static ReadingOrder* qmlAttachedProperties(QObject* object) { return new ReadingOrder(object); }

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private:
    void follow(QQuickItem* child);
    void schedule();
    void sort();

    QPointer<QQuickItem> m_content;
    bool m_enabled = false;
    bool m_scheduled = false;
    QMetaObject::Connection m_childrenWatch;
    // Each item of the view, with the connections that follow it.
    QHash<QQuickItem*, QList<QMetaObject::Connection>> m_followed;
};

// The window's keeper of the focus: it keeps the focused control in sight (see
// above), and when that control goes while it holds the focus (its row is
// removed, its page closes, it is hidden or disabled), the focus goes on to
// the nearest control that remains (FocusSpot), instead of nowhere.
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
    void focusChanged();
    void queueRecovery();
    void recover();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    // The last control that held the focus.
    QPointer<QQuickItem> m_focused;
    QMetaObject::Connection m_hiding;
    FocusSpot m_spot;
    bool m_recoveryQueued = false;
};
