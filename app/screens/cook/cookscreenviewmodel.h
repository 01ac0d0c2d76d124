#pragma once
// The cook screen of the running session. Everything it shows comes from the
// session: the page's own recipe ids and strategy only start a session when
// none runs, after the page's first frame. The list's rows are rebuilt only
// when the session's recipes or strategy change; every other notification (the
// one-second tick included) measures the rows' done marks and timers again and
// hands them to the list, which changes only the values that moved. Timeline
// tasks are made once per session and mix response; a tick moves only the
// elapsed time, the marker and the closed bar.
//
// Finishing and cancelling: the page shows the finish sheet or the cancel
// dialog and, once the user has chosen, calls `finish()` or `cancelSession()`.
// A page that is gone has no view model left to call, so nothing happens then.

#include "screens/cook/cooklistitem.h"
#include "screens/cook/cookscreenrules.h"
#include "screens/cook/cooktimeline.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/announcer.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class CookScreenViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The page's own arguments: what to cook when no session runs.
    Q_PROPERTY(QStringList recipes MEMBER m_requestedIds NOTIFY inputsChanged)
    Q_PROPERTY(QString strategy MEMBER m_requestedStrategy NOTIFY inputsChanged)
    Q_PROPERTY(CookSessionController* session READ session WRITE setSession NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* catalog READ catalog WRITE setCatalog NOTIFY inputsChanged)
    Q_PROPERTY(CartController* cart MEMBER m_cart NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    // Tells a timer that finishes ("Timer done: Chicken Curry, step 02"), once, as it does.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    // Which session is shown: its recipes, order, rows and timeline.
    Q_PROPERTY(bool active READ active NOTIFY structureChanged)
    Q_PROPERTY(QString title READ title NOTIFY structureChanged)
    Q_PROPERTY(int totalSteps READ totalSteps NOTIFY structureChanged)
    Q_PROPERTY(bool multiRecipe READ multiRecipe NOTIFY structureChanged)
    Q_PROPERTY(int timelineMinutes READ timelineMinutes NOTIFY structureChanged)
    Q_PROPERTY(bool hasTimeline READ hasTimeline NOTIFY structureChanged)
    Q_PROPERTY(QList<CookTimelineLane> lanes READ lanes NOTIFY structureChanged)
    Q_PROPERTY(QList<int> rulerMinutes READ rulerMinutes NOTIFY structureChanged)
    // CookListItem rows.
    Q_PROPERTY(GadgetListModel* items READ items CONSTANT)

    // Done steps.
    Q_PROPERTY(int doneCount READ doneCount NOTIFY progressChanged)
    Q_PROPERTY(QString stepCountText READ stepCountText NOTIFY progressChanged)

    // The session's clock.
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(double elapsedMinutes READ elapsedMinutes NOTIFY elapsedChanged)
    Q_PROPERTY(double timelineProgress READ timelineProgress NOTIFY elapsedChanged)

    Q_PROPERTY(bool timelineOpen READ timelineOpen NOTIFY timelineOpenChanged)
    // The list's top margin below the bars, less the safe-area inset.
    Q_PROPERTY(double listTopMargin READ listTopMargin NOTIFY timelineOpenChanged)

    // The finish sheet's texts, measured when it is asked for.
    Q_PROPERTY(QString finishMessage READ finishMessage NOTIFY finishSheetChanged)
    Q_PROPERTY(QString finishWarning READ finishWarning NOTIFY finishSheetChanged)

public:
    explicit CookScreenViewModel(QObject* parent = nullptr);

    [[nodiscard]] CookSessionController* session() const { return m_session; }
    void setSession(CookSessionController* s) {
        if (bindInput(this, m_session, s, &CookScreenViewModel::sessionNotified, &CookSessionController::sessionChanged,
                      &CookSessionController::progressChanged, &CookSessionController::elapsedMsChanged))
            inputs();
    }
    [[nodiscard]] RecipeCatalog* catalog() const { return m_catalog; }
    void setCatalog(RecipeCatalog* c) {
        if (m_catalog == c)
            return;
        m_catalog = c;
        m_shownKey.clear(); // looked up again
        inputs();
    }

    [[nodiscard]] bool active() const { return m_session && m_session->hasSession(); }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] int totalSteps() const { return int(m_steps.size()); }
    [[nodiscard]] bool multiRecipe() const { return m_recipes.size() > 1; }
    [[nodiscard]] int timelineMinutes() const { return m_timelineMinutes; }
    [[nodiscard]] bool hasTimeline() const { return !m_lanes.isEmpty() && m_timelineMinutes > 0; }
    [[nodiscard]] QList<CookTimelineLane> lanes() const { return m_lanes; }
    [[nodiscard]] QList<int> rulerMinutes() const { return CookTimelineRules::rulerMinutes(m_timelineMinutes); }
    [[nodiscard]] RecordListModel<CookListItem>* items() { return &m_items; }
    [[nodiscard]] int doneCount() const;
    [[nodiscard]] QString stepCountText() const { return CookScreenRules::stepCountText(doneCount(), totalSteps()); }
    [[nodiscard]] QString elapsedText() const;
    [[nodiscard]] double elapsedMinutes() const;
    [[nodiscard]] double timelineProgress() const;
    [[nodiscard]] bool timelineOpen() const { return m_timelineOpen; }
    [[nodiscard]] QString finishMessage() const { return m_finishMessage; }
    [[nodiscard]] QString finishWarning() const { return m_finishWarning; }

    // The page's first frame is on screen: a session is started from the
    // page's arguments when none runs (and none came meanwhile).
    Q_INVOKABLE void firstFrameShown();

    // A bubble: a light haptic, then its step done or not done.
    Q_INVOKABLE void toggleStep(const QString& key);
    // The idle pill: the step's timer starts (no haptic).
    Q_INVOKABLE void startTimer(const QString& key);
    // The running pill: a selection click, the timer stops.
    Q_INVOKABLE void stopTimer(const QString& key);
    // The Ready pill: a heavy haptic, the timer goes; the step keeps its mark.
    Q_INVOKABLE void dismissTimer(const QString& key);
    // "Completed": a medium haptic, the timer goes and the step is marked done
    // (with the bubble's own light haptic).
    Q_INVOKABLE void completeTimer(const QString& key);
    // The timeline panel: a selection click, opened or closed.
    Q_INVOKABLE void toggleTimeline();
    [[nodiscard]] double listTopMargin() const { return CookScreenRules::listTopMargin(0, m_timelineOpen); }
    Q_INVOKABLE [[nodiscard]] static double scrollVisibility(double top, double height, double screenHeight) {
        return CookScreenRules::scrollVisibility(top, height, screenHeight);
    }
    Q_INVOKABLE [[nodiscard]] static double settleVisibility(double current, double target) {
        return CookScreenRules::settleVisibility(current, target);
    }

    // The finish bar: without a session nothing; else the sheet's texts are
    // measured and the page is asked to show it.
    Q_INVOKABLE void requestFinish();
    // "Finish & save": a medium haptic, the planner's entries and the done
    // count read, the session ended, the plan cleared; then the week planner
    // takes the page's place when a step was done, else the page closes.
    Q_INVOKABLE void finish();
    // The top bar's close: the page is asked to show the cancel dialog.
    Q_INVOKABLE void requestCancel() { emit showCancelDialog(); }
    // "Cancel session": the session ends and the page closes; the plan stays.
    Q_INVOKABLE void cancelSession();

signals:
    void inputsChanged();
    void structureChanged();
    void progressChanged();
    void elapsedChanged();
    void timelineOpenChanged();
    void finishSheetChanged();
    void showFinishSheet();
    void showCancelDialog();
    void openWeekPlanner(const CookedPlan& plan);
    void closeRequested();

private:
    void started() override;
    void inputs() {
        sessionNotified();
        emit inputsChanged();
    }
    // Any notification of the session: the structure when its recipes or
    // strategy changed, then the rows' changing values.
    void sessionNotified();
    void rebuild();
    void refreshRows();
    [[nodiscard]] const RecipeStep* stepOf(const QString& key) const;
    [[nodiscard]] QDateTime now() const;

    QStringList m_requestedIds;
    QString m_requestedStrategy;
    QPointer<CookSessionController> m_session;
    QPointer<RecipeCatalog> m_catalog;
    QPointer<CartController> m_cart;
    QPointer<HapticFeedback> m_haptics;
    QPointer<AppClock> m_clock;
    QPointer<Announcer> m_announcer;

    bool m_startPending = false;
    // The session's recipes and strategy that the rows were built for.
    QString m_shownKey;
    QList<Recipe> m_recipes;
    QList<CookScreenRules::PlannedStep> m_steps;
    QList<CookScreenRules::ListItem> m_listItems;
    QList<CookListItem> m_rows;         // their fixed parts
    QHash<QString, int> m_timerSeconds; // by step key, steps with a timer only
    QString m_title;
    int m_timelineMinutes = 0;
    QList<CookTimelineLane> m_lanes;
    qint64 m_elapsedSeconds = -1;
    bool m_timelineOpen = false;
    QString m_finishMessage;
    QString m_finishWarning;
    RecordListModel<CookListItem> m_items{[](const CookListItem& row) { return row.key; }};
};
