#include "backendcontroller.h"

#include "services/backendconnection.h"
#include "services/backendservice.h"

#include <QPointer>

BackendController::BackendController(BackendService& backend, QObject* parent) : QObject(parent), m_backend(backend) {
    connect(&backend.connection(), &BackendConnection::usageChanged, this, [this] { refreshStats(); });
    refreshStats();
}

QCoro::Task<> BackendController::refreshStats() {
    QPointer<BackendController> self(this);
    const std::optional<UsageStats> stats = co_await m_backend.fetchStats();
    if (!self || !stats)
        co_return;
    m_stats = stats;
    emit statsChanged();
}
