/*
 * Turns one prep record into the texts and flags the sheet binds to. refresh() takes the record
 * from the prep controller and derives both date texts from it, while the other getters compute
 * from that record when asked. The recipe is looked up in started(), before the first refresh(),
 * because the cooked date needs its fridge days. The two portion buttons change nothing here: they
 * call the controller, and its prepsChanged brings the new numbers back through refresh().
 */
#include "screens/prep/prepdetailviewmodel.h"

#include "data/catalog.h"
#include "screens/prep/preprules.h"
#include "widgets/calendarrules.h"

PrepDetailViewModel::PrepDetailViewModel(QObject* parent) : ViewModel(parent) {}

void PrepDetailViewModel::setRecipeId(const QString& id) {
    if (id == m_recipeId)
        return;
    m_recipeId = id;
    refresh();
    emit inputsChanged();
}

void PrepDetailViewModel::started() {
    if (m_recipes)
        m_recipe = m_recipes->catalog().findRecipe(m_recipeId);
    refresh();
}

QString PrepDetailViewModel::name() const { return m_recipe ? m_recipe->name : QStringLiteral("Recipe unavailable"); }

QString PrepDetailViewModel::portionsText() const { return PrepRules::portionsLeft(remaining(), total()); }

QList<bool> PrepDetailViewModel::dots() const {
    return m_prep ? PrepRules::portionDots(m_prep->remaining, m_prep->totalPortions) : QList<bool>();
}

QString PrepDetailViewModel::pillText() const { return m_prep ? PrepRules::daysPill(m_prep->daysLeft) : QString(); }

bool PrepDetailViewModel::urgent() const { return m_prep && PrepRules::isUrgent(m_prep->daysLeft); }

void PrepDetailViewModel::refresh() {
    if (!isStarted())
        return;
    m_prep = m_preps ? m_preps->byRecipeId(m_recipeId) : std::nullopt;
    // Cleared before the test, so a prep that has vanished leaves no old dates behind.
    m_cookedText.clear();
    m_expiresText.clear();
    if (m_prep) {
        const QDate today = m_clock ? m_clock->today() : QDate::currentDate();
        // With 4 fridge days and 3 left, the batch was cooked 1 day ago, so this shows yesterday.
        m_cookedText =
            m_recipe ? CalendarRules::dayAndMonth(PrepRules::cookedDate(today, m_recipe->fridgeDays, m_prep->daysLeft))
                     : QStringLiteral("\u2014");
        m_expiresText = CalendarRules::dayAndMonth(PrepRules::expiryDate(today, m_prep->daysLeft));
    }
    emit prepChanged();
}

void PrepDetailViewModel::addPortion() {
    if (!m_prep || !m_preps)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_preps->addPrep(m_recipeId);
}

void PrepDetailViewModel::markEaten() {
    // The same condition as canMarkEaten(), tested before the haptic so that a refused tap gives
    // no feedback.
    if (!m_prep || !m_preps || m_prep->remaining <= 0)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_preps->markEaten(m_recipeId);
}

void PrepDetailViewModel::seeRecipe() {
    if (m_recipe)
        emit openRecipe(m_recipeId);
}
