#pragma once
// How objects built in C++ reach QML without process-wide singletons: the
// composition root attaches each object to the engine that shows the app, and
// the QML singleton wrappers (app/qmlsingletons.h) hand the engine's object
// to QML. An engine without the object fails the lookup, just as a view outside
// the app's scopes cannot reach a controller.

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

namespace QmlScope {

// The engine property that carries an object of class T.
template <typename T>
[[nodiscard]] QByteArray keyFor() {
    return QByteArray("_larderly_") + T::staticMetaObject.className();
}

// Makes `object` the one T that QML in `engine` reaches. It stays owned by C++.
template <typename T>
void publish(QQmlEngine& engine, T* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    engine.setProperty(keyFor<T>().constData(), QVariant::fromValue(static_cast<QObject*>(object)));
}

// The T published to `engine`, or null (with a log line) when none was.
template <typename T>
[[nodiscard]] T* lookup(QQmlEngine* engine) {
    T* found =
        engine ? qobject_cast<T*>(engine->property(keyFor<T>().constData()).template value<QObject*>()) : nullptr;
    if (!found)
        qCritical("QML reached %s, but no %s was published to this engine", T::staticMetaObject.className(),
                  T::staticMetaObject.className());
    return found;
}

} // namespace QmlScope
