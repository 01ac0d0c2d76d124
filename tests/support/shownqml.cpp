/*
 * Builds an object from QML text and hosts it in a window, where tests look items up by object
 * name and ask which one has the focus. Lookups work straight after construction; show() puts the
 * window on screen.
 */
#include "shownqml.h"

#include <QQmlComponent>
#include <QTest>

ShownQml::ShownQml(const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    object.reset(component.create());
    // Null when creation failed or the root is no visual item; the window then stays empty and
    // named() finds nothing.
    item = qobject_cast<QQuickItem*>(object.get());
    error = component.errorString();
    if (item) {
        window.resize(int(item->width()), int(item->height()));
        item->setParentItem(window.contentItem());
    }
}

bool ShownQml::show() {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

QString ShownQml::focused() const {
    const QQuickItem* focus = window.activeFocusItem();
    return focus ? focus->objectName() : QString();
}

QQuickItem* findItemNamed(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findItemNamed(child, name))
            return found;
    return nullptr;
}

QQuickItem* ShownQml::named(const QString& name) const { return findItemNamed(item, name); }
