#pragma once
// The pantry endpoints and the usage statistics. Every operation catches its
// own failures: the lookups answer an empty list and the statistics nothing,
// each with a "[backend] ..." log line, so callers never see an error.

#include "data/scanresult.h"
#include "services/usagestats.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

class Analytics;
class BackendConnection;

class BackendService {
public:
    BackendService(BackendConnection& connection, Analytics& analytics);

    // POST /v1/pantry/lookup-barcode; the products found for the code.
    [[nodiscard]] QCoro::Task<QList<ScanResult>> lookupBarcode(QString code);
    // POST /v1/pantry/recognize with the photo at `filePath`; the products seen.
    [[nodiscard]] QCoro::Task<QList<ScanResult>> recognizePantryItems(QString filePath);
    // GET /v1/user/stats; nothing without a backend or on any failure.
    [[nodiscard]] QCoro::Task<std::optional<UsageStats>> fetchStats();

    [[nodiscard]] BackendConnection& connection() { return m_connection; }

private:
    QCoro::Task<QList<ScanResult>> postForItems(QString path, strictjson::Json body, int receiveTimeoutMs,
                                                qint64 maxAnswerBytes);

    BackendConnection& m_connection;
    Analytics& m_analytics;
};
