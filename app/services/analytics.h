#pragma once
// Usage events: one operation per event, so callers never spell event or
// property names. Every event is written to the debug log as
// "[analytics] <event> {key: value, ...}"; it is also handed to the analytics
// facility once that has been initialised with the project token
// (`MIXPANEL_TOKEN`). Without a token, or when the facility fails to start,
// events are only logged.

#include "platform/analyticssdk.h"

#include <QObject>

class Config;

class Analytics : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled CONSTANT)
public:
    Analytics(const Config& config, AnalyticsSdk& sdk, QObject* parent = nullptr);

    // Starts the facility with the token. Never fails: a failure is logged and
    // tracking stays off.
    QCoro::Task<> init();
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    // Hands the event to the facility when enabled (not waited for) and logs it.
    void track(const QString& event, const AnalyticsProperties& properties = {});
    // For QML: properties as a map (its keys in sorted order).
    Q_INVOKABLE void trackEvent(const QString& event, const QVariantMap& properties = {});

    // "tab_view" with the tab's name (TabRouter::tabs).
    void tabView(const QString& tab);
    Q_INVOKABLE void onboardingScreen(const QString& screen);
    Q_INVOKABLE void onboardingAnswer(const QString& screen, const QVariant& answer);
    Q_INVOKABLE void onboardingComplete();
    Q_INVOKABLE void recipeView(const QString& recipeId, const QString& recipeName);
    Q_INVOKABLE void recipeSaved(const QString& recipeId, const QString& recipeName);
    Q_INVOKABLE void recipeAddedToPlan(const QString& recipeId, const QString& recipeName, int portions);
    Q_INVOKABLE void recipeRemovedFromPlan(const QString& recipeId);
    void mixStarted(int recipeCount);
    void mixSuccess(int recipeCount);
    void mixError(const QString& code, int recipeCount);
    void recognizeStarted();
    void recognizeSuccess(int itemCount);
    void barcodeLooked(bool found);
    // "feedback_submitted" with the user's text, which the facility receives
    // whole; the log line says only that it was withheld, since the text may
    // hold anything a user chose to write.
    void feedbackSubmitted(const QString& text);

    // The text form of a value in log lines and in "answer": lists as
    // "[a, b]", maps as "{k: v}", whole doubles with ".0".
    [[nodiscard]] static QString textForm(const QVariant& value);

private:
    // Hands `sent` to the facility and logs `logged`.
    void track(const QString& event, const AnalyticsProperties& sent, const AnalyticsProperties& logged);

    const Config& m_config;
    AnalyticsSdk& m_sdk;
    bool m_enabled = false;
};

// The one event of the onboarding start.
class OnboardingAnalytics : public QObject {
    Q_OBJECT
public:
    explicit OnboardingAnalytics(Analytics& analytics, QObject* parent = nullptr)
        : QObject(parent), m_analytics(analytics) {}
    Q_INVOKABLE void log() { m_analytics.track(QStringLiteral("onboarding_start")); }

private:
    Analytics& m_analytics;
};
