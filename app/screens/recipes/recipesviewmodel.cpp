/*
 * Joins the catalog, the saved ids, the profile and the screen's own filter into the rows of the
 * grid. A change enters at the step it affects and runs down from there: refilterAll for the
 * catalog, profileChanged for the profile, refilterScreen for pills and search. The profile's
 * result is cached together with the fields it came from, so the later steps can start from it.
 */
#include "screens/recipes/recipesviewmodel.h"

#include "data/catalog.h"
#include "widgets/uifunctions.h"

RecipesViewModel::RecipesViewModel(QObject* parent) : ViewModel(parent) {
    m_pills.sync(RecipeFilterRules::pills(m_filter));
}

QString RecipesViewModel::countText() const { return UiFunctions::countLabel(shownCount(), QStringLiteral("recipe")); }

QSet<QString> RecipesViewModel::savedSet() const {
    if (!m_saved)
        return {};
    // Held in a local so that begin and end belong to the same list.
    const QStringList ids = m_saved->ids();
    return QSet<QString>(ids.begin(), ids.end());
}

void RecipesViewModel::refilterAll() {
    const PreparedCatalog prepared = m_recipes ? m_recipes->prepared() : PreparedCatalog();
    if (!m_prepared.isFor(prepared.recipes())) {
        m_prepared = prepared;
        m_grid.setCatalog(prepared.recipes());
        // The cached rows are indices into the old list. Emptying the key makes profileChanged
        // below compute them again even when the profile is the same.
        m_profileKey.clear();
    }
    m_grid.setSaved(savedSet());
    profileChanged();
}

void RecipesViewModel::profileChanged() {
    const UserProfile profile = m_profile ? m_profile->profile() : UserProfile();
    // The key has three entries even for an empty profile, so it never equals the emptied key that
    // refilterAll leaves.
    const QList<QStringList> key{profile.dietaryRestrictions, profile.allergies, profile.excludedIngredients};
    if (key == m_profileKey && !m_profileKey.isEmpty())
        return;
    m_profileKey = key;
    m_profileRows = RecipeFilterRules::profileMatches(m_prepared, profile);
    refilterScreen();
}

void RecipesViewModel::savedChanged() {
    m_grid.setSaved(savedSet());
    // The stars are updated either way, but the set of rows depends on the saved ids only while
    // saved only is on.
    if (m_filter.savedOnly)
        refilterScreen();
}

void RecipesViewModel::refilterScreen() {
    // Taken before setRows, because shownCount reads the grid itself.
    const int before = shownCount();
    m_grid.setRows(RecipeFilterRules::filterMatches(m_prepared, m_profileRows, m_filter, savedSet(), m_search));
    // The count text is the same for equal counts; the rows may still differ,
    // and the grid tells its view about them itself.
    if (shownCount() != before)
        emit shownChanged();
}

void RecipesViewModel::setFilter(const RecipeFilter& filter) {
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The pills are synced before the signal, so a handler of filterChanged finds them already
    // matching the filter.
    m_pills.sync(RecipeFilterRules::pills(m_filter));
    emit filterChanged();
    refilterScreen();
}

void RecipesViewModel::setSearchText(const QString& text) {
    if (text == m_search)
        return;
    m_search = text;
    emit searchTextChanged();
    refilterScreen();
}

void RecipesViewModel::tapPill(int index) {
    // Checked before the haptic, so a tap outside the row gives no click and tells no count.
    if (index < 0 || index >= m_pills.count())
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    setFilter(RecipeFilterRules::afterPillTap(m_filter, index));
    // setFilter has refiltered the grid by the time it returns, so this tells the new count.
    tellCount();
}

void RecipesViewModel::clearFilters() {
    if (m_haptics)
        m_haptics->selectionClick();
    setFilter(RecipeFilter());
    tellCount();
}

void RecipesViewModel::tellCount() {
    if (m_announcer)
        m_announcer->tell(countText());
}

void RecipesViewModel::tapStar(const QString& recipeId) {
    if (m_haptics)
        m_haptics->selectionClick();
    if (m_saved)
        m_saved->toggle(recipeId);
}

void RecipesViewModel::suggestUs() {
    if (m_haptics)
        m_haptics->lightImpact();
    if (m_supportMail)
        m_supportMail->requestImprovement();
}
