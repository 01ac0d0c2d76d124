#include "widgets/pagearrival.h"

#include "widgets/modallayer.h"

#include <QAccessible>
#include <QEvent>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace PageFocus {

QObject* accessibleOf(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

bool within(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item && ancestor; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

bool isLive(const QQuickItem* item) { return item && item->window() && item->isVisible() && item->isEnabled(); }

bool isExposed(const QQuickItem* item) {
    const QObject* attached = item ? accessibleOf(item) : nullptr;
    return attached && !attached->property("ignored").toBool() &&
           attached->property("role").toInt() != QAccessible::NoRole;
}

namespace {
// The item focusInPlace is focusing (one at a time: the UI thread's).
QPointer<QQuickItem> placing;
constexpr const char* byPointerName = "focusByPointer";
} // namespace

void focusInPlace(QQuickItem* item, bool byPointer) {
    if (!item)
        return;
    // Set before the focus comes, so the ring is never drawn for a frame.
    if (byPointer && item->metaObject()->indexOfProperty(byPointerName) >= 0)
        item->setProperty(byPointerName, true);
    const QPointer<QQuickItem> before = placing;
    placing = item;
    item->forceActiveFocus(byPointer ? Qt::MouseFocusReason : Qt::OtherFocusReason);
    placing = before;
}

bool isPlacing(const QQuickItem* item) { return placing && within(item, placing); }

bool isFocusedByPointer(const QQuickItem* item) { return item && item->property(byPointerName).toBool(); }

} // namespace PageFocus

using PageFocus::isLive;
using PageFocus::within;

namespace {

bool isHeading(const QQuickItem* item) {
    return PageFocus::isExposed(item) &&
           PageFocus::accessibleOf(item)->property("role").toInt() == QAccessible::Heading;
}

bool isControl(const QQuickItem* item) { return item->activeFocusOnTab() && isLive(item); }

// Visits `root` and what lies under it in Tab order (the order of each item's
// children), leaving out what is hidden or disabled, until `visit` answers true.
bool visitLive(QQuickItem* root, const std::function<bool(QQuickItem*)>& visit) {
    if (!isLive(root))
        return false;
    if (visit(root))
        return true;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children)
        if (visitLive(child, visit))
            return true;
    return false;
}

QQuickItem* firstLive(QQuickItem* root, bool (*wanted)(const QQuickItem*)) {
    QQuickItem* found = nullptr;
    visitLive(root, [&](QQuickItem* item) {
        if (wanted(item))
            found = item;
        return found != nullptr;
    });
    return found;
}

// Whether a loader in `page` is still building its part in the background,
// where the page's heading may be: a control shown already (a top bar's) is
// no arrival while it is.
bool isBuilding(QQuickItem* page) {
    return firstLive(page, [](const QQuickItem* item) {
               constexpr int loaderLoading = 2; // Loader.Loading
               return item->inherits("QQuickLoader") && item->property("status").toInt() == loaderLoading;
           }) != nullptr;
}

// Reading order: top to bottom, then left to right.
bool readsBefore(QPointF a, QPointF b) {
    constexpr double same = 0.5;
    if (a.y() < b.y() - same)
        return true;
    if (a.y() > b.y() + same)
        return false;
    return a.x() < b.x() - same;
}

// How far apart two rectangles are: the gaps between them across and down
// (0 when they touch or overlap).
double gap(const QRectF& a, const QRectF& b) {
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return across + down;
}

// The child of `level` that `item` lies in.
QQuickItem* branchOf(QQuickItem* item, const QQuickItem* level) {
    while (item && item->parentItem() != level)
        item = item->parentItem();
    return item;
}

// Whether `level` holds a shown child of `kind` (a class) besides `except`.
bool holdsAlike(const QQuickItem* level, const QByteArray& kind, const QQuickItem* except) {
    const QList<QQuickItem*> children = level->childItems();
    return std::any_of(children.cbegin(), children.cend(), [&](const QQuickItem* child) {
        return child != except && isLive(child) && kind == child->metaObject()->className();
    });
}

// The control under `level` nearest `place` (in `level`'s coordinates): the
// closest; among equally close ones the first that reads at or after it (the
// row that took its place, the next row), else the last before it (the row
// above the last one). With `kind`, only controls in children of that class
// count (the other rows of a list, not its header or footer).
QQuickItem* nearestControl(QQuickItem* level, const QRectF& place, const QByteArray& kind) {
    struct Candidate {
        QQuickItem* item = nullptr;
        double gap = 0;
        bool after = false;
        QPointF at;
    };
    Candidate best;
    const auto better = [](const Candidate& c, const Candidate& b) {
        constexpr double same = 0.5;
        if (std::abs(c.gap - b.gap) > same)
            return c.gap < b.gap;
        if (c.after != b.after)
            return c.after;
        return c.after ? readsBefore(c.at, b.at) : readsBefore(b.at, c.at);
    };
    visitLive(level, [&](QQuickItem* item) {
        if (item == level || !isControl(item))
            return false;
        if (!kind.isEmpty() && kind != branchOf(item, level)->metaObject()->className())
            return false;
        const QRectF rect = item->mapRectToItem(level, QRectF(0, 0, item->width(), item->height()));
        const Candidate candidate{item, gap(rect, place), !readsBefore(rect.topLeft(), place.topLeft()),
                                  rect.topLeft()};
        if (!best.item || better(candidate, best))
            best = candidate;
        return false;
    });
    return best.item;
}

// A heading that took the focus takes Tab while it holds it (Qt Quick moves
// the focus on from the item that holds it only when that item is a Tab
// stop), and is none again once the active focus has moved on. The active
// focus, not the focus within its scope: a heading alone in its page keeps
// that while Tab goes on to a control outside the page, and would stay a
// stop Tab comes round to.
void holdTabWhileFocused(QQuickItem* heading) {
    heading->setActiveFocusOnTab(true);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(heading, &QQuickItem::activeFocusChanged, heading, [heading, connection](bool active) {
            if (active)
                return;
            heading->setActiveFocusOnTab(false);
            QObject::disconnect(*connection);
        });
}

} // namespace

FocusSpot::FocusSpot(QQuickItem* item) {
    const QQuickItem* top = item && item->window() ? item->window()->contentItem() : nullptr;
    for (QQuickItem* node = item; node; node = node->parentItem()) {
        m_path.append(node);
        m_places.append(item->mapRectToItem(node, QRectF(0, 0, item->width(), item->height())));
        // One of several alike (a list's rows): its own kind first.
        const QQuickItem* branch = m_path.size() > 1 ? m_path.at(m_path.size() - 2).data() : nullptr;
        const QByteArray kind = branch ? QByteArray(branch->metaObject()->className()) : QByteArray();
        m_rowKinds.append(branch && holdsAlike(node, kind, branch) ? kind : QByteArray());
        if (node == top)
            break;
    }
}

bool FocusSpot::holds(const QQuickItem* item) const {
    for (const auto& node : m_path)
        if (node && node == item)
            return true;
    return false;
}

namespace {

// Whether `item` is marked as holding pages.
bool holdsPages(const QQuickItem* item) {
    // The attached object is a child of its item.
    const auto* attached = item->findChild<PageArrival*>(QString(), Qt::FindDirectChildrenOnly);
    return attached && attached->holdsPages();
}

// The target of the page an item that holds pages shows now (its child on top
// that is shown and has one).
QQuickItem* shownTarget(const QQuickItem* holder) {
    // The pages in the order they are painted: the one on top last.
    QList<QQuickItem*> pages = holder->childItems();
    std::stable_sort(pages.begin(), pages.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto page = pages.crbegin(); page != pages.crend(); ++page)
        if (QQuickItem* found = PageArrival::target(*page))
            return found;
    return nullptr;
}

} // namespace

QQuickItem* FocusSpot::successor() const {
    if (m_path.isEmpty())
        return nullptr;
    if (QQuickItem* control = m_path.first(); control && isControl(control))
        return control;
    for (qsizetype i = 1; i < m_path.size(); ++i) {
        QQuickItem* level = m_path.at(i);
        // Gone, hidden or disabled: so is all it holds.
        if (!isLive(level))
            continue;
        if (holdsPages(level)) {
            if (QQuickItem* target = shownTarget(level))
                return target;
            continue;
        }
        const QByteArray& kind = m_rowKinds.at(i);
        if (!kind.isEmpty())
            if (QQuickItem* near = nearestControl(level, m_places.at(i), kind))
                return near;
        if (QQuickItem* near = nearestControl(level, m_places.at(i), {}))
            return near;
    }
    return nullptr;
}

PageArrival::PageArrival(QObject* item) : QObject(item) {}

void PageArrival::setHoldsPages(bool holds) {
    if (holds == m_holdsPages)
        return;
    m_holdsPages = holds;
    emit holdsPagesChanged();
}

bool PageArrival::isBuilt(QQuickItem* page) {
    const QQuickItem* found = target(page);
    return found && (isHeading(found) || !isBuilding(page));
}

QQuickItem* PageArrival::target(QQuickItem* page) {
    if (!page)
        return nullptr;
    if (QQuickItem* heading = firstLive(page, isHeading))
        return heading;
    return firstControl(page);
}

QQuickItem* PageArrival::firstControl(QQuickItem* root) {
    return root ? firstLive(root, [](const QQuickItem* item) { return item->activeFocusOnTab(); }) : nullptr;
}

bool PageArrival::arrive(QQuickItem* page) {
    if (page && !page->window()) {
        // Made before its window (the app's first page): it arrives once shown in one.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            QObject::connect(page, &QQuickItem::windowChanged, page, [page, connection](QQuickWindow* window) {
                if (!window)
                    return;
                QObject::disconnect(*connection);
                arrive(page);
            });
        return false;
    }
    if (!isLive(page))
        return false;
    if (!isBuilt(page)) {
        // Its content is still being built (a loader in the background): it
        // arrives in the first frame that shows its heading, or its first
        // control once nothing is left to build, unless the user acted
        // meanwhile.
        arriveWhenBuilt(page);
        return false;
    }
    return arriveNow(page);
}

bool PageArrival::arriveNow(QQuickItem* page) {
    if (!isLive(page))
        return false;
    QQuickWindow* window = page->window();
    if (const QQuickItem* layer = ModalLayer::topOpenItem(window); layer && !within(page, layer))
        return false;
    const QQuickItem* holder = window->activeFocusItem();
    if (holder && holder != page && within(holder, page) &&
        (holder->activeFocusOnTab() || PageFocus::isExposed(holder)))
        return false;
    QQuickItem* next = target(page);
    if (!next)
        return false;
    focus(next);
    return true;
}

namespace {

constexpr const char* pendingName = "pendingArrival";

// Waits, frame by frame, for a page's content to show a target; a key or a
// press in the window (the user went on) or a bound of frames ends the wait.
class PendingArrival : public QObject {
public:
    explicit PendingArrival(QQuickItem* page) : QObject(page), m_page(page), m_window(page->window()) {
        setObjectName(QString::fromLatin1(pendingName));
        m_window->installEventFilter(this);
        connect(m_window, &QQuickWindow::afterAnimating, this, &PendingArrival::frame);
        connect(page, &QQuickItem::windowChanged, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            deleteLater();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void frame() {
        constexpr int frameBound = 300;
        const bool built = PageArrival::isBuilt(m_page);
        if (built || ++m_frames > frameBound) {
            disconnect(m_window, nullptr, this, nullptr);
            deleteLater();
            // Past the bound, the page arrives at what it shows by then.
            PageArrival::arriveNow(m_page);
        }
    }

    QQuickItem* m_page;
    QPointer<QQuickWindow> m_window;
    int m_frames = 0;
};

} // namespace

void PageArrival::arriveWhenBuilt(QQuickItem* page) {
    if (!page->findChild<QObject*>(QString::fromLatin1(pendingName), Qt::FindDirectChildrenOnly))
        new PendingArrival(page);
}

void PageArrival::focus(QQuickItem* item, Coming coming) {
    if (!item->activeFocusOnTab())
        holdTabWhileFocused(item);
    if (coming == Coming::Shown)
        item->forceActiveFocus(Qt::OtherFocusReason);
    else
        PageFocus::focusInPlace(item, coming == Coming::ByPointer);
}

void PageArrival::focusByPointer(QQuickItem* item) {
    if (item && !item->hasActiveFocus())
        PageFocus::focusInPlace(item, true);
}
