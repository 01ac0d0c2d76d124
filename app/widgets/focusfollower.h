#pragma once
// Keeps the keyboard's focus in sight: when the focus moves to an item that a
// scrolling view holds outside its viewport (a field in a list's footer, the
// next control down a long page), each enclosing view scrolls just enough to
// show it, clear of the bars drawn over the view (`Overlaid`). Without it, Tab
// and the accessibility bus's "grab focus" reach controls the user cannot see.
// It also scrolls pages by keys: Page Up/Down, Home/End and the arrows that no
// control takes scroll the page the focus is on, so a keyboard user reads a
// page whose text takes no focus (a recipe's steps) down to its end.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

#include "widgets/pagearrival.h"

namespace FocusFollow {

// What a scrolling view shows along one axis, in content coordinates: where
// the part of it that shows starts (under the bars over it) and how long that
// part is, and the starts it can take as the view scrolls from one end to the
// other.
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

// A key's scroll of a page.
enum class Scroll { LineUp, LineDown, PageUp, PageDown, ToStart, ToEnd };

// How far an arrow key scrolls.
inline constexpr double lineStep = 48;

// The offset a scroll takes a view to: a line; a page less a line, so that
// the line at the page's edge stays in sight; or the content's start or end.
[[nodiscard]] double scrolledOffset(const Viewport& view, Scroll scroll);

// The view the page keys scroll while `focus` holds the keyboard focus: the
// innermost one around it that scrolls up and down; else, with the focus on a
// control outside it (a page's floating back button), the largest shown one
// nearest to the focus. Null when nothing there scrolls.
[[nodiscard]] QQuickItem* pageFor(QQuickItem* focus);

// Scrolls a view up or down; answers whether it moved.
bool scrollPage(QQuickItem* view, Scroll scroll);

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

// The bars a page draws over its scrolling view (a top bar, a floating card,
// a finish bar), set on the view: `Flickable { Overlaid.bottom: card }`. What
// lies under them is hidden, so a focused item is shown clear of them and a
// page key scrolls by the part of the view between them. A bar not shown
// covers nothing.
class Overlaid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Overlaid is set on a scrolling view")
    QML_ATTACHED(Overlaid)
    Q_PROPERTY(QQuickItem* top MEMBER m_top NOTIFY barsChanged)
    Q_PROPERTY(QQuickItem* bottom MEMBER m_bottom NOTIFY barsChanged)

public:
    explicit Overlaid(QObject* view) : QObject(view) {}
    static Overlaid* qmlAttachedProperties(QObject* object) { return new Overlaid(object); }

    // How much of the view's height its bars hide, at its top and its bottom.
    [[nodiscard]] double coveredTop() const;
    [[nodiscard]] double coveredBottom() const;

signals:
    void barsChanged();

private:
    QPointer<QQuickItem> m_top;
    QPointer<QQuickItem> m_bottom;
};

// The window's keeper of the focus: it keeps the focused control in sight (see
// above), and when that control goes while it holds the focus (its row is
// removed, its page closes, it is hidden or disabled), the focus goes on to
// the nearest control that remains (FocusSpot), instead of nowhere; from a
// control a click had focused, without scrolling. A control that is still
// there keeps the focus whatever the list around it does: a list hands its
// focus to the row it makes current as its rows change, and that would take
// it from a field in the list's header as each letter typed refilters it.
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

protected:
    // The window's root item gets the keys no item took on their way up
    // from the focused one: the page keys among them scroll the page. So do
    // those that reach a list or a grid from inside it (a list box aside),
    // which would move its current item instead.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged();
    [[nodiscard]] bool takenByItsList(const QQuickItem* focus) const;
    void queueRecovery();
    void recover();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_root;
    QMetaObject::Connection m_connection;
    // The last control that held the focus.
    QPointer<QQuickItem> m_focused;
    QMetaObject::Connection m_hiding;
    FocusSpot m_spot;
    // The last control had the focus from a click.
    bool m_byPointer = false;
    bool m_recoveryQueued = false;
};
