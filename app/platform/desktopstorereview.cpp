/*
 * Both coroutines reach their end without suspending, so nothing here waits for an answer.
 */
#include "platform/desktopstorereview.h"

#include <QDebug>

QCoro::Task<bool> DesktopStoreReview::isAvailable() { co_return true; }

QCoro::Task<> DesktopStoreReview::requestReview() {
    qDebug().noquote() << "[store-review] review requested (no store on the desktop)";
    co_return;
}
