#pragma once
// The Today tab: the greeting (fixed when the page is made, again only when the
// theme changes), the week strip with the planned meals of each day, and what
// needs attention now: scans to confirm, a cook in progress, the batches in
// the fridge; then recipes to explore. Each part follows its own controller, so
// a session tick changes the cook card's texts and nothing else.

#include "screens/today/exploremodel.h"
#include "screens/today/todayrows.h"
#include "state/cooksessioncontroller.h"
#include "state/planningcontroller.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "theme/themecontroller.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class TodayViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs MEMBER m_tabs NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(CookSessionController* cookSession READ cookSession WRITE setCookSession NOTIFY inputsChanged)
    Q_PROPERTY(ScanQueueController* scanQueue READ scanQueue WRITE setScanQueue NOTIFY inputsChanged)
    Q_PROPERTY(PrepController* preps READ preps WRITE setPreps NOTIFY inputsChanged)
    Q_PROPERTY(PlanningController* planning READ planning WRITE setPlanning NOTIFY inputsChanged)
    Q_PROPERTY(ThemeController* theme READ theme WRITE setTheme NOTIFY inputsChanged)

    // "Thursday." and "Good morning — here’s your day.".
    Q_PROPERTY(QString greetingTitle READ greetingTitle NOTIFY greetingChanged)
    Q_PROPERTY(QString greetingLine READ greetingLine NOTIFY greetingChanged)

    // Seven StripCell days, Monday to Sunday of the current week.
    Q_PROPERTY(GadgetListModel* strip READ strip CONSTANT)

    // Ready scans: the count line and up to three ScanThumb thumbnails.
    Q_PROPERTY(bool hasScans READ hasScans NOTIFY scansChanged)
    Q_PROPERTY(QString scansText READ scansText NOTIFY scansChanged)
    Q_PROPERTY(GadgetListModel* scanThumbs READ scanThumbs CONSTANT)

    // The cook in progress: its title, "04:07", "4m elapsed" and at most one pill.
    Q_PROPERTY(bool cooking READ cooking NOTIFY cookChanged)
    Q_PROPERTY(QString cookTitle READ cookTitle NOTIFY cookChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY cookChanged)
    Q_PROPERTY(QString elapsedMinutesText READ elapsedMinutesText NOTIFY cookChanged)
    Q_PROPERTY(Pill pill READ pill NOTIFY cookChanged)
    Q_PROPERTY(QString pillText READ pillText NOTIFY cookChanged)

    // The eating log: TodayPrepRow rows of the preps with portions left.
    Q_PROPERTY(GadgetListModel* prepRows READ prepRows CONSTANT)
    Q_PROPERTY(bool hasPreps READ hasPreps NOTIFY prepsChanged)

    Q_PROPERTY(ExploreModel* explore READ explore CONSTANT)

public:
    enum class Pill { None, Ready, Running };
    Q_ENUM(Pill)

    explicit TodayViewModel(QObject* parent = nullptr);

    [[nodiscard]] CookSessionController* cookSession() const { return m_cookSession; }
    void setCookSession(CookSessionController* c) {
        if (bindInput(this, m_cookSession, c, &TodayViewModel::refreshCook, &CookSessionController::sessionChanged,
                      &CookSessionController::progressChanged, &CookSessionController::elapsedMsChanged)) {
            refreshCook();
            emit inputsChanged();
        }
    }
    [[nodiscard]] ScanQueueController* scanQueue() const { return m_scanQueue; }
    void setScanQueue(ScanQueueController* s) {
        if (bindInput(this, m_scanQueue, s, &TodayViewModel::refreshScans, &ScanQueueController::jobsChanged)) {
            refreshScans();
            emit inputsChanged();
        }
    }
    [[nodiscard]] PrepController* preps() const { return m_preps; }
    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    // An import lists its recipe at once in the explore list.
    void setRecipes(RecipeCatalog* r) {
        if (bindInput(this, m_recipes, r, &TodayViewModel::refreshExplore, &RecipeCatalog::recipesChanged)) {
            refreshExplore();
            emit inputsChanged();
        }
    }
    void setPreps(PrepController* p) {
        if (bindInput(this, m_preps, p, &TodayViewModel::refreshPreps, &PrepController::prepsChanged)) {
            refreshPreps();
            emit inputsChanged();
        }
    }
    [[nodiscard]] PlanningController* planning() const { return m_planning; }
    void setPlanning(PlanningController* p) {
        if (bindInput(this, m_planning, p, &TodayViewModel::refreshStrip, &PlanningController::planChanged)) {
            refreshStrip();
            emit inputsChanged();
        }
    }
    [[nodiscard]] ThemeController* theme() const { return m_theme; }
    void setTheme(ThemeController* t) {
        if (bindInput(this, m_theme, t, &TodayViewModel::themeChanged, &ThemeController::changed)) {
            themeChanged();
            emit inputsChanged();
        }
    }

    [[nodiscard]] QString greetingTitle() const { return m_greetingTitle; }
    [[nodiscard]] QString greetingLine() const { return m_greetingLine; }
    [[nodiscard]] GadgetListModel* strip() const { return m_strip; }
    [[nodiscard]] bool hasScans() const { return m_readyScans > 0; }
    [[nodiscard]] QString scansText() const;
    [[nodiscard]] GadgetListModel* scanThumbs() const { return m_scanThumbs; }
    [[nodiscard]] bool cooking() const { return m_cooking; }
    [[nodiscard]] QString cookTitle() const { return m_cookTitle; }
    [[nodiscard]] QString elapsedText() const { return m_elapsedText; }
    [[nodiscard]] QString elapsedMinutesText() const { return m_elapsedMinutesText; }
    [[nodiscard]] Pill pill() const { return m_pill; }
    [[nodiscard]] QString pillText() const { return m_pillText; }
    [[nodiscard]] GadgetListModel* prepRows() const { return m_prepRows; }
    [[nodiscard]] bool hasPreps() const { return !m_prepRows->rows().isEmpty(); }
    [[nodiscard]] ExploreModel* explore() const { return m_explore; }
    // The weekday the page was made on (1 Monday … 7 Sunday): the strip's mark.
    [[nodiscard]] int today() const { return m_today; }

    // A strip cell (weekday 1 … 7) or "Open meal planner" (0: the page's own
    // weekday): a selection click, then the planner on that day of this week.
    Q_INVOKABLE void openDay(int weekday);
    // The scans-ready card: a light impact, then the batch review.
    Q_INVOKABLE void openScans();
    // The active-cook card: a light impact, then the cook screen of the session.
    Q_INVOKABLE void openCook();
    // A prep row (no haptic): its sheet.
    Q_INVOKABLE void openPrep(const QString& recipeId);
    // An explore card (no haptic): the recipe's page.
    Q_INVOKABLE void openRecipe(const QString& recipeId);
    // "See all" (no haptic): the Recipes tab.
    Q_INVOKABLE void seeAll();

signals:
    void inputsChanged();
    void greetingChanged();
    void scansChanged();
    void cookChanged();
    void prepsChanged();
    // The day as a day key ("2025-03-31").
    void openPlanningScreen(const QString& day);
    void openBatchReview();
    void openCookScreen(const QStringList& recipeIds, const QString& strategy);
    void showPrepDetail(const QString& recipeId);
    void openRecipeDetail(const QString& recipeId);

private:
    void started() override;
    void themeChanged();
    void refreshGreeting();
    void refreshStrip();
    void refreshScans();
    void refreshCook();
    void refreshPreps();
    void refreshExplore();
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] QStringList knownSessionIds() const;

    QPointer<AppClock> m_clock;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<TabRouter> m_tabs;
    QPointer<HapticFeedback> m_haptics;
    QPointer<CookSessionController> m_cookSession;
    QPointer<ScanQueueController> m_scanQueue;
    QPointer<PrepController> m_preps;
    QPointer<PlanningController> m_planning;
    QPointer<ThemeController> m_theme;

    int m_today = 1;
    QDate m_stripDay; // the day the strip's dates were computed on
    QString m_greetingTitle;
    QString m_greetingLine;
    int m_readyScans = 0;
    bool m_cooking = false;
    QString m_cookTitle;
    QString m_elapsedText;
    QString m_elapsedMinutesText;
    Pill m_pill = Pill::None;
    QString m_pillText;
    RecordListModel<StripCell>* m_strip;
    RecordListModel<ScanThumb>* m_scanThumbs;
    RecordListModel<TodayPrepRow>* m_prepRows;
    ExploreModel* m_explore;
};
