/*
 * Gathers the today view's state from the planning, scan queue, cook session, prep and recipe
 * sources, one refresh method per section of the page. The refresh methods do nothing until the
 * view model has started; started() then runs them all once, after fixing the weekday to mark.
 * Each syncs its list model or stores texts and emits its own signal. The open methods change
 * nothing here: they give haptic feedback where set and pass the request on as a signal or tab
 * switch.
 */
#include "screens/today/todayviewmodel.h"

#include "data/catalog.h"
#include "screens/prep/preprules.h"
#include "screens/today/todayrules.h"
#include "widgets/calendarrules.h"
#include "widgets/mealslotlook.h"
#include "widgets/uifunctions.h"

#include <chrono>

namespace {
// Limits the stacked thumbnails only; the count in the scans text covers all ready jobs.
constexpr int maxThumbs = 3;
} // namespace

// Each list model gets a function that names a row's key, by which sync() can tell rows apart. All
// four models are children of this object and are deleted with it.
TodayViewModel::TodayViewModel(QObject* parent)
    : ViewModel(parent), m_strip(new RecordListModel<StripCell>([](const StripCell& cell) { return cell.key; }, this)),
      m_scanThumbs(new RecordListModel<ScanThumb>([](const ScanThumb& thumb) { return thumb.key; }, this)),
      m_prepRows(new RecordListModel<TodayPrepRow>([](const TodayPrepRow& row) { return row.recipeId; }, this)),
      m_explore(new ExploreModel(this)) {}

// The one source of time for this class: an injected clock if there is one, else the system's
// local time.
QDateTime TodayViewModel::now() const { return m_clock ? m_clock->now() : QDateTime::currentDateTime(); }

void TodayViewModel::started() {
    // The strip's mark keeps the weekday the page was made on, also past midnight.
    m_today = now().date().dayOfWeek();
    refreshGreeting();
    refreshStrip();
    refreshScans();
    refreshCook();
    refreshPreps();
    refreshExplore();
}

// Without a recipe source the model follows null, which empties the list.
void TodayViewModel::refreshExplore() {
    if (isStarted())
        m_explore->follow(m_recipes ? &m_recipes->catalog() : nullptr);
}

void TodayViewModel::themeChanged() {
    // The greeting is made again only with the theme; the bars take its line colour.
    refreshGreeting();
    refreshStrip();
}

void TodayViewModel::refreshGreeting() {
    if (!isStarted())
        return;
    // Read once, so the weekday and the hour come from the same instant even around midnight.
    const QDateTime at = now();
    m_greetingTitle = TodayRules::greetingTitle(at.date().dayOfWeek());
    m_greetingLine = TodayRules::greetingLine(at.time().hour());
    emit greetingChanged();
}

// Rebuilds all seven cells from the current date. The mark compares with m_today, the weekday
// fixed at the start, while the dates come from the clock, so the two can differ after midnight.
void TodayViewModel::refreshStrip() {
    if (!isStarted())
        return;
    const QColor empty = m_theme ? m_theme->palette().line : AppPalette::linen().line;
    const QDate date = now().date();
    // Remembered so that refreshCook() can notice that the day has changed.
    m_stripDay = date;
    QList<StripCell> cells;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        StripCell cell;
        cell.key = QString::number(weekday);
        cell.weekday = weekday;
        cell.letter = CalendarRules::weekdayLetter(weekday);
        cell.today = weekday == m_today;
        cell.date = CalendarRules::dateOfWeekday(date, weekday);
        int planned = 0;
        for (const MealSlotLook& look : MealSlotLooks::all()) {
            // A slot gets one bar however many meals it holds, but all of them count in the spoken
            // text: two dinners and one lunch colour two bars and give 3 planned.
            const int meals = m_planning ? int(m_planning->entriesFor(cell.date, MealSlot(look.slot)).size()) : 0;
            planned += meals;
            cell.bars.append(meals > 0 ? look.color : empty);
        }
        cell.spoken =
            CalendarRules::weekdayName(weekday) + QStringLiteral(", ") + CalendarRules::longDate(cell.date) +
            QStringLiteral(", ") +
            (planned > 0 ? UiFunctions::countLabel(planned, QStringLiteral("meal")) + QStringLiteral(" planned")
                         : QStringLiteral("nothing planned"));
        cells.append(cell);
    }
    m_strip->sync(cells);
}

QString TodayViewModel::scansText() const { return TodayRules::scansText(m_readyScans); }

// Syncs the thumbnails on each call, but signals only when the number of ready jobs changed. With
// 5 ready jobs, 3 thumbnails show and the text says 5.
void TodayViewModel::refreshScans() {
    if (!isStarted())
        return;
    const QList<ScanJob> ready = m_scanQueue ? m_scanQueue->readyJobs() : QList<ScanJob>();
    QList<ScanThumb> thumbs;
    for (const ScanJob& job : ready.mid(0, maxThumbs))
        thumbs.append(ScanThumb{job.id, job.result ? job.result->name : QString(), job.result.has_value()});
    m_scanThumbs->sync(thumbs);
    if (m_readyScans != ready.size()) {
        m_readyScans = int(ready.size());
        emit scansChanged();
    }
}

// The session's recipe ids that the catalog knows; empty without a session or without recipes. The
// title and the cook screen both use this list, so they agree on which recipes are cooked.
QStringList TodayViewModel::knownSessionIds() const {
    const CookSession* session = m_cookSession ? m_cookSession->session() : nullptr;
    if (!session)
        return {};
    return m_recipes ? m_recipes->knownIds(session->recipeIds) : QStringList();
}

void TodayViewModel::refreshCook() {
    if (!isStarted())
        return;
    // The strip's dates follow the clock: a tick past midnight moves them.
    if (now().date() != m_stripDay)
        refreshStrip();
    const CookSession* session = m_cookSession ? m_cookSession->session() : nullptr;
    // Taken from the session alone: a session whose recipes are all unknown still counts as
    // cooking, under the title "Cooking".
    m_cooking = session != nullptr;
    if (session) {
        QStringList names;
        // m_recipes needs no check in the loop: without it knownSessionIds() is empty and the body
        // does not run.
        for (const QString& id : knownSessionIds())
            names.append(m_recipes->recipeName(id));
        m_cookTitle = TodayRules::cookTitle(names, session->strategy);
        const std::chrono::milliseconds elapsed = m_cookSession->elapsed();
        m_elapsedText = UiFunctions::formatElapsed(elapsed);
        m_elapsedMinutesText = TodayRules::elapsedMinutes(elapsed);
        // One instant for both counts, so a timer running out between the two calls is not judged
        // at different times.
        const QDateTime at = now();
        const TodayRules::TimerPill pill =
            TodayRules::timerPill(session->finishedTimers(at), session->runningTimers(at));
        // The cast carries the bare number over, so Pill must keep the same values as
        // TodayRules::PillKind: None 0, Ready 1, Running 2. Change both together.
        m_pill = Pill(int(pill.kind));
        m_pillText = pill.text;
    } else {
        // Clears what the last session left, so that its title, times and pill do not linger.
        m_cookTitle.clear();
        m_elapsedText.clear();
        m_elapsedMinutesText.clear();
        m_pill = Pill::None;
        m_pillText.clear();
    }
    // Sent on each refresh without comparing.
    emit cookChanged();
}

// Builds a row for each active prep whose recipe the catalog still has. Without preps or recipes
// the list becomes empty.
void TodayViewModel::refreshPreps() {
    if (!isStarted())
        return;
    // Taken before the sync, to be compared after it: prepsChanged reports only that preps
    // appeared or disappeared, while changes of single rows reach the view through the model.
    const bool had = hasPreps();
    QList<TodayPrepRow> rows;
    const QDate today = now().date();
    if (m_preps && m_recipes) {
        for (const Prep& prep : m_preps->active()) {
            // A batch whose recipe is gone has nothing to show here; its sheet stays reachable from the pantry.
            const std::optional<Recipe> recipe = m_recipes->catalog().findRecipe(prep.recipeId);
            if (!recipe)
                continue;
            TodayPrepRow row;
            row.recipeId = prep.recipeId;
            row.name = recipe->name;
            row.imageUrl = recipe->imageUrl.value_or(QString());
            row.fallbackLetter = UiFunctions::avatarLetter(recipe->name);
            // The cooked date is not read from the prep but derived from today, the recipe's
            // fridge days and the days left.
            row.subtitle = TodayRules::prepSubtitle(PrepRules::cookedDate(today, recipe->fridgeDays, prep.daysLeft),
                                                    prep.daysLeft);
            row.urgent = PrepRules::isUrgent(prep.daysLeft);
            row.dots = PrepRules::portionDots(prep.remaining, prep.totalPortions);
            row.portionsText = PrepRules::portionsLeft(prep.remaining, prep.totalPortions);
            rows.append(row);
        }
    }
    m_prepRows->sync(rows);
    if (had != hasPreps())
        emit prepsChanged();
}

// Accepts 1 to 7 for a weekday and 0 for the marked one; other values are ignored before any
// haptic.
void TodayViewModel::openDay(int weekday) {
    if (weekday < 0 || weekday > 7)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    // The date is worked out from the current date, not from the day the page was opened, so it
    // follows the same clock as the strip.
    const QDate date = CalendarRules::dateOfWeekday(now().date(), weekday == 0 ? m_today : weekday);
    emit openPlanningScreen(PlanningController::dayKey(date));
}

void TodayViewModel::openScans() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit openBatchReview();
}

// The session is looked up again at the tap, as it may have ended since the last refresh; then
// nothing happens, not even a haptic.
void TodayViewModel::openCook() {
    const CookSession* session = m_cookSession ? m_cookSession->session() : nullptr;
    if (!session)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    // Passes on only the ids the catalog knows, which can be an empty list.
    emit openCookScreen(knownSessionIds(), m_cookSession->strategyName());
}

void TodayViewModel::openPrep(const QString& recipeId) { emit showPrepDetail(recipeId); }

void TodayViewModel::openRecipe(const QString& recipeId) { emit openRecipeDetail(recipeId); }

// Switches the tab directly instead of emitting a signal, and does nothing without a router.
void TodayViewModel::seeAll() {
    if (m_tabs)
        m_tabs->switchTo(TabRouter::Recipes);
}
