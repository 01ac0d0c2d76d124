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

} // namespace FocusFollow

void FocusFollower::setWindow(QQuickWindow* window) {
    if (window == m_window)
        return;
    disconnect(m_connection);
    m_window = window;
    if (window)
        m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                               [this] { FocusFollow::reveal(m_window ? m_window->activeFocusItem() : nullptr); });
    emit windowChanged();
}
