#include "widgets/modallayer.h"

#include <QAccessible>
#include <QHash>
#include <QQuickWindow>

using PageFocus::accessibleOf;
using PageFocus::within;

namespace {

// The items `item` is drawn over: at each level up to the window's content
// item, the siblings painted before the item's ancestor at that level.
QList<QQuickItem*> itemsBelow(QQuickItem* item) {
    QList<QQuickItem*> below;
    const QQuickItem* top = item && item->window() ? item->window()->contentItem() : nullptr;
    for (QQuickItem* node = item; node && node != top && node->parentItem(); node = node->parentItem()) {
        const QList<QQuickItem*> siblings = node->parentItem()->childItems();
        const qsizetype at = siblings.indexOf(node);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            QQuickItem* sibling = siblings.at(i);
            if (sibling != node && (sibling->z() < node->z() || (sibling->z() == node->z() && i < at)))
                below.append(sibling);
        }
    }
    return below;
}

} // namespace

// What the open layers of one window have taken out of play, and the layers
// themselves (bottom to top). A child of the window.
class LayerCover : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static LayerCover* of(QQuickWindow* window, bool create) {
        if (!window)
            return nullptr;
        auto* cover = window->findChild<LayerCover*>(QString(), Qt::FindDirectChildrenOnly);
        if (!cover && create)
            cover = new LayerCover(window);
        return cover;
    }

    // Takes `root` and everything under it out of play until as many uncovers.
    void cover(QQuickItem* root) {
        auto found = m_roots.find(root);
        if (found != m_roots.end()) {
            ++found->count;
            return;
        }
        Root entry;
        entry.enabled = root->isEnabled();
        entry.watch = connect(root, &QQuickItem::enabledChanged, this, [this, root] {
            // Something turned it back on (a binding): it waits until uncovered.
            auto at = m_roots.find(root);
            if (at == m_roots.end() || !root->isEnabled())
                return;
            at->enabled = true;
            root->setEnabled(false);
        });
        m_roots.insert(root, entry);
        root->setEnabled(false);
        hide(root);
    }

    void uncover(QQuickItem* root) {
        auto found = m_roots.find(root);
        if (found == m_roots.end() || --found->count > 0)
            return;
        const Root entry = *found;
        m_roots.erase(found);
        disconnect(entry.watch);
        root->setEnabled(entry.enabled);
        restoreUncovered();
    }

    QList<QPointer<ModalLayer>> layers;

private slots:
    void accessibleIgnoredChanged() {
        QObject* attached = sender();
        auto* item = qobject_cast<QQuickItem*>(attached ? attached->parent() : nullptr);
        auto hidden = m_hidden.find(item);
        if (m_writing || hidden == m_hidden.end() || attached->property("ignored").toBool())
            return;
        // Its own binding exposed it again (it came into view): noted for later.
        hidden->ignored = false;
        write(attached, true);
    }

private:
    struct Root {
        int count = 1;
        bool enabled = true;
        QMetaObject::Connection watch;
    };
    struct Hidden {
        QPointer<QObject> attached;
        bool ignored = false; // what the item itself asked for
    };

    bool isCovered(const QQuickItem* item) const {
        for (; item; item = item->parentItem())
            if (m_roots.contains(const_cast<QQuickItem*>(item)))
                return true;
        return false;
    }

    void write(QObject* attached, bool ignored) {
        m_writing = true;
        attached->setProperty("ignored", ignored);
        m_writing = false;
    }

    // Hides `item` and what is under it, and keeps watching for children made later.
    void hide(QQuickItem* item) {
        if (m_watched.contains(item))
            return;
        m_watched.insert(item, {});
        QList<QMetaObject::Connection> watch;
        watch.append(connect(item, &QQuickItem::childrenChanged, this, [this, item] {
            if (!m_watched.contains(item))
                return;
            const auto children = item->childItems();
            for (QQuickItem* child : children)
                hide(child);
        }));
        watch.append(connect(item, &QObject::destroyed, this, [this, item] {
            m_watched.remove(item);
            m_hidden.remove(item);
            m_roots.remove(item);
        }));
        if (QObject* attached = accessibleOf(item)) {
            m_hidden.insert(item, {attached, attached->property("ignored").toBool()});
            const int signal = attached->metaObject()->indexOfSignal("ignoredChanged()");
            const int slot = metaObject()->indexOfSlot("accessibleIgnoredChanged()");
            if (signal >= 0)
                watch.append(
                    connect(attached, attached->metaObject()->method(signal), this, metaObject()->method(slot)));
            write(attached, true);
        }
        m_watched[item] = watch;
        const auto children = item->childItems();
        for (QQuickItem* child : children)
            hide(child);
    }

    // Gives back what no covered root holds any more (also what was moved out
    // from under one).
    void restoreUncovered() {
        for (auto it = m_watched.begin(); it != m_watched.end();) {
            QQuickItem* item = it.key();
            if (isCovered(item)) {
                ++it;
                continue;
            }
            for (const auto& connection : std::as_const(it.value()))
                disconnect(connection);
            const auto hidden = m_hidden.constFind(item);
            if (hidden != m_hidden.constEnd()) {
                if (hidden->attached)
                    write(hidden->attached, hidden->ignored);
                m_hidden.erase(hidden);
            }
            it = m_watched.erase(it);
        }
    }

    QHash<QQuickItem*, Root> m_roots;
    QHash<QQuickItem*, Hidden> m_hidden;
    QHash<QQuickItem*, QList<QMetaObject::Connection>> m_watched;
    bool m_writing = false;
};

ModalLayer::ModalLayer(QObject* parent) : QObject(parent) {}

// Gone while open (its frame was destroyed): what it covered comes back; the
// focus is left alone.
ModalLayer::~ModalLayer() {
    disconnect(m_windowWait);
    if (m_engaged)
        uncover();
}

void ModalLayer::setItem(QQuickItem* item) {
    if (item == m_item)
        return;
    m_item = item;
    emit itemChanged();
    if (m_open && !m_engaged)
        engage();
}

void ModalLayer::setFocusTarget(QQuickItem* target) {
    if (target == m_focusTarget)
        return;
    m_focusTarget = target;
    emit focusTargetChanged();
}

void ModalLayer::setCovers(bool covers) {
    if (covers == m_covers)
        return;
    m_covers = covers;
    emit coversChanged();
}

void ModalLayer::setHost(QQuickItem* host) {
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged();
}

void ModalLayer::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    if (open)
        engage();
    else
        release();
    emit openChanged();
}

void ModalLayer::noteOpener() {
    m_openerNoted = true;
    m_openers.clear();
    QQuickWindow* window = m_item && m_item->window() ? m_item->window() : m_host ? m_host->window() : nullptr;
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    if (!focus || focus == window->contentItem() || within(focus, m_item))
        return;
    Opener opener{focus, FocusSpot(focus), nullptr, false, PageFocus::isFocusedByPointer(focus)};
    // Should the opener go with the layer it is on, the focus goes where that
    // layer's would.
    if (LayerCover* cover = LayerCover::of(window, false)) {
        for (auto layer = cover->layers.crbegin(); layer != cover->layers.crend(); ++layer) {
            if (*layer && *layer != this && within(focus, (*layer)->m_item)) {
                opener.layer = *layer;
                opener.onLayer = true;
                m_openers.append(opener);
                m_openers += (*layer)->m_openers;
                return;
            }
        }
    }
    m_openers.append(opener);
}

QQuickItem* ModalLayer::topOpenItem(const QQuickWindow* window) {
    LayerCover* cover = LayerCover::of(const_cast<QQuickWindow*>(window), false);
    if (!cover)
        return nullptr;
    for (auto layer = cover->layers.crbegin(); layer != cover->layers.crend(); ++layer)
        if (*layer && (*layer)->m_item)
            return (*layer)->m_item;
    return nullptr;
}

void ModalLayer::engage() {
    if (m_engaged || !m_item)
        return;
    if (!m_openerNoted)
        noteOpener();
    if (m_host) {
        if (m_item->parentItem() != m_host)
            m_item->setParentItem(m_host);
        const QList<QQuickItem*> drawn = m_host->childItems();
        if (drawn.last() != m_item)
            m_item->stackAfter(drawn.last());
    }
    QQuickWindow* window = m_item->window();
    if (!window) {
        // Opened before it is shown: it takes over once it is.
        disconnect(m_windowWait);
        m_windowWait = connect(m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow* shown) {
            if (!shown)
                return;
            disconnect(m_windowWait);
            engage();
        });
        return;
    }
    m_engaged = true;
    m_window = window;
    LayerCover* cover = LayerCover::of(window, true);
    cover->layers.append(this);
    if (!within(window->activeFocusItem(), m_item))
        takeFocus();
    if (m_covers) {
        const QList<QQuickItem*> below = itemsBelow(m_item);
        for (QQuickItem* root : below) {
            m_covered.append(root);
            cover->cover(root);
        }
    }
}

void ModalLayer::takeFocus() {
    if (!m_focusTarget) {
        m_item->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // A target named as the control to take the focus (a list, a field) takes it.
    const QObject* attached = accessibleOf(m_focusTarget);
    const bool dialog = attached && attached->property("role").toInt() == QAccessible::Dialog;
    QQuickItem* control = dialog ? PageArrival::firstControl(m_focusTarget) : nullptr;
    if (!control) {
        m_focusTarget->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    const bool byPointer = !m_openers.isEmpty() && m_openers.first().byPointer;
    PageArrival::focus(control, byPointer ? PageArrival::Coming::ByPointer : PageArrival::Coming::Shown);
}

void ModalLayer::uncover() {
    m_engaged = false;
    if (LayerCover* cover = LayerCover::of(m_window, false)) {
        cover->layers.removeAll(this);
        for (const auto& root : std::as_const(m_covered))
            if (root)
                cover->uncover(root);
    }
    m_covered.clear();
}

void ModalLayer::release() {
    disconnect(m_windowWait);
    if (m_engaged) {
        uncover();
        // The focus goes back unless it has moved on to something else (a
        // layer opened as this one closed).
        const QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
        if (m_window && (!focus || focus == m_window->contentItem() || within(focus, m_item)))
            focusOpener();
    }
    m_openerNoted = false;
    m_openers.clear();
}

void ModalLayer::focusOpener() {
    for (const Opener& opener : std::as_const(m_openers)) {
        // On a layer that has closed meanwhile (or gone with its frame): it
        // goes with it.
        if (opener.onLayer && (!opener.layer || !opener.layer->isOpen()))
            continue;
        const auto coming = opener.byPointer ? PageArrival::Coming::ByPointer : PageArrival::Coming::InPlace;
        QQuickItem* item = opener.item;
        if (item && item->window() == m_window && item->isVisible() && item->isEnabled() && !within(item, m_item)) {
            PageArrival::focus(item, coming);
            return;
        }
        // Gone: the control nearest its place that remains.
        if (QQuickItem* next = opener.spot.successor(); next && !within(next, m_item)) {
            PageArrival::focus(next, coming);
            return;
        }
    }
}

#include "modallayer.moc"
