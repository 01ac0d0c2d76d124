#pragma once
// What the onboarding's timed pages show while their timetables play: the
// recipe demo reveals its items one by one and scrolls along with them; the
// plan preview swaps its loading view for the content, ticks its check lines
// in and shows its stages. Each page's view model plays the waits on a
// Timetable and asks these functions what a tick does.

#include <QList>

namespace OnboardingRevealRules {

// The recipe demo: a tick per item (item i at OnboardingPreview::demoRevealAt(i)),
// then one more, a reveal step after the last, for the closing scroll.
[[nodiscard]] QList<int> demoWaits(int itemCount);

enum class DemoScroll { None, Follow, Final };
struct DemoTick {
    int visibleCount = 0;
    DemoScroll scroll = DemoScroll::None;
    friend bool operator==(const DemoTick&, const DemoTick&) = default;
};
// Tick `index` over items whose card flags are `cards`: item `index` shows (a
// card after the first makes the page follow it down); the tick after the last
// item scrolls to the end, after which the button comes.
[[nodiscard]] DemoTick demoTick(int index, const QList<bool>& cards);

// The plan preview, from the page's start: the loading view for
// OnboardingPreview::loadingMs, then, from the content's start, check line i at
// OnboardingPreview::checkAt(i) and stage s at OnboardingPreview::stageAt(s).
inline constexpr int previewCheckCount = 4;
inline constexpr int previewStageCount = 4;
[[nodiscard]] QList<int> previewWaits();

struct PreviewReveal {
    bool contentShown = false;
    int checkedCount = 0;
    int stage = 0;
    // With the last stage.
    bool buttonShown = false;
    friend bool operator==(const PreviewReveal&, const PreviewReveal&) = default;
};
// What shows once `ticks` ticks of the preview's timetable have come.
[[nodiscard]] PreviewReveal previewAfter(int ticks);

} // namespace OnboardingRevealRules
