#include "widgets/offscreengrab.h"

#include "widgets/itemgrab.h"
#include "widgets/roundedimageitem.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScopeGuard>

#include <vector>

namespace {
// The item stands this far left of the window's content while it is drawn and taken.
constexpr double offscreenGap = 50;
// A window that stops drawing never delivers the picture.
constexpr std::chrono::seconds grabLimit{10};

// Pictures decode off the UI thread: one still loading would be missing from
// the capture. Waits until none under `item` is loading, or `limit` has passed.
QCoro::Task<> untilPicturesLoaded(QQuickItem* item, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const QList<RoundedImageItem*> found = item->findChildren<RoundedImageItem*>();
    const std::vector<QPointer<RoundedImageItem>> pictures(found.begin(), found.end());
    for (const QPointer<RoundedImageItem>& picture : pictures) {
        while (picture && picture->status() == RoundedImageItem::Status::Loading) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left <= std::chrono::milliseconds::zero())
                co_return;
            auto loaded = qCoro(picture.data(), &RoundedImageItem::statusChanged, left);
            co_await std::move(loaded);
        }
    }
}
} // namespace

bool OffscreenGrab::canDraw(const QQuickItem* anchor) { return anchor && qmlEngine(anchor) && anchor->window(); }

QCoro::Task<OffscreenGrab::Result> OffscreenGrab::grab(QQuickItem* anchor, Request request) {
    if (!canDraw(anchor))
        co_return Result{{}, QStringLiteral("no window to draw beside")};
    QQuickWindow* window = anchor->window();

    // Qt 6.4 has no QQmlComponent::loadFromModule: a one-line document that
    // imports the module stands in for it.
    QQmlComponent component(qmlEngine(anchor));
    component.setData(QStringLiteral("import %1\n%2 {}\n").arg(request.module, request.type).toUtf8(),
                      QUrl(QStringLiteral("qrc:/%1/offscreengrab.qml").arg(request.module)));
    QObject* made = component.createWithInitialProperties(request.properties);
    const QPointer<QQuickItem> item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        co_return Result{{}, component.errorString()};
    }
    const auto removeItem = qScopeGuard([&item] { delete item.data(); });
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(window->contentItem());
    item->setPosition(QPointF(-(request.size.width() + offscreenGap), 0));
    item->setSize(request.size);

    // Tasks are named before they are awaited: g++ 12 mishandles temporaries in a co_await.
    QCoro::Task<> settle = QCoro::sleepFor(request.settle);
    co_await std::move(settle);
    if (!item || !item->window())
        co_return Result{{}, QStringLiteral("boundary not ready")};
    QCoro::Task<> pictures = untilPicturesLoaded(item, grabLimit);
    co_await std::move(pictures);
    if (!item || !item->window())
        co_return Result{{}, QStringLiteral("boundary not ready")};
    // Held by the window too: a grab that times out here is still the render thread's.
    const QSharedPointer<QQuickItemGrabResult> shot = ItemGrab::start(item, (request.size * request.scale).toSize());
    if (!shot)
        co_return Result{{}, QStringLiteral("boundary not ready")};
    auto ready = qCoro(shot.data(), &QQuickItemGrabResult::ready, grabLimit);
    const auto delivered = co_await std::move(ready);
    if (!delivered)
        co_return Result{{}, QStringLiteral("image encoding failed")};
    co_return Result{shot->image(), {}};
}
