/*
 * Builds the tick times of the two timed pages from OnboardingPreview's timetable and maps a tick
 * number to what is then visible, without keeping any state.
 */
#include "screens/onboarding/onboardingrevealrules.h"

#include "screens/onboarding/onboardingpreview.h"
#include "utils/timetable.h"

#include <QtGlobal>

#include <algorithm>

namespace OnboardingRevealRules {

QList<int> demoWaits(int itemCount) {
    QList<int> times;
    // The inclusive bound adds the closing scroll's time: 3 items give 500, 860, 1220 and 1580 ms.
    for (int i = 0; i <= std::max(0, itemCount); ++i)
        times.append(OnboardingPreview::demoRevealAt(i));
    return Timetable::waitsFor(times);
}

DemoTick demoTick(int index, const QList<bool>& cards) {
    const int count = int(cards.size());
    if (index < 0)
        return {};
    if (index < count)
        return {index + 1, index > 0 && cards.at(index) ? DemoScroll::Follow : DemoScroll::None};
    return {count, index == count ? DemoScroll::Final : DemoScroll::None};
}

QList<int> previewWaits() {
    const int content = OnboardingPreview::loadingMs;
    QList<int> times{content};
    for (int i = 0; i < previewCheckCount; ++i)
        times.append(content + OnboardingPreview::checkAt(i));
    for (int stage = 1; stage <= previewStageCount; ++stage)
        times.append(content + OnboardingPreview::stageAt(stage, previewCheckCount));
    return Timetable::waitsFor(times);
}

PreviewReveal previewAfter(int ticks) {
    // One tick shows the content and four tick the checks, so 7 ticks give stage 7 - 1 - 4 = 2.
    const int stage = qBound(0, ticks - 1 - previewCheckCount, previewStageCount);
    return {ticks >= 1, qBound(0, ticks - 1, previewCheckCount), stage, stage == previewStageCount};
}

} // namespace OnboardingRevealRules
