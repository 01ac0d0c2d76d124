#pragma once
// The desktop analytics facility: events are appended, one JSON object a line,
// to "analytics_events.jsonl" in the documents folder. Nothing leaves the
// machine and the project token is never written. Appends run on a worker
// thread in call order; opting out stops them. Each line is appended whole or
// not at all (appendLine), so a full disk never leaves half an event for the
// next one to be glued to.

#include "platform/analyticssdk.h"
#include "platform/atomicfile.h"

class AppDirectories;
class Clock;

class FileAnalyticsSdk final : public AnalyticsSdk {
public:
    FileAnalyticsSdk(const AppDirectories& directories, const Clock& clock);
    ~FileAnalyticsSdk() override;

    QCoro::Task<> initialize(QString projectToken, bool trackAutomaticEvents, bool optOutByDefault) override;
    void track(const QString& event, const AnalyticsProperties& properties) override;
    void setOptedOut(bool optedOut) override;

    [[nodiscard]] const QString& filePath() const { return m_path; }

    static constexpr const char* fileName = "analytics_events.jsonl";

private:
    void append(const QString& event, const AnalyticsProperties& properties);

    const Clock& m_clock;
    QString m_path;
    bool m_initialized = false;
    bool m_optedOut = false;
    // Touched by the worker only; the worker is declared after it, so it waits
    // for its last job before this goes.
    bool m_failing = false;
    SerialFileWorker m_worker;
};
