#pragma once
// The analytics facility: initialised with a project token, then tracks events
// with properties.

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

#include <utility>
#include <vector>

// Properties keep the order in which they were put in.
using AnalyticsProperties = std::vector<std::pair<QString, QVariant>>;

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual QCoro::Task<> initialize(QString projectToken, bool trackAutomaticEvents, bool optOutByDefault) = 0;
    virtual void track(const QString& event, const AnalyticsProperties& properties) = 0;
    virtual void setOptedOut(bool optedOut) = 0;
};
