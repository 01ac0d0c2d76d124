/*
 * Fetches usage figures at creation and on each usageChanged signal, numbering the fetches to put
 * their answers in order.
 */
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
    const quint64 number = ++m_started;
    const std::optional<UsageStats> stats = co_await m_backend.fetchStats();
    // The controller may be gone after the wait, so self is tested before any member. If fetch 2
    // answers before fetch 1, m_shown is 2 and answer 1 is dropped.
    if (!self || !stats || number < m_shown)
        co_return;
    m_shown = number;
    m_stats = stats;
    emit statsChanged();
}
