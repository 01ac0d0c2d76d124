#pragma once
// The plan preview's schedule: a short loading view, then the content with its
// check lines ticking in and its four stages shown one after the other, and
// with the last stage the button. It plays once, from when the page is complete.

#include "screens/onboarding/onboardingrevealrules.h"
#include "utils/timetable.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QtQmlIntegration>

class OnboardingGeneratingViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY revealChanged)
    // How many check lines are ticked, from the first.
    Q_PROPERTY(int checkedCount READ checkedCount NOTIFY revealChanged)
    // The stages shown so far (0-4): the first recipes, the prep card, more
    // recipes, the fridge and recipes cards.
    Q_PROPERTY(int stage READ stage NOTIFY revealChanged)
    Q_PROPERTY(bool buttonShown READ buttonShown NOTIFY revealChanged)

public:
    explicit OnboardingGeneratingViewModel(QObject* parent = nullptr);

    [[nodiscard]] bool contentShown() const { return m_reveal.contentShown; }
    [[nodiscard]] int checkedCount() const { return m_reveal.checkedCount; }
    [[nodiscard]] int stage() const { return m_reveal.stage; }
    [[nodiscard]] bool buttonShown() const { return m_reveal.buttonShown; }

signals:
    void revealChanged();

private:
    void started() override;

    Timetable m_timetable;
    OnboardingRevealRules::PreviewReveal m_reveal;
};
