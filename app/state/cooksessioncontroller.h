#pragma once
// Owns the app's one cook session: which recipes it covers, the strategy, when it
// started, the done steps and the running step timers, plus the merged timeline of
// the mix call (memory only). The session is stored under "cook_session_v1" after
// every change and restored when the controller is made. While a session exists a
// one-second ticker moves the elapsed time and the step rows' timer values (only
// those, so views keep their delegates) and checks whether the Live Activity needs
// an update; the activity is updated only when the running, finished or done
// counts change (and once more one tick after a start or a restore).
//
// Recipe ids are looked up without failing everywhere: an id the catalog no
// longer holds counts as a recipe without steps or minutes.

#include "platform/savefailure.h"
#include "state/cooksession.h"
#include "state/cookstep.h"
#include "state/liveactivitybridge.h"
#include "utils/recordlistmodel.h"

#include "strictjson.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <optional>

class Catalog;
class Clock;
class MethodChannels;
class PreferencesStore;

using CookStepModel = RecordListModel<CookStep>;

class CookSessionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ hasSession NOTIFY sessionChanged)
    Q_PROPERTY(QStringList recipeIds READ recipeIds NOTIFY sessionChanged)
    Q_PROPERTY(QString strategy READ strategyName NOTIFY sessionChanged)
    Q_PROPERTY(int totalSteps READ totalSteps NOTIFY sessionChanged)
    Q_PROPERTY(int totalMinutes READ totalMinutes NOTIFY sessionChanged)
    Q_PROPERTY(QStringList completedSteps READ completedSteps NOTIFY progressChanged)
    Q_PROPERTY(QStringList timerKeys READ timerKeys NOTIFY progressChanged)
    Q_PROPERTY(qint64 elapsedMs READ elapsedMs NOTIFY elapsedMsChanged)
    // The steps of all the session's recipes in cooking order, row by row.
    Q_PROPERTY(GadgetListModel* steps READ stepModel CONSTANT)

public:
    static constexpr const char* storageKey = "cook_session_v1";

    // Starts restoring the stored session; does not wait for it.
    CookSessionController(const Catalog& catalog, PreferencesStore& preferences, MethodChannels& channels,
                          const Clock& clock, QObject* parent = nullptr);
    ~CookSessionController() override;

    // ---- reading ----
    [[nodiscard]] const CookSession* session() const { return m_session ? &*m_session : nullptr; }
    [[nodiscard]] bool hasSession() const { return m_session.has_value(); }
    [[nodiscard]] const std::optional<strictjson::Json>& mixResponse() const { return m_mixResponse; }
    // Zero without a session.
    [[nodiscard]] std::chrono::milliseconds elapsed() const;
    [[nodiscard]] qint64 elapsedMs() const { return elapsed().count(); }
    // Steps of all the session's recipes; 0 without a session.
    [[nodiscard]] int totalSteps() const;
    // Classic (or one recipe): the sum of the recipes' minutes. Optimized: the
    // longest plus 0.35 of the rest, rounded half away from zero. 0 without recipes.
    [[nodiscard]] int totalMinutes() const;
    // The step's timer, finished ones included until cancelled.
    [[nodiscard]] std::optional<CookTimer> timerFor(const QString& stepKey) const;
    [[nodiscard]] bool tickerRunning() const { return m_ticker.isActive(); }

    // For views: the session's fields and per-step questions measured now.
    [[nodiscard]] QStringList recipeIds() const;
    [[nodiscard]] QString strategyName() const;
    [[nodiscard]] QStringList completedSteps() const;
    [[nodiscard]] QStringList timerKeys() const;
    [[nodiscard]] CookStepModel* stepModel() const { return m_steps; }
    Q_INVOKABLE QString stepKey(const QString& recipeId, int stepIndex) const;
    Q_INVOKABLE bool isStepDone(const QString& stepKey) const;
    Q_INVOKABLE bool hasTimer(const QString& stepKey) const;
    Q_INVOKABLE bool timerFinished(const QString& stepKey) const;
    Q_INVOKABLE int remainingSeconds(const QString& stepKey) const;

    // ---- changing; each sends each signal at most once ----
    // Replaces any running session (whose activity is ended first).
    void startSession(const QStringList& recipeIds, CookStrategy strategy,
                      std::optional<strictjson::Json> mixResponse = std::nullopt);
    // `strategy` by name; any name other than "optimized" is classic.
    Q_INVOKABLE void startSession(const QStringList& recipeIds, const QString& strategy);
    Q_INVOKABLE void toggleStepDone(const QString& stepKey);
    // Starts or restarts the step's timer; seconds at or below 0 change nothing.
    Q_INVOKABLE void startTimer(const QString& stepKey, int seconds);
    // Notifies and stores even when the step had no timer.
    Q_INVOKABLE void cancelTimer(const QString& stepKey);
    // Also without a session: removes the stored value and ends the activity.
    Q_INVOKABLE void endSession();
    // Stops the ticker and drops the listeners; the session, its stored value and
    // the activity stay as they are.
    void dispose();

public slots:
    // One second of the ticker: the elapsed time and the steps' timer values move,
    // then the Live Activity is checked for an update.
    void tick();

signals:
    // Started, ended or restored: which recipes, the strategy and the totals.
    void sessionChanged();
    // A step done or undone, a timer started or cancelled.
    void progressChanged();
    void elapsedMsChanged();
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    struct Counts {
        int running = 0;
        int finished = 0;
        int done = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };

    QCoro::Task<> restore();
    void persist();
    void pushCheck();
    void startTicker();
    // The step rows measured now, handed to the model.
    void syncSteps();
    void notify(bool session, bool progress);
    [[nodiscard]] QVariantMap contentState() const;
    [[nodiscard]] QString title() const;

    const Catalog& m_catalog;
    PreferencesStore& m_preferences;
    const Clock& m_clock;
    LiveActivityBridge m_bridge;
    QTimer m_ticker;
    CookStepModel* m_steps;

    std::optional<CookSession> m_session;
    std::optional<strictjson::Json> m_mixResponse;
    std::optional<Counts> m_lastPushed; // none differs from every count
    // Bumped by every start and end, so a restore that finishes late can tell the
    // user has moved on and must not bring an old session back.
    quint64 m_epoch = 0;
    bool m_disposed = false;
};
