#pragma once
// The recipe demo page: two recipes picked for the answers so far, their cards
// and first steps revealed one by one on a timetable while the page follows
// them down, then a closing scroll and, a moment after it ends, the page's
// button. A page made afresh (back and forth) plays it again from the start.

#include "screens/onboarding/onboardingflowviewmodel.h"
#include "screens/onboarding/onboardingpreview.h"
#include "screens/onboarding/onboardingrevealrules.h"
#include "utils/timetable.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class RecipeDemoViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OnboardingFlowViewModel* flow MEMBER m_flow NOTIFY inputsChanged)

    // The demo's items, picked when the page is complete.
    Q_PROPERTY(QList<DemoItem> items READ items NOTIFY itemsChanged)
    // How many of the items show, from the first.
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY revealChanged)
    Q_PROPERTY(bool buttonShown READ buttonShown NOTIFY revealChanged)

public:
    explicit RecipeDemoViewModel(QObject* parent = nullptr);

    [[nodiscard]] QList<DemoItem> items() const { return m_items; }
    [[nodiscard]] int visibleCount() const { return m_visibleCount; }
    [[nodiscard]] bool buttonShown() const { return m_buttonShown; }

    // The page's scroll came to its end, or it had nowhere to scroll. After the
    // closing scroll this starts the wait for the button; otherwise it means nothing.
    Q_INVOKABLE void scrollEnded();

signals:
    void inputsChanged();
    void itemsChanged();
    void revealChanged();
    // Scroll to the end of the page over this long: along with a new card, or for good.
    void followScroll(int durationMs);
    void finalScroll(int durationMs);

private:
    void started() override;
    void tick(int index);

    QPointer<OnboardingFlowViewModel> m_flow;
    QList<DemoItem> m_items;
    QList<bool> m_cards;
    Timetable m_reveals;
    Timetable m_buttonWait;
    int m_visibleCount = 0;
    bool m_finalScrolling = false;
    bool m_buttonShown = false;
};
