#pragma once
// Where the keyboard's focus goes when a page comes, and where it goes when
// the control that held it goes: never nowhere, so that a screen reader always
// has something to say and Tab goes on from a sensible place.
//
// A page that comes (a route in place, a wizard's or the onboarding's next
// step, another mode of a view) gives the focus to its first heading that is
// shown, so that a screen reader announces the page, or else to its first
// control. A heading is no Tab stop: it holds the focus until the focus moves
// on, Tab and Shift+Tab going on from it to the controls after and before it,
// and Tab never comes back to it.
//
// A control that goes while it holds the focus, or while a layer it opened
// is open (its row removed, its page closed, hidden or disabled), leaves the
// focus to the nearest control that remains (FocusSpot).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQmlIntegration>

namespace PageFocus {

// An item's attached `Accessible` object, or null (Qt Quick's type for it is
// not public: it is a child of the item).
[[nodiscard]] QObject* accessibleOf(const QQuickItem* item);
// Whether `item` is `ancestor` or lies under it.
[[nodiscard]] bool within(const QQuickItem* item, const QQuickItem* ancestor);
// Shown, enabled and in a window: a user can reach it.
[[nodiscard]] bool isLive(const QQuickItem* item);
// On the accessibility bus: it has an accessible role and is not hidden from it.
[[nodiscard]] bool isExposed(const QQuickItem* item);

// Gives `item` the focus where it is: nothing scrolls to show it (FocusFollower
// leaves the pages alone), as the user sees it already or left the page as it
// is (a click's control, a closed layer's opener). `byPointer`: the focus came
// with a click, and a control that draws a ring for the keyboard's focus sets
// its `focusByPointer` and draws none.
void focusInPlace(QQuickItem* item, bool byPointer);
// Whether `item` is taking the focus through focusInPlace right now.
[[nodiscard]] bool isPlacing(const QQuickItem* item);
// Whether `item` holds the focus a click gave it (its `focusByPointer`).
[[nodiscard]] bool isFocusedByPointer(const QQuickItem* item);

} // namespace PageFocus

// Where a control that held the focus was: the control, its ancestors up to
// the window and its place in each of them (taken when it was noted), so that
// the focus can go on from there once it has gone.
class FocusSpot {
public:
    FocusSpot() = default;
    explicit FocusSpot(QQuickItem* item);

    [[nodiscard]] bool isEmpty() const { return m_path.isEmpty(); }
    // Whether `item` is the control or one of the ancestors it had.
    [[nodiscard]] bool holds(const QQuickItem* item) const;

    // Where the focus goes now: the control itself while it is still there;
    // else, in the nearest ancestor it had that is still shown, the control
    // nearest its place: the closest, and among equally close ones the next
    // in reading order, else the one before; one of several rows alike goes
    // to another row first (the row that took its place or the next row; the
    // row above when it was the last; what lies around the list when no row
    // is left). Once that ancestor holds pages (a page stack, a
    // switcher), the page it shows now puts the focus where it does on
    // arrival. Null when nothing is left to take it.
    [[nodiscard]] QQuickItem* successor() const;

private:
    QList<QPointer<QQuickItem>> m_path; // the control, then its ancestors
    QList<QRectF> m_places;             // the control's place in each of them
    // In each, the class of the child it lay in, when it held others alike
    // (rows): those are looked at first. Empty otherwise.
    QList<QByteArray> m_rowKinds;
};

// Set on an item that shows pages one at a time (the page stack, a switcher):
// `PageArrival.holdsPages: true`. A control gone from a page it showed hands
// the focus to the page it shows now. `PageArrival.arrive(page)` puts the
// focus on a page that comes.
class PageArrival : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageArrival is set on an item")
    QML_ATTACHED(PageArrival)
    Q_PROPERTY(bool holdsPages READ holdsPages WRITE setHoldsPages NOTIFY holdsPagesChanged)

public:
    explicit PageArrival(QObject* item);
    static PageArrival* qmlAttachedProperties(QObject* object) { return new PageArrival(object); }

    [[nodiscard]] bool holdsPages() const { return m_holdsPages; }
    void setHoldsPages(bool holds);

    // Where `page` puts the focus when it comes: its first heading shown, else
    // its first control in Tab order; null when it has neither.
    [[nodiscard]] static QQuickItem* target(QQuickItem* page);
    // The first control of `root` in Tab order (`root` itself when it is one),
    // or null.
    [[nodiscard]] static QQuickItem* firstControl(QQuickItem* root);
    // Moves the focus to the target of `page`, unless the focus is on one of
    // its controls already (its content took it, or Tab went on meanwhile) or
    // `page` lies under an open layer (a sheet opened meanwhile keeps it). A
    // page not in a window yet arrives once it is; one whose content is still
    // being built (a loader in the background) arrives once it shows its
    // heading, or once it is built, unless a key or a press came first.
    // Answers whether the focus moved.
    Q_INVOKABLE static bool arrive(QQuickItem* page);
    // Whether `page` shows its heading, or shows a target and builds nothing
    // more: where it puts the focus is known.
    [[nodiscard]] static bool isBuilt(QQuickItem* page);
    // As `arrive`, at once: content still being built is not waited for.
    static bool arriveNow(QQuickItem* page);
    // How the focus comes: scrolled into sight, where it is, or where it is
    // and from a click (PageFocus::focusInPlace).
    enum class Coming { Shown, InPlace, ByPointer };
    // Gives `item` the focus. A heading (no Tab stop) takes Tab while it holds
    // it, so that Tab and Shift+Tab go on from where it is.
    static void focus(QQuickItem* item, Coming coming = Coming::Shown);
    // A click on a control that is a Tab stop gives it the focus (no ring, no
    // scroll): what the click opens gives it back there when it closes.
    Q_INVOKABLE static void focusByPointer(QQuickItem* item);

signals:
    void holdsPagesChanged();

private:
    static void arriveWhenBuilt(QQuickItem* page);

    bool m_holdsPages = false;
};
