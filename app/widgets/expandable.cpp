/*
 * Makes controls that carry an `Expandable` answer accessibility queries through an interface of
 * their own. The first `Expandable` installs a factory, which Qt asks when it needs an interface
 * for an object and which picks out the items with that attached object. The interface keeps no
 * copies: it reads the `Accessible` and `Expandable` properties at each query. `setExpanded`
 * stores the new value, then announces the change to whoever is listening.
 */
#include "widgets/expandable.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace {

// The item's `Accessible` attached object, which holds its role, name and actions.
QObject* accessibleOf(const QObject* item) {
    // Found by class name among the direct children, since the attached type is private to Qt
    // Quick. Callers must expect null for an item without `Accessible` properties.
    const auto children = item->children();
    for (QObject* child : children)
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

// On the bus by itself: it has `Accessible` properties and is not left out.
bool exposed(const QQuickItem* item) {
    const QObject* attached = accessibleOf(item);
    return attached && !attached->property("ignored").toBool();
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Out of sight: outside the window, or clipped away by a view it scrolled out of.
bool outOfSight(const QQuickItem* item) {
    // Both rectangles are taken in scene coordinates, so the item can be compared with ancestors
    // at any depth. The window must not be null here.
    const QRectF own = sceneRect(item);
    if (!QRectF(QPointF(0, 0), item->window()->size()).intersects(own))
        return true;
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (above->clip() && !sceneRect(above).intersects(own))
            return true;
    return false;
}

class ExpandableInterface : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ExpandableInterface(QQuickItem* item) : QAccessibleObject(item) {}

    // The cast holds because the factory makes this class for a QQuickItem and nothing else.
    [[nodiscard]] QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }
    [[nodiscard]] QObject* attached() const { return accessibleOf(item()); }

    QWindow* window() const override { return item()->window(); }
    QRect rect() const override {
        if (!item()->window())
            return {};
        return QRectF(item()->mapToGlobal(QPointF(0, 0)), item()->size()).toRect();
    }
    // The nearest item above it that is on the bus, as Qt Quick's own items
    // find theirs; the window above the top.
    QAccessibleInterface* parent() const override {
        QQuickWindow* window = item()->window();
        const QQuickItem* top = window ? window->contentItem() : nullptr;
        for (QQuickItem* above = item()->parentItem(); above; above = above->parentItem()) {
            // The content item stands for the window itself, so reaching it ends the walk with the
            // window's interface.
            if (above == top)
                return QAccessible::queryAccessibleInterface(window);
            if (exposed(above))
                return QAccessible::queryAccessibleInterface(above);
        }
        return nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const QObject* properties = attached();
        if (!properties)
            return {};
        if (kind == QAccessible::Name)
            return properties->property("name").toString();
        if (kind == QAccessible::Description)
            return properties->property("description").toString();
        return {};
    }
    QAccessible::Role role() const override {
        const QObject* properties = attached();
        return properties ? QAccessible::Role(properties->property("role").toInt()) : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QQuickItem* control = item();
        const QObject* properties = attached();
        const QQuickWindow* window = control->window();
        state.invisible = !window || !window->isVisible() || !control->isVisible() || qFuzzyIsNull(control->opacity());
        // The order matters: an item without a window is already invisible, so `outOfSight`, which
        // reads the window's size, is not called for it.
        state.offscreen = state.invisible || outOfSight(control);
        state.disabled = !control->isEnabled();
        state.focusable = properties && properties->property("focusable").toBool();
        state.focused = control->hasActiveFocus();
        // `false` asks for the attached object without creating one, so a state query has no side
        // effect on the control.
        const auto* expandable = qobject_cast<Expandable*>(qmlAttachedPropertiesObject<Expandable>(control, false));
        state.expandable = true;
        state.expanded = expandable && expandable->expanded();
        state.collapsed = !state.expanded;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast moves the pointer to the second base class; a plain `this` turned into `void*`
        // would point at the wrong one.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    // What the control's `Accessible.onPressAction` and `onToggleAction` do.
    void doAction(const QString& name) override {
        QObject* properties = attached();
        if (!properties)
            return;
        if (name == pressAction())
            QMetaObject::invokeMethod(properties, "pressAction");
        else if (name == toggleAction())
            QMetaObject::invokeMethod(properties, "toggleAction");
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Null leaves the object to the other factories, so items without an `Expandable` keep their usual
// interface. Here too `false` matters: otherwise each item asked about would be given one.
QAccessibleInterface* expandableFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && qmlAttachedPropertiesObject<Expandable>(item, false))
        return new ExpandableInterface(item);
    return nullptr;
}

} // namespace

Expandable::Expandable(QObject* control) : QObject(control) {
    // A local static is initialized once, so later controls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(expandableFactory);
        return true;
    }();
    Q_UNUSED(installed)
    // A screen reader may have asked for the control's interface as it was
    // made, before this object came: that one goes, and the next is this kind.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs from the event loop because the attached object is registered with its control
            // after this constructor returns; until then the factory would not find it.
            auto* item = qobject_cast<QQuickItem*>(parent());
            QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            // The query itself may have just made the right kind, which stays. Another kind is
            // deleted from Qt's cache, so the next query goes through the factory.
            if (face && !dynamic_cast<ExpandableInterface*>(face))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        },
        Qt::QueuedConnection);
}

void Expandable::setExpanded(bool expanded) {
    if (expanded == m_expanded)
        return;
    // Stored before the signal and the event, so a listener that asks for the state at once gets
    // the new one.
    m_expanded = expanded;
    emit expandedChanged();
    if (QAccessible::isActive()) {
        // The flags here mark what changed, not the new values: both flip together, and `state()`
        // tells which one now holds.
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(parent(), changed);
        QAccessible::updateAccessibility(&event);
    }
}
