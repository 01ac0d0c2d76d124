/*
 * Edits a working copy of the excluded ingredients, loaded in started() and stored only by done().
 * ProfileRules decides what each edit does to the list.
 */
#include "exclusionssheetviewmodel.h"

#include "profilerules.h"

ExclusionsSheetViewModel::ExclusionsSheetViewModel(QObject* parent) : ViewModel(parent) {}

void ExclusionsSheetViewModel::started() {
    if (m_profile) {
        m_items = m_profile->profile().excludedIngredients;
        emit itemsChanged();
    }
}

void ExclusionsSheetViewModel::add(const QString& typed) {
    // An empty result means there is nothing to add, so the list stays unchanged and nothing is
    // announced.
    const QString item = ProfileRules::exclusionToAdd(m_items, typed);
    if (item.isEmpty())
        return;
    m_items.append(item);
    emit itemsChanged();
    // Announces the item as it was added, which may differ from the typed text.
    if (m_announcer)
        m_announcer->tell(ProfileRules::exclusionAddedText(item));
}

void ExclusionsSheetViewModel::remove(const QString& item) {
    if (m_haptics)
        m_haptics->selectionClick();
    m_items = ProfileRules::removeExclusion(m_items, item);
    emit itemsChanged();
}

void ExclusionsSheetViewModel::done() {
    if (m_profile)
        m_profile->setExcludedIngredients(m_items);
    emit closeRequested();
}
