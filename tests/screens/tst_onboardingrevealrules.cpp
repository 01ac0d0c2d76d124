// The onboarding's timed pages tick by tick: when the recipe demo reveals each
// item, which reveals make the page follow, when it scrolls for good; when the
// plan preview shows its content, ticks its check lines, shows its stages and
// its button.

#include "screens/onboarding/onboardingpreview.h"
#include "screens/onboarding/onboardingrevealrules.h"

#include <QTest>

#include <numeric>

namespace Reveal = OnboardingRevealRules;
using Scroll = Reveal::DemoScroll;

Q_DECLARE_METATYPE(Reveal::DemoTick)
Q_DECLARE_METATYPE(Reveal::PreviewReveal)

namespace {
// The tick times a list of waits gives, from the start.
QList<int> times(const QList<int>& waits) {
    QList<int> at;
    std::partial_sum(waits.cbegin(), waits.cend(), std::back_inserter(at));
    return at;
}
} // namespace

class TestOnboardingRevealRules : public QObject {
    Q_OBJECT

private slots:
    // Item i at 500 + 360 i ms, then the closing scroll one step later.
    void demoTimes() {
        QCOMPARE(times(Reveal::demoWaits(8)), (QList<int>{500, 860, 1220, 1580, 1940, 2300, 2660, 3020, 3380}));
        QCOMPARE(times(Reveal::demoWaits(8)).at(7), OnboardingPreview::demoRevealAt(7));
        QCOMPARE(Reveal::demoWaits(0), (QList<int>{500}));
    }

    void demoTicks_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QList<bool>>("cards");
        QTest::addColumn<Reveal::DemoTick>("expected");
        // Two recipes: a card and its three steps each.
        const QList<bool> two{true, false, false, false, true, false, false, false};
        QTest::newRow("first card, no scroll") << 0 << two << Reveal::DemoTick{1, Scroll::None};
        QTest::newRow("a step") << 1 << two << Reveal::DemoTick{2, Scroll::None};
        QTest::newRow("second card follows") << 4 << two << Reveal::DemoTick{5, Scroll::Follow};
        QTest::newRow("last step") << 7 << two << Reveal::DemoTick{8, Scroll::None};
        QTest::newRow("after the last: closing scroll") << 8 << two << Reveal::DemoTick{8, Scroll::Final};
        QTest::newRow("past the table") << 9 << two << Reveal::DemoTick{8, Scroll::None};
        QTest::newRow("nothing to show") << 0 << QList<bool>{} << Reveal::DemoTick{0, Scroll::Final};
    }
    void demoTicks() {
        QFETCH(int, tick);
        QFETCH(QList<bool>, cards);
        QFETCH(Reveal::DemoTick, expected);
        QCOMPARE(Reveal::demoTick(tick, cards), expected);
    }

    // Content at 2400 ms; check lines 0, 360, 720, 1080 ms and stages 1700,
    // 2100, 2500, 2900 ms after it.
    void previewTimes() {
        QCOMPARE(times(Reveal::previewWaits()), (QList<int>{2400, 2400, 2760, 3120, 3480, 4100, 4500, 4900, 5300}));
    }

    void previewAfter_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<Reveal::PreviewReveal>("expected");
        QTest::newRow("loading") << 0 << Reveal::PreviewReveal{false, 0, 0, false};
        QTest::newRow("content") << 1 << Reveal::PreviewReveal{true, 0, 0, false};
        QTest::newRow("first check") << 2 << Reveal::PreviewReveal{true, 1, 0, false};
        QTest::newRow("all checks") << 5 << Reveal::PreviewReveal{true, 4, 0, false};
        QTest::newRow("first stage") << 6 << Reveal::PreviewReveal{true, 4, 1, false};
        QTest::newRow("third stage") << 8 << Reveal::PreviewReveal{true, 4, 3, false};
        QTest::newRow("last stage brings the button") << 9 << Reveal::PreviewReveal{true, 4, 4, true};
        QTest::newRow("past the table") << 12 << Reveal::PreviewReveal{true, 4, 4, true};
    }
    void previewAfter() {
        QFETCH(int, ticks);
        QFETCH(Reveal::PreviewReveal, expected);
        QCOMPARE(Reveal::previewAfter(ticks), expected);
    }
};

QTEST_GUILESS_MAIN(TestOnboardingRevealRules)
#include "tst_onboardingrevealrules.moc"
