#include "widgets/itemgrab.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace {

// The window's reference to one grab: a child of the window, so it goes with
// it (after the window has stopped its render thread), or by deleteLater once
// the grab reports ready.
class GrabHold : public QObject {
public:
    GrabHold(QSharedPointer<QQuickItemGrabResult> result, QObject* window)
        : QObject(window), m_result(std::move(result)) {
        connect(m_result.data(), &QQuickItemGrabResult::ready, this, &QObject::deleteLater);
    }

private:
    QSharedPointer<QQuickItemGrabResult> m_result;
};

} // namespace

namespace ItemGrab {

QSharedPointer<QQuickItemGrabResult> start(QQuickItem* item, QSize size) {
    if (!item || !item->window() || size.isEmpty())
        return {};
    QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(size);
    if (result)
        new GrabHold(result, item->window());
    return result;
}

} // namespace ItemGrab
