#include "widgets/rowtabchain.h"

#include <QKeyEvent>
#include <QMetaEnum>

#include <algorithm>

namespace {

// Qt Quick's views keep their API private: they are reached through their
// meta-object, which ListView and GridView share.
QQuickItem* itemProperty(const QQuickItem* view, const char* name) { return view->property(name).value<QQuickItem*>(); }

QQuickItem* itemAtIndex(QQuickItem* view, int row) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

int indexAt(QQuickItem* view, QPointF point) {
    int row = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    return row;
}

// Scrolls just enough for the row to be in view, which makes it.
void bringIntoBeing(QQuickItem* view, int row) {
    const QMetaObject* meta = view->metaObject();
    const int enumIndex = meta->indexOfEnumerator("PositionMode");
    if (enumIndex < 0)
        return;
    const int contain = meta->enumerator(enumIndex).keyToValue("Contain");
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
}

// The child of `ancestor` on the way up from `item`; null outside it.
QQuickItem* childHolding(const QQuickItem* ancestor, QQuickItem* item) {
    for (QQuickItem* it = item; it; it = it->parentItem())
        if (it->parentItem() == ancestor)
            return it;
    return nullptr;
}

bool holds(const QQuickItem* outer, const QQuickItem* item) {
    return outer && item && (outer == item || outer->isAncestorOf(item));
}

// The first control of `item` going down (the item itself when it is one: a
// pill, a card), its last going up.
QQuickItem* stopWithin(QQuickItem* item, bool forward) {
    if (!item || !item->isVisible())
        return nullptr;
    QQuickItem* self = item->activeFocusOnTab() && item->isEnabled() ? item : nullptr;
    if (forward && self)
        return self;
    QQuickItem* first = item->nextItemInFocusChain(true);
    if (!holds(item, first) || first == item)
        return self;
    QQuickItem* stop = first;
    if (!forward)
        for (QQuickItem* next = first->nextItemInFocusChain(true); holds(item, next) && next != first && next != item;
             next = next->nextItemInFocusChain(true))
            stop = next;
    return stop;
}

} // namespace

// Every chain set on a view; each window's Tab is routed once, by the first
// of its chains.
static QList<RowTabChain*>& chains() {
    static QList<RowTabChain*> all;
    return all;
}

RowTabChain::RowTabChain(QObject* view) : QObject(view), m_view(qobject_cast<QQuickItem*>(view)) {
    if (m_view)
        connect(m_view, &QQuickItem::windowChanged, this, &RowTabChain::watchWindow);
    chains().append(this);
}

RowTabChain::~RowTabChain() { chains().removeAll(this); }

void RowTabChain::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    watchWindow();
    emit enabledChanged();
}

void RowTabChain::watchWindow() {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = m_enabled && m_view ? m_view->window() : nullptr;
    // The window sees a key before the focused control, whose own Tab would
    // follow Qt's chain.
    if (m_window)
        m_window->installEventFilter(this);
}

bool RowTabChain::takesPart(const QQuickWindow* window) const {
    return m_enabled && m_view && m_window == window && m_view->isVisible() && m_view->isEnabled();
}

bool RowTabChain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab)
        return false;
    const auto first = std::find_if(chains().cbegin(), chains().cend(), [&](const RowTabChain* chain) {
        return chain->m_enabled && chain->m_window == m_window;
    });
    if (first == chains().cend() || *first != this)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    // Qt's own next stop is taken once, before any row moves: a view making
    // a row can give it an item it kept out of sight, which changes Qt's
    // chain, so asking again once the rows moved answers another stop.
    QQuickItem* usual = focus ? focus->nextItemInFocusChain(!backward) : nullptr;
    if (!usual)
        return false;
    QQuickItem* next = nextStop(m_window, focus, usual, !backward);
    QQuickItem* target = next != usual ? next : nullptr;
    // A row reached, Qt's own way too (a row the view still holds out of
    // sight since a scroll), is scrolled to by the view's own positioning
    // first: the focus follower's scroll alone would jump through rows the
    // view only estimates, and the view, clamping to its estimate, would
    // drop the row and the focus with it.
    if (QQuickItem* shown = shownInItsRow(next, !backward))
        target = shown;
    // Qt's way, unless rows made on the way changed it.
    if (!target && focus->nextItemInFocusChain(!backward) != usual)
        target = usual;
    if (!target)
        return false;
    target->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    event->accept();
    return true;
}

QQuickItem* RowTabChain::nextStop(QQuickWindow* window, QQuickItem* focus, QQuickItem* usual, bool forward) {
    QList<const RowTabChain*> taking;
    for (const RowTabChain* chain : chains())
        if (chain->takesPart(window))
            taking.append(chain);
    // The view whose row holds the focus moves it first.
    const RowTabChain* owner = nullptr;
    QQuickItem* target = usual;
    for (const RowTabChain* chain : taking) {
        const int row = chain->rowOf(focus);
        if (row < 0)
            continue;
        owner = chain;
        target = chain->fromRow(focus, row, usual, forward);
        if (!target)
            return usual;
        break;
    }
    // Where that lands in another view's rows, it enters them at their end.
    for (const RowTabChain* chain : taking) {
        if (chain == owner)
            continue;
        if (QQuickItem* entry = chain->entering(focus, target, forward)) {
            target = entry;
            break;
        }
    }
    return target;
}

QQuickItem* RowTabChain::shownInItsRow(QQuickItem* item, bool forward) const {
    if (!item || !m_window)
        return nullptr;
    for (const RowTabChain* chain : chains()) {
        const int row = chain->takesPart(m_window) ? chain->rowOf(item) : -1;
        if (row < 0)
            continue;
        bringIntoBeing(chain->m_view, row);
        return chain->rowOf(item) == row ? item : chain->rowStop(row, forward);
    }
    return nullptr;
}

QQuickItem* RowTabChain::fromRow(QQuickItem* focus, int row, QQuickItem* usual, bool forward) const {
    // (The current row out of sight is no item of the view's index.)
    QQuickItem* content = itemProperty(m_view, "contentItem");
    if (holds(childHolding(content, focus), usual))
        return nullptr;
    QQuickItem* target = stopAfterRow(row, forward);
    // Past the rows: the footer going down, the header going up, whichever
    // order the view made them in; else what follows the view.
    if (!target)
        target = stopWithin(itemProperty(m_view, forward ? "footerItem" : "headerItem"), forward);
    return target ? target : pastRows(usual, forward);
}

QQuickItem* RowTabChain::entering(QQuickItem* from, QQuickItem* to, bool forward) const {
    if (rowOf(from) >= 0)
        return nullptr;
    const int end = forward ? -1 : m_view->property("count").toInt();
    // The header and the footer lie between the rows and the rest of the
    // window, whatever order the view made its items in: Qt's chain meets a
    // row made before the header, or after the footer, out of place until
    // the rows are put in reading order.
    QQuickItem* nearEdge = itemProperty(m_view, forward ? "headerItem" : "footerItem");
    const QQuickItem* farEdge = itemProperty(m_view, forward ? "footerItem" : "headerItem");
    if (inRows(to)) {
        // Leaving the view past its far edge: what lies past the rows.
        if (holds(farEdge, from))
            return pastRows(to, forward);
        // Coming from outside it: its near edge first.
        if (!holds(nearEdge, from))
            if (QQuickItem* stop = stopWithin(nearEdge, forward))
                return stop;
        return stopAfterRow(end, forward);
    }
    // Between the header and the footer with no row made in between.
    if (holds(nearEdge, from) && !holds(nearEdge, to))
        return stopAfterRow(end, forward);
    return nullptr;
}

int RowTabChain::rowOf(QQuickItem* item) const {
    QQuickItem* content = itemProperty(m_view, "contentItem");
    QQuickItem* delegate = content ? childHolding(content, item) : nullptr;
    if (!delegate || !delegate->isVisible())
        return -1;
    const int row =
        indexAt(m_view, QPointF(delegate->x() + delegate->width() / 2, delegate->y() + delegate->height() / 2));
    if (row >= 0 && itemAtIndex(m_view, row) == delegate)
        return row;
    // The current row is kept made out of sight, where the view left it.
    if (delegate == itemProperty(m_view, "currentItem"))
        return m_view->property("currentIndex").toInt();
    return -1;
}

bool RowTabChain::inRows(QQuickItem* item) const {
    if (rowOf(item) >= 0)
        return true;
    // A row the view keeps for reuse stays in its content, out of sight but
    // not hidden: it is no stop of its own. Rows have an index; the view's
    // other content (a header, a footer, an item of the page's) has none.
    QQuickItem* content = itemProperty(m_view, "contentItem");
    QQuickItem* delegate = content ? childHolding(content, item) : nullptr;
    return delegate && delegate != itemProperty(m_view, "headerItem") &&
           delegate != itemProperty(m_view, "footerItem") && delegate->metaObject()->indexOfProperty("index") >= 0;
}

QQuickItem* RowTabChain::rowStop(int row, bool forward) const {
    QQuickItem* delegate = itemAtIndex(m_view, row);
    if (!delegate) {
        bringIntoBeing(m_view, row);
        delegate = itemAtIndex(m_view, row);
    }
    return stopWithin(delegate, forward);
}

QQuickItem* RowTabChain::stopAfterRow(int from, bool forward) const {
    const int count = m_view->property("count").toInt();
    for (int row = from + (forward ? 1 : -1); row >= 0 && row < count; row += forward ? 1 : -1)
        if (QQuickItem* stop = rowStop(row, forward))
            return stop;
    return nullptr;
}

QQuickItem* RowTabChain::pastRows(QQuickItem* item, bool forward) const {
    for (QQuickItem* it = item; it; it = it->nextItemInFocusChain(forward)) {
        if (!inRows(it))
            return it;
        if (it->nextItemInFocusChain(forward) == item)
            break;
    }
    return nullptr;
}
