#pragma once
// The usage statistics shown by the mix-limit and import-limit badges. Fetched
// when the controller is created and again after every successful mix or
// import (the backend connection says when), so the badges stay true. A fetch
// that brings nothing keeps the previous figures and notifies nobody. Fetches
// may overlap and answer in any order: an answer to a fetch started before the
// one whose figures are shown is dropped, so the figures never go backwards.

#include "services/usagestats.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class BackendService;

class BackendController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    Q_PROPERTY(int todayImports READ todayImports NOTIFY statsChanged)
    Q_PROPERTY(int todayMixes READ todayMixes NOTIFY statsChanged)
    Q_PROPERTY(int limitImports READ limitImports NOTIFY statsChanged)
    Q_PROPERTY(int limitMixes READ limitMixes NOTIFY statsChanged)
public:
    // Starts the first fetch without waiting for it.
    explicit BackendController(BackendService& backend, QObject* parent = nullptr);

    [[nodiscard]] const std::optional<UsageStats>& stats() const { return m_stats; }
    [[nodiscard]] bool hasStats() const { return m_stats.has_value(); }
    [[nodiscard]] int todayImports() const { return m_stats ? m_stats->todayImports : 0; }
    [[nodiscard]] int todayMixes() const { return m_stats ? m_stats->todayMixes : 0; }
    [[nodiscard]] int limitImports() const { return m_stats ? m_stats->limitImports : 0; }
    [[nodiscard]] int limitMixes() const { return m_stats ? m_stats->limitMixes : 0; }

    QCoro::Task<> refreshStats();

signals:
    void statsChanged();

private:
    BackendService& m_backend;
    std::optional<UsageStats> m_stats;
    quint64 m_started = 0; // fetches started so far
    quint64 m_shown = 0;   // the number of the fetch whose figures are shown
};
