#include "widgets/focusfollower.h"

#include <algorithm>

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

// One axis of a view: the property names of its offset, origin and content length.
struct Axis {
    const char* offset;
    const char* origin;
    const char* content;
};

void scrollAxis(QQuickItem* flickable, const Axis& axis, double viewportLength, double start, double length,
                double margin) {
    const double origin = flickable->property(axis.origin).toDouble();
    const double content = flickable->property(axis.content).toDouble();
    const Viewport view{flickable->property(axis.offset).toDouble(), viewportLength, origin,
                        origin + content - viewportLength};
    const double wanted = offsetToShow(view, start, length, margin);
    if (wanted != view.offset)
        flickable->setProperty(axis.offset, wanted);
}

void scrollToShow(QQuickItem* flickable, QQuickItem* item, double margin) {
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    if (flickable->property("contentHeight").toDouble() > flickable->height())
        scrollAxis(flickable, {"contentY", "originY", "contentHeight"}, flickable->height(), rect.y(), rect.height(),
                   margin);
    if (flickable->property("contentWidth").toDouble() > flickable->width())
        scrollAxis(flickable, {"contentX", "originX", "contentWidth"}, flickable->width(), rect.x(), rect.width(),
                   margin);
}

} // namespace

void reveal(QQuickItem* item, double margin) {
    if (!item)
        return;
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (isFlickable(ancestor))
            scrollToShow(ancestor, item, margin);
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

void FocusFollower::setWindow(QQuickWindow* window) {
    if (window == m_window)
        return;
    disconnect(m_connection);
    m_window = window;
    m_focused = nullptr;
    m_spot = FocusSpot();
    if (window)
        m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::focusChanged);
    emit windowChanged();
}

// Whether the focus is on something a user can be on: a control or an item
// on the accessibility bus, not the window itself or a plain item around them.
static bool holdsUser(const QQuickWindow* window, const QQuickItem* item) {
    return item && item != window->contentItem() && (item->activeFocusOnTab() || PageFocus::isExposed(item));
}

void FocusFollower::focusChanged() {
    QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    FocusFollow::reveal(focus);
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
    m_spot.recover();
}
