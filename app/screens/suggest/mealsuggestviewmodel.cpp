/*
 * Steps through the catalog's recipes on a timetable, then lists matches ranked by pantry
 * coverage. started() queues beginSearch(), which starts the timetable and takes the first step
 * itself. Each tick calls next(), which moves the cursor until the delays run out and finish()
 * fills the rows. Nothing here clears the begun, stopped and finished flags, so one object
 * searches once.
 */
#include "screens/suggest/mealsuggestviewmodel.h"

#include "data/catalog.h"
#include "screens/suggest/pantryholdings.h"

// The length sets the number of card changes, 18 here, and the growing delays make the cards slow
// down.
const QList<int> MealSuggestViewModel::defaultTickDelays{60,  60,  65,  65,  70,  75,  80,  90,  100,
                                                         115, 135, 160, 200, 250, 320, 420, 560, 750};

MealSuggestViewModel::MealSuggestViewModel(QObject* parent) : ViewModel(parent) {
    connect(&m_timetable, &Timetable::ticked, this, &MealSuggestViewModel::next);
}

void MealSuggestViewModel::setTickDelays(const QList<int>& delays) {
    if (delays == m_delays)
        return;
    m_delays = delays;
    emit inputsChanged();
}

// Hands out the address of the catalog's list, null without a catalog; callers use it at once and
// do not store it.
const QList<Recipe>* MealSuggestViewModel::catalogRecipes() const {
    return m_recipes ? &m_recipes->catalog().recipes() : nullptr;
}

QString MealSuggestViewModel::cardName() const {
    const QList<Recipe>* r = catalogRecipes();
    // The size check covers an empty catalog and one that shrank below the cursor.
    return r && m_cursor < r->size() ? r->at(m_cursor).name : QString();
}

QString MealSuggestViewModel::cardTagline() const {
    const QList<Recipe>* r = catalogRecipes();
    return r && m_cursor < r->size() ? r->at(m_cursor).tagline : QString();
}

QString MealSuggestViewModel::cardImage() const {
    const QList<Recipe>* r = catalogRecipes();
    return r && m_cursor < r->size() ? r->at(m_cursor).imageUrl.value_or(QString()) : QString();
}

void MealSuggestViewModel::started() {
    // The search begins once the page is built and its first frame is on the way.
    QMetaObject::invokeMethod(this, &MealSuggestViewModel::beginSearch, Qt::QueuedConnection);
}

void MealSuggestViewModel::beginSearch() {
    // stop() may have run while this call was queued; a repeated started() also ends here.
    if (m_searchBegun || m_stopped)
        return;
    m_searchBegun = true;
    emit stateChanged();
    // Has to precede next(): with no recipes that first step finishes at once and stops the
    // timetable again.
    m_timetable.start(m_delays);
    next();
}

void MealSuggestViewModel::stop() {
    m_timetable.stop();
    if (m_stopped)
        return;
    m_stopped = true;
    emit stateChanged();
}

// The count check also protects the modulo from zero. With 5 recipes, cursor 4 wraps to 0; with 18
// delays, ticksDone 17 still moves and 18 finishes.
SearchStep searchStep(int ticksDone, int cursor, qsizetype recipeCount, const QList<int>& delays) {
    if (recipeCount <= 0 || ticksDone >= delays.size())
        return {true, cursor, 0};
    return {false, int((cursor + 1) % recipeCount), delays.at(ticksDone)};
}

void MealSuggestViewModel::next() {
    if (m_stopped || m_finished)
        return;
    const QList<Recipe>* recipes = catalogRecipes();
    const SearchStep step = searchStep(m_ticks, m_cursor, recipes ? recipes->size() : 0, m_delays);
    if (step.finish) {
        m_timetable.stop();
        finish();
        return;
    }
    m_cursor = step.cursor;
    ++m_ticks;
    emit cursorChanged();
}

void MealSuggestViewModel::finish() {
    // The match indexes refer to this list, so the ranking and the lookup below must use the same
    // one.
    const QList<Recipe> recipes = catalogRecipes() ? *catalogRecipes() : QList<Recipe>();
    const QList<PantryItem> items = m_pantry ? m_pantry->items() : QList<PantryItem>();
    QList<MealMatchRow> rows;
    for (const SuggestionMatch& m : rankByCoverage(recipes, items)) {
        const Recipe& recipe = recipes.at(m.index);
        // Text and colour follow this whole percentage, while the row's coverage keeps the
        // unrounded value.
        const int percent = coveragePercent(m.coverage);
        rows.append(MealMatchRow{.recipeId = recipe.id,
                                 .name = recipe.name,
                                 .imageUrl = recipe.imageUrl.value_or(QString()),
                                 .percentText = QString::number(percent) + QLatin1Char('%'),
                                 .coverage = m.coverage,
                                 .color = coverageColor(percent)});
    }
    if (m_haptics)
        m_haptics->mediumImpact();
    // Set before the sync, so code reacting to the new rows already finds the search finished.
    m_finished = true;
    m_matches.sync(rows);
    emit stateChanged();
}

void MealSuggestViewModel::openMatch(int row) {
    // value() yields a default row for an index out of range, whose empty id opens nothing.
    const QString id = m_matches.rows().value(row).recipeId;
    if (!id.isEmpty())
        emit openRecipe(id);
}
