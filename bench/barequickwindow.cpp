// The yardstick for start-up: a bare Qt Quick window (one rectangle, the app's
// size and background) that prints a line on stderr when its first frame is
// swapped and leaves. It links Qt Quick alone, so that a process started from
// it pays what any Qt Quick program pays and nothing of the app.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.resize(390, 844);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nRectangle { color: \"#F5F1E8\" }", QUrl());
    view.setContent(QUrl(), &component, component.create());
    // Printed where the frame is swapped (the render thread, if there is one).
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::fprintf(stderr, "bare window: first frame\n");
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    view.show();
    return QGuiApplication::exec();
}
