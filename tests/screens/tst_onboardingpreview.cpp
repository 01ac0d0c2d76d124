// What the last onboarding pages show for the answers: the demo's items, the
// plan preview's sentences and timetable, and the welcome deck's card motion.

#include "screens/onboarding/onboardingpreview.h"

#include <QTest>

#include <functional>

// Records are made with designated initialisers that leave the other members
// at their defaults, on purpose; GCC 12 warns of each member left out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace Qt::StringLiterals;
namespace Preview = OnboardingPreview;

using DraftChange = std::function<void(OnboardingDraft&)>;
// Runs the functions behind the last onboarding pages on recipes, drafts, slots and progress
// values made in memory, and compares what comes back. Where a case is table driven, a slot ending
// in _data fills named columns and QTest runs the slot of the same base name once per row, with
// QFETCH reading the columns back by name and type. The sentence cases keep a function in a column
// that alters a default draft, so its type has to be known to Qt's meta-type system. Slots share
// no state and may run in any order.
Q_DECLARE_METATYPE(DraftChange)

namespace {

// The id doubles as the name, and the step texts count from 0, as in "a step 0", so a test can
// tell from the text alone which recipe a step came from and where it stood there. Protein and
// calories stay at their defaults until a test assigns them.
Recipe recipe(const QString& id, int steps, const QStringList& tags = {}) {
    Recipe r;
    r.id = id;
    r.name = id;
    r.tags = tags;
    for (int i = 0; i < steps; ++i) {
        RecipeStep s;
        s.instruction = u"%1 step %2"_s.arg(id).arg(i);
        r.steps.append(s);
    }
    return r;
}

// "card" or "L 01" / "R 02".
QStringList shape(const QList<DemoItem>& items) {
    // Flattening the items to short strings lets one QCOMPARE check order, side and number of a
    // whole list, and a failure prints readable text.
    QStringList out;
    for (const DemoItem& item : items)
        out.append(item.isCard ? u"card"_s : (item.step.fromLeft ? u"L "_s : u"R "_s) + item.step.number);
    return out;
}

} // namespace

class TstOnboardingPreview : public QObject {
    Q_OBJECT

private slots:
    void demoItems_data() {
        QTest::addColumn<QList<Recipe>>("recipes");
        QTest::addColumn<QStringList>("shape");
        // Five steps and three steps both give three, so a recipe adds at most three. Numbers and
        // sides run on across the second card: a ends at L 03 and b goes on with R 04, where a
        // count per recipe would start again at L 01.
        QTest::newRow("two full recipes")
            << QList<Recipe>{recipe("a", 5), recipe("b", 3)}
            << QStringList{"card", "L 01", "R 02", "L 03", "card", "R 04", "L 05", "R 06"};
        // The side follows the running step number, odd left and even right, not the place in the
        // list. L 01 and R 02 stand at the odd indexes 1 and 3 here and still lie on opposite
        // sides.
        QTest::newRow("a short recipe") << QList<Recipe>{recipe("a", 1), recipe("b", 2)}
                                        << QStringList{"card", "L 01", "card", "R 02", "L 03"};
        // A recipe without steps still gets its card.
        QTest::newRow("one recipe") << QList<Recipe>{recipe("a", 0)} << QStringList{"card"};
        QTest::newRow("none") << QList<Recipe>{} << QStringList{};
    }
    void demoItems() {
        QFETCH(QList<Recipe>, recipes);
        QFETCH(QStringList, shape);
        const QList<DemoItem> items = Preview::demoItems(recipes);
        // The fetched column hides the helper of the same name inside this method, so the leading
        // :: is needed to reach the function.
        QCOMPARE(::shape(items), shape);
        // The tilt goes by the recipe's index, not by the card's place in the list: in the first
        // row the second card stands at index 4, but belongs to recipe 1 and leans by -0.015.
        for (const DemoItem& item : items)
            if (item.isCard)
                QCOMPARE(item.tilt, item.recipeIndex % 2 == 0 ? 0.018 : -0.015);
    }

    void demoStepTextsFollowTheirRecipe() {
        // Four steps are one over the limit. Index 0 is a's card, 1 to 3 its steps, 4 is b's card
        // and 5 b's first step; if the limit were lost, index 5 would hold b's card instead.
        const QList<DemoItem> items = Preview::demoItems({recipe("a", 4), recipe("b", 4)});
        QCOMPARE(items[5].step.instruction, u"b step 0"_s);
        QCOMPARE(items[5].recipeIndex, 1);
        QCOMPARE(Preview::demoRevealAt(0), 500);
        // The index counts cards and steps alike: 500 + 7 * 360 = 3020 ms.
        QCOMPARE(Preview::demoRevealAt(7), 3020);
    }

    void sentences_data() {
        QTest::addColumn<DraftChange>("change");
        QTest::addColumn<QString>("portions");
        QTest::addColumn<QString>("fridge");
        QTest::addColumn<QString>("recipes");
        QTest::addColumn<QStringList>("chips");
        // A default draft has one person and no goal. The sentence then falls back to eating well,
        // and no chip is shown. The Sunday batch stretches the food to Friday; the other rows end
        // on Thursday.
        QTest::newRow("one person, Sunday batch, no goal")
            << DraftChange([](auto& d) { d.prepStyle = u"sunday-batch"_s; }) << "Portions calculated for 1 person"
            << "4 containers in the fridge, feeding you from Monday through Friday."
            << u"4 meals built around eating well \u2014 varied, prepped, and ready to grab."_s << QStringList{};
        // Containers are four per person, 4 * 3 = 12, while the number of meals stays 4. Of three
        // cuisines the first two in the draft's order are named, in the sentence and in the chips,
        // so Italian drops out.
        QTest::newRow("three people, few times, cuisines in order")
            << DraftChange([](auto& d) {
                   d.householdSize = 3;
                   d.prepStyle = u"few-times"_s;
                   d.goal = u"muscle-gain"_s;
                   d.cuisinePreferences = {u"indian"_s, u"mexican"_s, u"italian"_s};
               })
            << "Portions calculated for 3 people"
            << "12 containers in the fridge, feeding 3 people from Monday through Thursday."
            << u"4 meals built around muscle gain \u2014 Indian and Mexican flavours you already love."_s
            << QStringList{"Muscle gain", "Indian", "Mexican"};
        // A goal has two wordings: the chip says Weight gain, the sentence says eating enough. An
        // unset prepStyle gives the same Thursday as few-times.
        QTest::newRow("one cuisine, weight gain")
            << DraftChange([](auto& d) {
                   d.goal = u"weight-gain"_s;
                   d.cuisinePreferences = {u"middle-eastern"_s};
               })
            << "Portions calculated for 1 person"
            << "4 containers in the fridge, feeding you from Monday through Thursday."
            << u"4 meals built around eating enough \u2014 Middle Eastern flavours you already love."_s
            << QStringList{"Weight gain", "Middle Eastern"};
        // An empty list must give the general wording and not a sentence with a gap before
        // "flavours". The goal not-focused shares its phrase with a missing goal but still earns a
        // chip, so chips can't be derived from the phrase.
        QTest::newRow("empty cuisines read as everything")
            << DraftChange([](auto& d) {
                   d.goal = u"not-focused"_s;
                   d.cuisinePreferences = {};
               })
            << "Portions calculated for 1 person"
            << "4 containers in the fridge, feeding you from Monday through Thursday."
            << u"4 meals built around eating well \u2014 varied, prepped, and ready to grab."_s
            << QStringList{"Not focused on weight"};
    }
    void sentences() {
        QFETCH(DraftChange, change);
        QFETCH(QString, portions);
        QFETCH(QString, fridge);
        QFETCH(QString, recipes);
        QFETCH(QStringList, chips);
        OnboardingDraft draft;
        // The change runs on a fresh default draft, so fields it leaves alone keep their defaults
        // and one row can't affect the next.
        change(draft);
        const QStringList checks = Preview::checkItems(draft);
        // A failing QCOMPARE leaves the method, so a list that is too short never gets as far as
        // checks[1].
        QCOMPARE(checks.size(), 4);
        QCOMPARE(checks[1], portions);
        QCOMPARE(Preview::fridgeText(draft), fridge);
        QCOMPARE(Preview::recipesText(draft), recipes);
        QCOMPARE(Preview::echoChips(draft), chips);
    }

    void goalPhrases_data() {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("weight loss") << "weight-loss"
                                     << "fat loss";
        QTest::newRow("muscle gain") << "muscle-gain"
                                     << "muscle gain";
        QTest::newRow("weight gain") << "weight-gain"
                                     << "eating enough";
        QTest::newRow("maintenance") << "maintenance"
                                     << "staying consistent";
        QTest::newRow("other") << "not-focused"
                               << "eating well";
    }
    void goalPhrases() {
        QFETCH(QString, goal);
        QFETCH(QString, phrase);
        // The goal's phrase is read from the first check line. The phrase need not repeat the
        // goal's id: weight-loss reads as fat loss.
        QCOMPARE(Preview::checkItems(OnboardingDraft{.goal = goal})[0], u"4 recipes matched to "_s + phrase);
    }

    void miniCardSubtitle_data() {
        QTest::addColumn<int>("protein"); // -1: none
        QTest::addColumn<int>("calories");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("protein") << 32 << 500 << QStringList{"indian"} << "32g protein";
        // Zero protein counts as no figure, so the next source is used. The order is protein,
        // calories, then a cuisine tag, and an empty text when none of them gives anything.
        QTest::newRow("protein 0 falls to calories") << 0 << 450 << QStringList{} << "450 kcal";
        // The tag "quick" is no cuisine and is passed over. The hyphen becomes a blank and the
        // words stay in lower case, unlike the chip's "Middle Eastern".
        QTest::newRow("cuisine in words") << -1 << -1 << QStringList{"quick", "middle-eastern"} << "middle eastern";
        QTest::newRow("korean is no card cuisine") << -1 << -1 << QStringList{"korean"} << "";
    }
    void miniCardSubtitle() {
        QFETCH(int, protein);
        QFETCH(int, calories);
        QFETCH(QStringList, tags);
        QFETCH(QString, subtitle);
        Recipe r = recipe("r", 0, tags);
        // With -1 the member keeps its default; assigning 0 is a case of its own, which the second
        // row covers.
        if (protein >= 0)
            r.proteinG = protein;
        if (calories >= 0)
            r.calories = calories;
        QCOMPARE(Preview::miniCardSubtitle(r), subtitle);
    }

    void timetable() {
        // Check lines count from 0 and come 360 ms apart. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE((QList<int>{Preview::checkAt(0), Preview::checkAt(1), Preview::checkAt(2), Preview::checkAt(3)}),
                 (QList<int>{0, 360, 720, 1080}));
        // Stages count from 1, unlike the check lines: 1700 + (n - 1) * 400 ms. The first one
        // follows the last check line by 1700 - 1080 = 620 ms.
        QCOMPARE((QList<int>{Preview::stageAt(1), Preview::stageAt(2), Preview::stageAt(3), Preview::stageAt(4)}),
                 (QList<int>{1700, 2100, 2500, 2900}));
    }

    void propsAt_data() {
        QTest::addColumn<double>("slot");
        QTest::addColumn<double>("shift");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("opacity");
        QTest::newRow("front") << 0.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("second") << 1.0 << 12.0 << 0.95 << 0.85;
        QTest::newRow("third") << 2.0 << 22.0 << 0.9 << 0.65;
        QTest::newRow("hidden") << 3.0 << 32.0 << 0.85 << 0.0;
        // Between whole slots the values run in a straight line: halfway from 0 to 12 is 6, from 1
        // to 0.95 is 0.975, and from 1 to 0.85 is 0.925.
        QTest::newRow("halfway to the front") << 0.5 << 6.0 << 0.975 << 0.925;
        // A quarter of the way from slot 2 to slot 3: 22 + 0.25 * 10 = 24.5, 0.9 - 0.25 * 0.05 =
        // 0.8875 and 0.65 - 0.25 * 0.65 = 0.4875.
        QTest::newRow("rising from behind") << 2.25 << 24.5 << 0.8875 << 0.4875;
        QTest::newRow("below 0 clamps") << -1.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("above 3 clamps") << 7.0 << 32.0 << 0.85 << 0.0;
    }
    void propsAt() {
        QFETCH(double, slot);
        QFETCH(double, shift);
        QFETCH(double, scale);
        QFETCH(double, opacity);
        const DeckProps p = Preview::propsAt(slot);
        // qFuzzyCompare is relative, so against 0 even a tiny rounding error fails; adding 1 to
        // both sides avoids that. The scale is at least 0.85 in the table and needs no offset.
        QVERIFY(qFuzzyCompare(1 + p.shift, 1 + shift));
        QVERIFY(qFuzzyCompare(p.scale, scale));
        QVERIFY(qFuzzyCompare(1 + p.opacity, 1 + opacity));
    }

    void deckOrder_data() {
        QTest::addColumn<int>("deals");
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<int>("incoming");
        QTest::newRow("start") << 0 << QList<int>{0, 1, 2} << 3;
        QTest::newRow("one") << 1 << QList<int>{1, 2, 3} << 4;
        // Six images form a ring: after n deals n, n + 1 and n + 2 are visible and n + 3 comes in,
        // all modulo 6. Here 3 + 3 wraps to 0; in the next row the wrap reaches the visible cards.
        QTest::newRow("three") << 3 << QList<int>{3, 4, 5} << 0;
        QTest::newRow("four") << 4 << QList<int>{4, 5, 0} << 1;
        QTest::newRow("a full cycle") << 6 << QList<int>{0, 1, 2} << 3;
    }
    void deckOrder() {
        QFETCH(int, deals);
        QFETCH(QList<int>, visible);
        QFETCH(int, incoming);
        QCOMPARE(Preview::deckAfter(deals), visible);
        QCOMPARE(Preview::incomingImage(deals), incoming);
    }

    void frontCardFliesOff() {
        // QCOMPARE on doubles is relative too, so against 0.0 it accepts nothing but an exact
        // zero: a card at rest may not keep a rounding remainder.
        QCOMPARE(Preview::frontCardShift(0, 390), 0.0);
        QCOMPARE(Preview::frontCardOpacity(0), 1.0);
        // Ease-in (0.42, 0, 1, 1) at 0.5 is about 0.3158.
        QVERIFY(qAbs(Preview::frontCardShift(0.5, 390) - 1.1 * 390 * 0.3158) < 1.0);
        // The opacity at half time is held to a band around one half, not to an exact value, so
        // the fade may differ a little from a straight line.
        const double mid = Preview::frontCardOpacity(0.5);
        QVERIFY(mid > 0.45 && mid < 0.52);
        QVERIFY(Preview::frontCardShift(1, 390) > 390); // more than a screen to the right
        QCOMPARE(Preview::frontCardOpacity(1), 0.0);
        // The second card is halfway to the front by the ease-in-out value.
        QVERIFY(qAbs(Preview::slotDuring(1, 0.5) - 0.5) < 1e-6);
        // A finished deal moves a card one whole slot forward: the hidden card of slot 3 ends as
        // the third visible one in slot 2.
        QCOMPARE(Preview::slotDuring(3, 1), 2.0);
    }
};

QTEST_GUILESS_MAIN(TstOnboardingPreview)
#include "tst_onboardingpreview.moc"
