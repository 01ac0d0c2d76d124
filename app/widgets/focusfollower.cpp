#include "widgets/focusfollower.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace FocusFollow {

double offsetToShow(const Viewport& view, double start, double length, double margin) {
    const double end = start + length;
    double offset = view.offset;
    if (length > view.length)
        offset = start - margin;
    else if (start < view.offset)
        offset = start - margin;
    else if (end > view.offset + view.length)
        offset = end + margin - view.length;
    else
        return view.offset;
    return std::clamp(offset, view.minOffset, std::max(view.minOffset, view.maxOffset));
}

namespace {

// A Flickable (ListView, GridView, …) is known by its content item and offsets:
// the type itself is private to Qt Quick.
bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

// One axis of a view: the property names of its offset, origin, content
// length and the margins before and after its content.
struct Axis {
    const char* offset;
    const char* origin;
    const char* content;
    const char* marginBefore;
    const char* marginAfter;
};

constexpr Axis vertical{"contentY", "originY", "contentHeight", "topMargin", "bottomMargin"};
constexpr Axis horizontal{"contentX", "originX", "contentWidth", "leftMargin", "rightMargin"};

// What the bars over a view hide at its start and its end, up and down.
struct Covered {
    double start = 0;
    double end = 0;
};

Covered coveredOf(const QQuickItem* view) {
    // The attached object is the view's child.
    const auto* bars = view->findChild<Overlaid*>(QString(), Qt::FindDirectChildrenOnly);
    return bars ? Covered{bars->coveredTop(), bars->coveredBottom()} : Covered{};
}

// The view's viewport along an axis, less what `covered` hides. Its offsets
// run from the content's start less the margin before it to the content's end
// and the margin after it.
Viewport viewportOf(const QQuickItem* flickable, const Axis& axis, double length, Covered covered) {
    const double offset = flickable->property(axis.offset).toDouble();
    const double origin = flickable->property(axis.origin).toDouble();
    const double content = flickable->property(axis.content).toDouble();
    const double before = flickable->property(axis.marginBefore).toDouble();
    const double after = flickable->property(axis.marginAfter).toDouble();
    return {offset + covered.start, length - covered.start - covered.end, origin - before + covered.start,
            origin + content + after - length + covered.start};
}

void scrollTo(QQuickItem* flickable, const Axis& axis, const Viewport& view, double wanted, Covered covered) {
    if (wanted != view.offset)
        flickable->setProperty(axis.offset, wanted - covered.start);
}

void scrollToShow(QQuickItem* flickable, QQuickItem* item, double margin) {
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const Covered covered = coveredOf(flickable);
    const Viewport down = viewportOf(flickable, vertical, flickable->height(), covered);
    if (down.maxOffset > down.minOffset)
        scrollTo(flickable, vertical, down, offsetToShow(down, rect.y(), rect.height(), margin), covered);
    const Viewport across = viewportOf(flickable, horizontal, flickable->width(), {});
    if (across.maxOffset > across.minOffset)
        scrollTo(flickable, horizontal, across, offsetToShow(across, rect.x(), rect.width(), margin), {});
}

bool scrollsDown(const QQuickItem* item) {
    if (!isFlickable(item) || !item->property("interactive").toBool())
        return false;
    const Viewport view = viewportOf(item, vertical, item->height(), coveredOf(item));
    return view.maxOffset - view.minOffset >= 1;
}

// Shown to the user and open to input: not hidden, transparent, or disabled
// (as what an open sheet covers is).
bool inPlay(const QQuickItem* item) { return item->isVisible() && item->isEnabled() && item->opacity() > 0; }

// The largest view under `item` that scrolls up and down, leaving out `skipped`
// (searched already) and whatever is out of play.
QQuickItem* largestPageUnder(QQuickItem* item, const QQuickItem* skipped) {
    QQuickItem* best = nullptr;
    double bestArea = 0;
    QList<QQuickItem*> pending = item->childItems();
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeLast();
        if (next == skipped || !inPlay(next))
            continue;
        if (scrollsDown(next) && next->width() * next->height() > bestArea) {
            best = next;
            bestArea = next->width() * next->height();
        }
        pending.append(next->childItems());
    }
    return best;
}

} // namespace

double scrolledOffset(const Viewport& view, Scroll scroll) {
    const double page = std::max(lineStep, view.length - lineStep);
    double offset = view.offset;
    switch (scroll) {
    case Scroll::LineUp:
        offset -= lineStep;
        break;
    case Scroll::LineDown:
        offset += lineStep;
        break;
    case Scroll::PageUp:
        offset -= page;
        break;
    case Scroll::PageDown:
        offset += page;
        break;
    case Scroll::ToStart:
        offset = view.minOffset;
        break;
    case Scroll::ToEnd:
        offset = view.maxOffset;
        break;
    }
    return std::clamp(offset, view.minOffset, std::max(view.minOffset, view.maxOffset));
}

void reveal(QQuickItem* item, double margin) {
    if (!item)
        return;
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (isFlickable(ancestor))
            scrollToShow(ancestor, item, margin);
}

QQuickItem* pageFor(QQuickItem* focus) {
    for (QQuickItem* item = focus; item; item = item->parentItem())
        if (scrollsDown(item))
            return item;
    const QQuickItem* searched = nullptr;
    for (QQuickItem* item = focus; item; searched = item, item = item->parentItem())
        if (QQuickItem* found = largestPageUnder(item, searched))
            return found;
    return nullptr;
}

bool scrollPage(QQuickItem* view, Scroll scroll) {
    if (!view || !scrollsDown(view))
        return false;
    const Covered covered = coveredOf(view);
    const Viewport shown = viewportOf(view, vertical, view->height(), covered);
    const double wanted = scrolledOffset(shown, scroll);
    if (qFuzzyCompare(wanted + 1, shown.offset + 1))
        return false;
    // A flick still running would carry the page on from where the key left it.
    QMetaObject::invokeMethod(view, "cancelFlick");
    scrollTo(view, vertical, shown, wanted, covered);
    return true;
}

void sortForReading(QQuickItem* content) {
    if (!content)
        return;
    const QList<QQuickItem*> children = content->childItems();
    if (children.size() < 2)
        return;
    QList<QQuickItem*> sorted = children;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QQuickItem* a, const QQuickItem* b) {
        if (!qFuzzyCompare(a->y() + 1, b->y() + 1))
            return a->y() < b->y();
        return a->x() < b->x() && !qFuzzyCompare(a->x() + 1, b->x() + 1);
    });
    if (std::equal(sorted.cbegin(), sorted.cend(), children.cbegin()))
        return;
    for (qsizetype i = 1; i < sorted.size(); ++i)
        sorted.at(i)->stackAfter(sorted.at(i - 1));
}

} // namespace FocusFollow

ReadingOrder::ReadingOrder(QObject* view) : QObject(view) {
    if (auto* item = qobject_cast<QQuickItem*>(view))
        m_content = item->property("contentItem").value<QQuickItem*>();
}

void ReadingOrder::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    disconnect(m_childrenWatch);
    for (auto it = m_followed.cbegin(); it != m_followed.cend(); ++it)
        for (const auto& connection : it.value())
            disconnect(connection);
    m_followed.clear();
    if (enabled && m_content) {
        m_childrenWatch = connect(m_content, &QQuickItem::childrenChanged, this, [this] {
            const auto children = m_content->childItems();
            for (QQuickItem* child : children)
                follow(child);
            schedule();
        });
        const auto children = m_content->childItems();
        for (QQuickItem* child : children)
            follow(child);
        schedule();
    }
    emit enabledChanged();
}

// An item moves when rows come and go before it.
void ReadingOrder::follow(QQuickItem* child) {
    if (m_followed.contains(child))
        return;
    m_followed.insert(child, {connect(child, &QQuickItem::yChanged, this, &ReadingOrder::schedule),
                              connect(child, &QQuickItem::xChanged, this, &ReadingOrder::schedule),
                              connect(child, &QObject::destroyed, this, [this, child] { m_followed.remove(child); })});
}

// Once the view has laid its items out: it places a new item after making it.
void ReadingOrder::schedule() {
    if (m_scheduled || !m_enabled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &ReadingOrder::sort, Qt::QueuedConnection);
}

void ReadingOrder::sort() {
    m_scheduled = false;
    if (m_enabled)
        FocusFollow::sortForReading(m_content);
}

double Overlaid::coveredTop() const {
    auto* view = qobject_cast<QQuickItem*>(parent());
    if (!view || !m_top || !m_top->isVisible())
        return 0;
    const double bottom = view->mapFromItem(m_top, QPointF(0, m_top->height())).y();
    return std::clamp(bottom, 0.0, view->height());
}

double Overlaid::coveredBottom() const {
    auto* view = qobject_cast<QQuickItem*>(parent());
    if (!view || !m_bottom || !m_bottom->isVisible())
        return 0;
    const double top = view->mapFromItem(m_bottom, QPointF(0, 0)).y();
    return std::clamp(view->height() - top, 0.0, view->height());
}

namespace {

// The scroll a page key asks for; none for other keys, or with a modifier
// (Shift+Up selects, Ctrl+Home is a control's own).
std::optional<FocusFollow::Scroll> scrollOf(const QKeyEvent* key) {
    using FocusFollow::Scroll;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key->key()) {
    case Qt::Key_Up:
        return Scroll::LineUp;
    case Qt::Key_Down:
        return Scroll::LineDown;
    case Qt::Key_PageUp:
        return Scroll::PageUp;
    case Qt::Key_PageDown:
        return Scroll::PageDown;
    case Qt::Key_Home:
        return Scroll::ToStart;
    case Qt::Key_End:
        return Scroll::ToEnd;
    default:
        return std::nullopt;
    }
}

} // namespace

void FocusFollower::setWindow(QQuickWindow* window) {
    if (window == m_window)
        return;
    disconnect(m_connection);
    disconnect(m_hiding);
    if (m_root)
        m_root->removeEventFilter(this);
    m_window = window;
    m_root = window ? window->contentItem() : nullptr;
    m_focused = nullptr;
    m_spot = FocusSpot();
    if (window)
        m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::focusChanged);
    if (m_root)
        m_root->installEventFilter(this);
    emit windowChanged();
}

// Whether the focus is on something a user can be on: a control or an item
// on the accessibility bus, not the window itself or a plain item around them.
static bool holdsUser(const QQuickWindow* window, const QQuickItem* item) {
    return item && item != window->contentItem() && (item->activeFocusOnTab() || PageFocus::isExposed(item));
}

// Whether a list took the focus from the last control for a row of its own
// that is no control (its current item), the control being still there.
bool FocusFollower::takenByItsList(const QQuickItem* focus) const {
    if (!focus || !PageFocus::isLive(m_focused) || PageFocus::within(m_focused, focus))
        return false;
    for (const QQuickItem* item = focus->parentItem(); item; item = item->parentItem())
        if (item->inherits("QQuickItemView"))
            return PageFocus::within(m_focused, item);
    return false;
}

void FocusFollower::focusChanged() {
    QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    if (!holdsUser(m_window, focus) && takenByItsList(focus)) {
        // Back at once, before the next key comes.
        PageFocus::focusInPlace(m_focused, m_byPointer);
        return;
    }
    if (!PageFocus::isPlacing(focus))
        FocusFollow::reveal(focus);
    // A list or grid moves its current item on the arrows that reach it, and
    // scrolls to that item wherever the user was: from a control inside it,
    // or with the focus on the view itself once the focused row has scrolled
    // away. Those keys scroll the view instead.
    for (QQuickItem* item = focus; item; item = item->parentItem())
        if (item->inherits("QQuickItemView"))
            item->installEventFilter(this);
    if (holdsUser(m_window, focus)) {
        if (focus != m_focused) {
            disconnect(m_hiding);
            m_focused = focus;
            // Hidden, it keeps the focus (Qt Quick moves it only off what is
            // disabled or taken out of the window).
            m_hiding = connect(focus, &QQuickItem::visibleChanged, this, [this] {
                if (m_focused && !m_focused->isVisible())
                    queueRecovery();
            });
        }
        m_spot = FocusSpot(focus);
        m_byPointer = PageFocus::isFocusedByPointer(focus);
        return;
    }
    // The focus fell back to what was around the control (or to nothing):
    // the control may be going. Once the change that moves it is done (a
    // list takes a row out and lays the others out again), the focus goes on
    // from there if it did.
    if (!focus || m_spot.holds(focus))
        queueRecovery();
}

void FocusFollower::queueRecovery() {
    if (m_recoveryQueued || m_spot.isEmpty())
        return;
    m_recoveryQueued = true;
    QMetaObject::invokeMethod(this, &FocusFollower::recover, Qt::QueuedConnection);
}

void FocusFollower::recover() {
    m_recoveryQueued = false;
    if (!m_window)
        return;
    // The control is still there, or something else took the focus meanwhile
    // (a page that came, a layer's opener).
    QQuickItem* focus = m_window->activeFocusItem();
    if (PageFocus::isLive(m_focused) || (focus != m_focused && holdsUser(m_window, focus)))
        return;
    if (QQuickItem* next = m_spot.successor())
        PageArrival::focus(next, m_byPointer ? PageArrival::Coming::ByPointer : PageArrival::Coming::Shown);
}

namespace {

// A list box (a menu of units) is gone through by its arrows: its current
// item (which holds the focus while the list does) is the one a user chooses.
bool isListBox(QQuickItem* view) {
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    return face && face->role() == QAccessible::List;
}

} // namespace

bool FocusFollower::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    const auto scroll = scrollOf(static_cast<QKeyEvent*>(event));
    if (!scroll)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    const bool atRoot = watched == m_root;
    auto* view = qobject_cast<QQuickItem*>(watched);
    if (!atRoot && (!view || isListBox(view) || (view != focus && !view->isAncestorOf(focus))))
        return false;
    if (FocusFollow::scrollPage(FocusFollow::pageFor(focus), *scroll)) {
        event->accept();
        return true;
    }
    // Not the view's to take, moved or not: on up to the root.
    if (!atRoot)
        event->ignore();
    return !atRoot;
}
