/*
 * Builds the rows of whichever sheet the kind selects and writes the chosen value to the profile.
 * select() does not touch the rows itself: the check moves when the profile's profileChanged leads
 * back to refresh(), which compares each choice with the stored value. choose() is select()
 * followed by the request to close.
 */
#include "choicesheetviewmodel.h"

#include "screens/onboarding/onboardingoptions.h"

namespace {
const QString metric = QStringLiteral("metric");
const QString imperial = QStringLiteral("imperial");
} // namespace

ChoiceSheetViewModel::ChoiceSheetViewModel(QObject* parent) : ViewModel(parent) {}

QString ChoiceSheetViewModel::title() const {
    return m_kind == Kind::Goal ? QStringLiteral("Goal") : QStringLiteral("Measurements");
}

void ChoiceSheetViewModel::started() { refresh(); }

void ChoiceSheetViewModel::refresh() {
    if (!isStarted())
        return; // the kind may not be set yet
    const UserProfile profile = m_profile ? m_profile->profile() : UserProfile{};
    QList<ProfileChoice> out;
    if (m_kind == Kind::Measurement) {
        out.append({metric, QStringLiteral("Metric  —  g, ml, kg"), profile.measurementSystem == metric});
        out.append({imperial, QStringLiteral("Imperial  —  lb, oz, fl oz"), profile.measurementSystem == imperial});
    } else {
        // The empty value stands for no goal; select() turns it back into nullopt.
        out.append({QString(), QStringLiteral("Not set"), !profile.goal.has_value()});
        for (const OnboardingOption& option : OnboardingOptions::goals().options)
            out.append({option.value, option.label, profile.goal == option.value});
    }
    // Syncs the model instead of replacing it, which is what lets a row keep its delegate when
    // only its check changes.
    m_choices.sync(out);
}

void ChoiceSheetViewModel::choose(const QString& value) {
    select(value);
    emit closeRequested();
}

void ChoiceSheetViewModel::select(const QString& value) {
    if (m_haptics)
        m_haptics->selectionClick();
    if (m_profile) {
        // A measurement value other than the two known ones is dropped, though the click has
        // already been felt.
        if (m_kind == Kind::Goal)
            m_profile->setGoal(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
        else if (value == metric || value == imperial)
            m_profile->setMeasurementSystem(value);
    }
}
