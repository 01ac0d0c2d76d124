#pragma once
// An analytics facility that records what it is given: the initialisation
// arguments, the tracked events with their properties (in order) and opt-outs.
// Its initialisation can be made to fail.

#include "platform/analyticssdk.h"

#include <QList>

#include <stdexcept>

class RecordingAnalyticsSdk final : public AnalyticsSdk {
public:
    struct Init {
        QString token;
        bool trackAutomaticEvents = false;
        bool optOutByDefault = false;
    };
    struct Event {
        QString name;
        AnalyticsProperties properties;
    };

    QList<Init> inits;
    QList<Event> events;
    QList<bool> optOuts;
    bool failInitialize = false;

    QCoro::Task<> initialize(QString projectToken, bool trackAutomaticEvents, bool optOutByDefault) override {
        inits.append({projectToken, trackAutomaticEvents, optOutByDefault});
        if (failInitialize)
            throw std::runtime_error("analytics service unreachable");
        co_return;
    }
    void track(const QString& event, const AnalyticsProperties& properties) override {
        events.append({event, properties});
    }
    void setOptedOut(bool optedOut) override { optOuts.append(optedOut); }

    [[nodiscard]] QStringList eventNames() const {
        QStringList names;
        for (const Event& e : events)
            names.append(e.name);
        return names;
    }
};
