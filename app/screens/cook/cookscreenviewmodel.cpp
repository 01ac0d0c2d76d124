/*
 * Joins the cook session, catalog and cart into the rows and texts of the cook page and passes
 * taps back to the session. sessionNotified() is the hub: it calls rebuild() when the session's
 * recipes or strategy change, then refreshRows(), which lays done marks and timers over the fixed
 * rows and syncs them into the list model. Tap handlers change the session and never the rows
 * themselves. finish() must read what was cooked before it ends the session.
 */
#include "screens/cook/cookscreenviewmodel.h"

#include "data/catalog.h"
#include "widgets/recipesteprow.h"
#include "widgets/uifunctions.h"

CookScreenViewModel::CookScreenViewModel(QObject* parent) : ViewModel(parent) {}

// With a session already running nothing is left to start and the page just shows it; otherwise
// the start waits for firstFrameShown().
void CookScreenViewModel::started() {
    m_startPending = !active();
    sessionNotified();
}

QDateTime CookScreenViewModel::now() const { return m_clock ? m_clock->now() : QDateTime::currentDateTime(); }

void CookScreenViewModel::firstFrameShown() {
    if (!m_startPending)
        return;
    m_startPending = false;
    // Asked again because a session may have begun since started(). The pending flag is already
    // cleared, so a second call does nothing.
    if (m_session && !m_session->hasSession())
        m_session->startSession(m_requestedIds, m_requestedStrategy);
}

void CookScreenViewModel::sessionNotified() {
    if (!isStarted())
        return;
    const CookSession* session = m_session ? m_session->session() : nullptr;
    // The key holds the strategy and the recipe ids in order, so a done mark or a timer tick
    // causes no rebuild, while another order of the same recipes does.
    const QString key =
        session ? QString::number(int(session->strategy)) + u'|' + session->recipeIds.join(u'\n') : QString();
    // A session that ends and another of the same recipes that starts are
    // different sessions: the kept mix response may differ.
    if (key != m_shownKey || (!session && !m_rows.isEmpty())) {
        m_shownKey = session ? key : QString();
        rebuild();
    }
    // Must follow rebuild(): it works from m_rows, and m_items gets its rows only there.
    refreshRows();
    const qint64 seconds = m_session ? m_session->elapsedMs() / 1000 : 0;
    // Compared in whole seconds, so several notifications within the same second emit at most
    // once.
    if (seconds != m_elapsedSeconds) {
        m_elapsedSeconds = seconds;
        emit elapsedChanged();
    }
}

void CookScreenViewModel::rebuild() {
    const CookSession* session = m_session ? m_session->session() : nullptr;
    m_recipes.clear();
    // Ids the catalog lacks are skipped, so the recipe places in m_steps and m_listItems count
    // within m_recipes, not within the session's ids.
    if (session && m_catalog)
        for (const QString& id : session->recipeIds)
            if (std::optional<Recipe> recipe = m_catalog->catalog().findRecipe(id))
                m_recipes.append(std::move(*recipe));
    const CookStrategy strategy = session ? session->strategy : CookStrategy::classic;
    m_steps = CookScreenRules::buildSteps(m_recipes, strategy);
    m_listItems = CookScreenRules::buildListItems(m_recipes, strategy, m_steps);
    const QList<bool> right = CookScreenRules::alignRight(m_listItems);
    const bool several = m_recipes.size() > 1;

    m_rows.clear();
    m_timerSeconds.clear();
    m_rows.reserve(m_listItems.size());
    for (qsizetype i = 0; i < m_listItems.size(); ++i) {
        const CookScreenRules::ListItem& item = m_listItems.at(i);
        const Recipe& recipe = m_recipes.at(item.recipe);
        CookListItem row;
        row.isBreak = item.isBreak;
        row.recipeName = recipe.name;
        row.gapAfter = CookScreenRules::gapAfter(m_listItems, i);
        if (item.isBreak) {
            row.key = QStringLiteral("break:") + recipe.id;
            row.imageUrl = recipe.imageUrl.value_or(QString());
            row.fallbackLetter = UiFunctions::recipeInitial(recipe.name);
        } else {
            const CookScreenRules::PlannedStep& planned = m_steps.at(item.step);
            const RecipeStep& step = recipe.steps.at(planned.index);
            row.key = stepKey(recipe.id, planned.index);
            row.recipeLabel = several ? recipe.name.toUpper() : QString();
            row.number = recipeStepNumber(planned.index);
            row.instruction = step.instruction;
            row.imageUrl = shownStepPicture(step.imageUrl);
            row.fallbackLetter = QString::number(planned.index + 1);
            row.fromLeft = !right.at(i);
            // A missing or zero length means no timer, so m_timerSeconds holds positive lengths
            // only, for just the rows with hasTimer set.
            row.hasTimer = step.timerSeconds.value_or(0) > 0;
            if (row.hasTimer) {
                m_timerSeconds.insert(row.key, *step.timerSeconds);
                row.timerName = CookScreenRules::timerName(step.instruction, *step.timerSeconds);
            }
        }
        m_rows.append(row);
    }

    m_title = CookScreenRules::title(m_recipes);
    const std::optional<strictjson::Json> none;
    const std::optional<strictjson::Json>& mix = m_session && session ? m_session->mixResponse() : none;
    const int totalMinutes = m_session && session ? m_session->totalMinutes() : 0;
    m_timelineMinutes = session ? CookScreenRules::timelineMinutes(mix, totalMinutes) : 0;
    m_lanes = CookTimelineRules::lanes(mix ? CookTimelineRules::buildCookTasksFromMix(*mix)
                                           : CookTimelineRules::buildCookTasks(m_recipes, strategy, totalMinutes));
    // m_items still holds the previous rows while these signals run; refreshRows() replaces them
    // afterwards.
    emit structureChanged();
    emit progressChanged();
}

void CookScreenViewModel::refreshRows() {
    const CookSession* session = m_session ? m_session->session() : nullptr;
    // Works on a copy, so that m_rows keeps the fixed part and each refresh derives the changing
    // part afresh from the session.
    QList<CookListItem> rows = m_rows;
    const QDateTime at = now();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        CookListItem& row = rows[i];
        if (row.isBreak || !session)
            continue;
        row.done = session->isDone(row.key);
        if (row.hasTimer) {
            const CookScreenRules::TimerView view =
                CookScreenRules::timerView(session->timerFor(row.key), m_timerSeconds.value(row.key), row.done, at);
            row.timerState = view.state;
            row.timerText = view.text;
            row.progress = view.progress;
            row.showCompleted = view.showCompleted;
            row.timeLeft = view.timeLeft;
        }
    }
    const QList<CookListItem> before = m_items.rows();
    m_items.sync(rows);
    bool doneMoved = before.size() != rows.size();
    for (qsizetype i = 0; !doneMoved && i < rows.size(); ++i)
        doneMoved = before.at(i).done != rows.at(i).done;
    if (doneMoved)
        emit progressChanged();
    // A timer seen running that has run out; one that ran out before the page
    // came was never seen running.
    for (qsizetype i = 0; m_announcer && i < rows.size() && i < before.size(); ++i) {
        // Rows are paired by place, and after a rebuild a place may hold another step, so the keys
        // must match too. The next refresh finds the timer Finished on both sides and stays quiet.
        const CookListItem& was = before.at(i);
        const CookListItem& is = rows.at(i);
        if (was.key == is.key && was.timerState == CookTimerState::Running && is.timerState == CookTimerState::Finished)
            m_announcer->tell(CookScreenRules::timerDoneText(is.recipeName, is.number));
    }
}

// Searches the planned steps for the key and returns null when none has it. The pointer leads into
// m_recipes, so it is good only until the next rebuild().
const RecipeStep* CookScreenViewModel::stepOf(const QString& key) const {
    for (const CookScreenRules::PlannedStep& planned : m_steps) {
        const Recipe& recipe = m_recipes.at(planned.recipe);
        if (key == stepKey(recipe.id, planned.index))
            return &recipe.steps.at(planned.index);
    }
    return nullptr;
}

int CookScreenViewModel::doneCount() const {
    const CookSession* session = m_session ? m_session->session() : nullptr;
    return session ? int(session->completedSteps.size()) : 0;
}

QString CookScreenViewModel::elapsedText() const {
    return UiFunctions::formatElapsed(std::chrono::milliseconds(m_session ? m_session->elapsedMs() : 0));
}

double CookScreenViewModel::elapsedMinutes() const {
    return CookScreenRules::elapsedMinutes(m_session ? m_session->elapsedMs() : 0);
}

double CookScreenViewModel::timelineProgress() const {
    return CookScreenRules::timelineProgress(m_session ? m_session->elapsedMs() : 0, m_timelineMinutes);
}

void CookScreenViewModel::toggleStep(const QString& key) {
    // A key that belongs to no planned step is ignored before the haptic plays.
    if (!active() || !stepOf(key))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_session->toggleStepDone(key);
}

void CookScreenViewModel::startTimer(const QString& key) {
    const RecipeStep* step = stepOf(key);
    if (!active() || !step || step->timerSeconds.value_or(0) <= 0)
        return;
    m_session->startTimer(key, *step->timerSeconds);
}

void CookScreenViewModel::stopTimer(const QString& key) {
    if (!active())
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    m_session->cancelTimer(key);
}

void CookScreenViewModel::dismissTimer(const QString& key) {
    if (!active())
        return;
    if (m_haptics)
        m_haptics->heavyImpact();
    m_session->cancelTimer(key);
}

// Toggles the done mark rather than setting it, so it must be called for a step not yet done,
// which is when timerView() lets the "Completed" pill show. toggleStep() adds its own light haptic
// after the medium one.
void CookScreenViewModel::completeTimer(const QString& key) {
    if (!active())
        return;
    if (m_haptics)
        m_haptics->mediumImpact();
    m_session->cancelTimer(key);
    toggleStep(key);
}

void CookScreenViewModel::toggleTimeline() {
    if (m_haptics)
        m_haptics->selectionClick();
    m_timelineOpen = !m_timelineOpen;
    emit timelineOpenChanged();
}

void CookScreenViewModel::requestFinish() {
    const CookSession* session = m_session ? m_session->session() : nullptr;
    if (!session)
        return;
    // Both texts are stored and announced before the sheet is asked for, so it opens with them in
    // place. With 3 of 12 steps done, the message counts 9.
    m_finishMessage = CookScreenRules::finishMessage(doneCount(), totalSteps());
    m_finishWarning = CookScreenRules::runningTimersWarning(session->runningTimers(now()));
    emit finishSheetChanged();
    emit showFinishSheet();
}

void CookScreenViewModel::finish() {
    if (!active())
        return;
    if (m_haptics)
        m_haptics->mediumImpact();
    // Read while the session exists: once it is gone doneCount() gives 0, and the page would close
    // instead of opening the planner.
    const int done = doneCount();
    // The planner gets what this session cooked, read before the session ends:
    // the cart may hold recipes added while cooking, or nothing after a restart.
    const CookedPlan cooked = CookScreenRules::cookedPlan(m_recipes, m_cart ? m_cart->entries() : QList<CartEntry>());
    m_session->endSession();
    if (m_cart)
        m_cart->clear();
    if (done > 0)
        emit openWeekPlanner(cooked);
    else
        emit closeRequested();
}

// Unlike finish(), leaves the cart as it is, and asks to close even when no session runs.
void CookScreenViewModel::cancelSession() {
    if (m_session)
        m_session->endSession();
    emit closeRequested();
}
