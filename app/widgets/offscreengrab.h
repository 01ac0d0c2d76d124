#pragma once
// Takes a picture of a QML type of the app's module without showing it: the
// item is made in the engine's root context (so it depends on nothing of the
// page that asked), drawn beside a window, left of its content where nobody
// sees it, and grabbed once it has had time to draw and its pictures have
// loaded, at a multiple of its size. The item is deleted in every case, as
// soon as the picture is taken or the grab failed; the page that asked may be
// gone by then.

#include <QCoro/QCoroTask>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <chrono>

class QQuickItem;

class OffscreenGrab {
public:
    struct Request {
        // The type to draw, by module and name ("Larderly", "ShareCard").
        QString module;
        QString type;
        // Set before the item completes: QQmlComponent's initial properties, by name.
        QVariantMap properties;
        // Logical size; the picture is `scale` times as large.
        QSizeF size;
        qreal scale = 2;
        // How long the item draws before it is taken.
        std::chrono::milliseconds settle{80};
    };
    struct Result {
        QImage image;
        // Why there is no picture; empty with one.
        QString failure;
    };

    // Whether `anchor` is in a window of a QML engine: the item is drawn beside it.
    [[nodiscard]] static bool canDraw(const QQuickItem* anchor);
    // The item is made before the first suspension, beside `anchor`'s window.
    [[nodiscard]] static QCoro::Task<Result> grab(QQuickItem* anchor, Request request);
};
