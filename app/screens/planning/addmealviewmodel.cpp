/*
 * Builds the list of preps on offer once, in started(), and plans one of them in pick(). The rows
 * are a snapshot: the free portions are worked out from the active preps and the planned meals at
 * that moment, and pick() accepts only a recipe found among those rows. After a successful pick
 * the view model asks to be closed with closeRequested.
 */
#include "screens/planning/addmealviewmodel.h"

#include "data/catalog.h"
#include "screens/planning/planningrules.h"
#include "widgets/uifunctions.h"

#include <algorithm>

AddMealViewModel::AddMealViewModel(QObject* parent)
    : ViewModel(parent), m_candidates(new RecordListModel<MealCandidateRow>(
                             [](const MealCandidateRow& row) { return row.recipeId; }, this)) {}

QString AddMealViewModel::title() const { return PlanningRules::sheetTitle(m_slot); }

void AddMealViewModel::started() {
    // Without preps or catalog the list stays empty and candidatesChanged is not emitted, so both
    // must be set before the start.
    if (!m_preps || !m_recipes)
        return;
    const Catalog& catalog = m_recipes->catalog();
    // With no planning controller nothing counts as allocated, and every remaining portion is
    // free.
    const auto allocated = [this](const QString& id) { return m_planning ? m_planning->allocatedCount(id) : 0; };
    const auto known = [&catalog](const QString& id) { return catalog.findRecipe(id).has_value(); };
    QList<MealCandidateRow> rows;
    for (const PlanningRules::Candidate& candidate : PlanningRules::candidates(m_preps->active(), allocated, known)) {
        // recipeById() needs no check here, since candidates() has already dropped each prep whose
        // recipe the catalog does not know.
        const Recipe recipe = catalog.recipeById(candidate.prep.recipeId);
        rows.append(MealCandidateRow{
            candidate.prep.recipeId, recipe.name, PlanningRules::mealMeta(recipe), recipe.imageUrl.value_or(QString()),
            UiFunctions::avatarLetter(recipe.name),
            PlanningRules::freeLine(candidate.free, candidate.prep.remaining, candidate.prep.daysLeft)});
    }
    m_candidates->sync(rows);
    emit candidatesChanged();
}

void AddMealViewModel::pick(const QString& recipeId) {
    // One pick per sheet: a second tap while the sheet slides away plans nothing more.
    const QList<MealCandidateRow>& rows = m_candidates->rows();
    const bool offered = std::any_of(rows.cbegin(), rows.cend(),
                                     [&recipeId](const MealCandidateRow& row) { return row.recipeId == recipeId; });
    // The slot range is tested before m_slot is cast to MealSlot below.
    if (m_picked || !offered || !m_planning || m_slot < 0 || m_slot >= int(allMealSlots.size()))
        return;
    m_picked = true;
    const QDate date = QDate::fromString(m_day, Qt::ISODate);
    if (!date.isValid())
        return;
    m_planning->add(date, MealSlot(m_slot), recipeId);
    if (m_haptics)
        m_haptics->selectionClick();
    emit closeRequested();
}
