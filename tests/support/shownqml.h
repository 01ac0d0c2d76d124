#pragma once
// An item made from QML text (QtQuick only) and shown in a window of its own
// size: the fixture of the C++ tests of the shared view pieces.

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

// The first item under `root` (itself included) with this object name, searched
// through the visual tree (a list's rows and a popup's content are not children
// in the object tree), or null.
[[nodiscard]] QQuickItem* findItemNamed(QQuickItem* root, const QString& name);

struct ShownQml {
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QQuickWindow window;
    QQuickItem* item = nullptr;
    QString error;

    explicit ShownQml(const QByteArray& qml);

    // Shows the window and waits until it is exposed.
    [[nodiscard]] bool show();
    // The object name of the item that holds the keyboard focus ("" for none).
    [[nodiscard]] QString focused() const;
    // findItemNamed under the shown item.
    [[nodiscard]] QQuickItem* named(const QString& name) const;
};
