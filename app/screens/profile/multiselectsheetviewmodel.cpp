/*
 * Edits a private copy of one profile list: started() loads the list that the kind names, toggle()
 * changes the copy and done() hands it to the controller. The chips are rebuilt from the option
 * table after each change, so the selection is the one source of what they show. Kind and profile
 * have to be set before started() runs, as it reads both just once.
 */
#include "multiselectsheetviewmodel.h"

#include "profilerules.h"
#include "screens/onboarding/onboardingoptions.h"

namespace {
const OptionList& optionsOf(MultiSelectSheetViewModel::Kind kind) {
    return kind == MultiSelectSheetViewModel::Kind::Dietary ? OnboardingOptions::dietary()
                                                            : OnboardingOptions::allergies();
}
} // namespace

MultiSelectSheetViewModel::MultiSelectSheetViewModel(QObject* parent) : ViewModel(parent) {}

QString MultiSelectSheetViewModel::title() const {
    return m_kind == Kind::Dietary ? QStringLiteral("Dietary restrictions") : QStringLiteral("Allergies");
}

void MultiSelectSheetViewModel::started() {
    if (m_profile) {
        const UserProfile& p = m_profile->profile();
        m_selection = m_kind == Kind::Dietary ? p.dietaryRestrictions : p.allergies;
    }
    refresh();
}

// A selected value that names no option gets no chip but stays in m_selection, so done() still
// stores it.
void MultiSelectSheetViewModel::refresh() {
    QList<ProfileChoice> chips;
    for (const OnboardingOption& option : optionsOf(m_kind).options)
        chips.append({option.value, option.label, m_selection.contains(option.value)});
    m_chips.sync(chips);
}

void MultiSelectSheetViewModel::toggle(const QString& value) {
    if (m_haptics)
        m_haptics->selectionClick();
    m_selection = ProfileRules::toggleValue(m_selection, value);
    refresh();
}

void MultiSelectSheetViewModel::done() {
    if (m_profile) {
        if (m_kind == Kind::Dietary)
            m_profile->setDietaryRestrictions(m_selection);
        else
            m_profile->setAllergies(m_selection);
    }
    emit closeRequested();
}
