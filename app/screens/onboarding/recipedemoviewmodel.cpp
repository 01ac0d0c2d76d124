/*
 * Two timetables drive the page in sequence. Ticks of the first raise the visible count and ask
 * the page to scroll; once the page reports the end of the final scroll, the second runs its
 * single wait and shows the button.
 */
#include "screens/onboarding/recipedemoviewmodel.h"

#include "screens/onboarding/onboardingpreview.h"

namespace Reveal = OnboardingRevealRules;

RecipeDemoViewModel::RecipeDemoViewModel(QObject* parent) : ViewModel(parent) {
    connect(&m_reveals, &Timetable::ticked, this, &RecipeDemoViewModel::tick);
    connect(&m_buttonWait, &Timetable::ticked, this, [this] {
        m_buttonShown = true;
        emit revealChanged();
    });
}

void RecipeDemoViewModel::started() {
    m_items = m_flow ? m_flow->demoItems() : QList<DemoItem>();
    for (const DemoItem& item : std::as_const(m_items))
        m_cards.append(item.isCard);
    emit itemsChanged();
    m_reveals.start(Reveal::demoWaits(int(m_cards.size())));
}

void RecipeDemoViewModel::tick(int index) {
    const Reveal::DemoTick step = Reveal::demoTick(index, m_cards);
    if (step.visibleCount != m_visibleCount) {
        m_visibleCount = step.visibleCount;
        emit revealChanged();
    }
    if (step.scroll == Reveal::DemoScroll::Follow)
        emit followScroll(OnboardingPreview::demoFollowScrollMs);
    if (step.scroll == Reveal::DemoScroll::Final) {
        // Set before the signal, so a page that calls scrollEnded() from inside the emit is
        // already recognised.
        m_finalScrolling = true;
        emit finalScroll(OnboardingPreview::demoFinalScrollMs);
    }
}

void RecipeDemoViewModel::scrollEnded() {
    // Follow scrolls end here too and must not count; a repeated end neither restarts a running
    // wait nor begins another after the button shows.
    if (!m_finalScrolling || m_buttonWait.running() || m_buttonShown)
        return;
    m_buttonWait.start({OnboardingPreview::demoButtonDelayMs});
}
