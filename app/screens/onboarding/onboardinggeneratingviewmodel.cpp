/*
 * Turns timetable ticks into the preview's reveal state and signals only real changes.
 */
#include "screens/onboarding/onboardinggeneratingviewmodel.h"

OnboardingGeneratingViewModel::OnboardingGeneratingViewModel(QObject* parent) : ViewModel(parent) {
    connect(&m_timetable, &Timetable::ticked, this, [this](int index) {
        // Tick 0 asks for the state after 1 wait, hence the + 1.
        const OnboardingRevealRules::PreviewReveal next = OnboardingRevealRules::previewAfter(index + 1);
        if (next == m_reveal)
            return;
        m_reveal = next;
        emit revealChanged();
    });
}

void OnboardingGeneratingViewModel::started() { m_timetable.start(OnboardingRevealRules::previewWaits()); }
