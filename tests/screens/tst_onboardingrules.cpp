// The questionnaire's decisions by step and draft: what each step shows and
// reports, when its button continues, and how answer taps become answers.

#include "screens/onboarding/onboardingrules.h"
#include "services/analytics.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
namespace Rules = OnboardingRules;

using DraftChange = std::function<void(OnboardingDraft&)>;
// Checks the questionnaire's rules as functions of a step number, a draft, a list of picked ids or
// a plain number, without building a page. Steps run from 0 to 13, and the step table also probes
// one value beyond each end. Rows travel from a _data slot through QFETCH into the slot of the
// same base name; a draft starts from its defaults and is changed by a function held in a column
// or filled from a flag. The meal cases chain two rules, a toggle that flips the tapped id and a
// second rule that mends the resulting list.
Q_DECLARE_METATYPE(DraftChange)

class TstOnboardingRules : public QObject {
    Q_OBJECT

private slots:
    void stepTable_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("progress");
        const QString cont = u"Continue"_s;
        // The splash has a button but no header, and its progress is already 1, the lowest value
        // in the table, which step 1 then shares.
        QTest::newRow("0") << 0 << "splash" << false << true << "Get started" << 1;
        QTest::newRow("1") << 1 << "referral_source" << true << true << cont << 1;
        QTest::newRow("2") << 2 << "struggles" << true << true << cont << 2;
        QTest::newRow("3") << 3 << "body_goal" << true << true << cont << 3;
        QTest::newRow("4") << 4 << "social_proof" << true << true << u"That'll be me \u2192"_s << 4;
        QTest::newRow("5") << 5 << "review_request" << true << true << cont << 5;
        QTest::newRow("6") << 6 << "household" << true << true << cont << 6;
        QTest::newRow("7") << 7 << "dietary" << true << true << cont << 7;
        QTest::newRow("8") << 8 << "allergies" << true << true << cont << 8;
        QTest::newRow("9") << 9 << "dish_picker" << true << true << cont << 9;
        QTest::newRow("10") << 10 << "meal_types" << true << true << cont << 10;
        // The demo shows neither header nor button, but label and progress still have values.
        // Progress stops rising at 11, so steps 12 and 13 keep the full bar.
        QTest::newRow("11 demo") << 11 << "recipe_demo" << false << false << cont << 11;
        QTest::newRow("12 full bar") << 12 << "prep_style" << true << true << cont << 11;
        QTest::newRow("13") << 13 << "generating" << false << false << cont << 11;
        // Steps outside 0 to 13 give an empty name and hide header and button instead of failing.
        // Progress is clamped to 1 to 11, so 14 gives 11 and -1 gives 1.
        QTest::newRow("past the end") << 14 << "" << false << false << cont << 11;
        QTest::newRow("before the start") << -1 << "" << false << false << cont << 1;
    }
    void stepTable() {
        QFETCH(int, step);
        QFETCH(QString, screen);
        QCOMPARE(Rules::screenName(step), screen);
        QFETCH(bool, header);
        QCOMPARE(Rules::headerVisible(step), header);
        QFETCH(bool, button);
        QCOMPARE(Rules::buttonVisible(step), button);
        QFETCH(QString, label);
        QCOMPARE(Rules::buttonLabel(step), label);
        QFETCH(int, progress);
        QCOMPARE(Rules::progressStep(step), progress);
    }

    void buttonEnabled_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<DraftChange>("change");
        QTest::addColumn<bool>("enabled");
        // Spelled as DraftChange and not auto, because the type streamed into a row must match the
        // type of its column. The lambdas below are wrapped for the same reason.
        const DraftChange none = [](OnboardingDraft&) {};
        QTest::newRow("welcome") << 0 << none << true;
        // Steps 1, 2, 3 and 12 have no answer in a fresh draft and hold the button back until
        // their field is filled.
        QTest::newRow("referral unanswered") << 1 << none << false;
        QTest::newRow("referral answered") << 1 << DraftChange([](auto& d) { d.referralSource = u"reddit"_s; }) << true;
        QTest::newRow("no struggle") << 2 << none << false;
        QTest::newRow("one struggle") << 2 << DraftChange([](auto& d) { d.struggles = {u"no-time"_s}; }) << true;
        QTest::newRow("no goal") << 3 << none << false;
        QTest::newRow("goal") << 3 << DraftChange([](auto& d) { d.goal = u"maintenance"_s; }) << true;
        // Step 12 goes by prepStyle, so an answer given on an earlier page must not open it.
        QTest::newRow("goal does not open prep style") << 12 << DraftChange([](auto& d) { d.goal = u"x"_s; }) << false;
        QTest::newRow("prep style") << 12 << DraftChange([](auto& d) { d.prepStyle = u"few-times"_s; }) << true;
        // An untouched draft passes these steps: their defaults, such as one person, all meals or
        // no allergies, already count as answers. addRow formats the step into the row name, which
        // keeps the names apart; newRow takes a fixed text.
        for (int step : {4, 5, 6, 7, 8, 9, 10})
            QTest::addRow("defaults pass %d", step) << step << none << true;
    }
    void buttonEnabled() {
        QFETCH(int, step);
        QFETCH(DraftChange, change);
        OnboardingDraft draft;
        change(draft);
        QFETCH(bool, enabled);
        QCOMPARE(Rules::buttonEnabled(step, draft), enabled);
    }

    void answers_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("screen"); // empty: no answer
        QTest::addColumn<QString>("text");
        QTest::newRow("welcome") << 0 << true << ""
                                 << "";
        QTest::newRow("referral") << 1 << true << "referral_source"
                                  << "tiktok";
        QTest::newRow("struggles in tap order") << 2 << true << "struggles"
                                                << "[no-time, family]";
        QTest::newRow("goal") << 3 << true << "body_goal"
                              << "muscle-gain";
        // The social proof and review pages ask nothing that the draft stores, so they report the
        // fixed text "continued" even for a default draft.
        QTest::newRow("social proof") << 4 << false << "social_proof"
                                      << "continued";
        QTest::newRow("review") << 5 << false << "review_request"
                                << "continued";
        QTest::newRow("household") << 6 << true << "household"
                                   << "4";
        // An untouched list is still an answer, not a missing one. Diets and allergies report [],
        // while cuisines and meal types report their default id, [everything] and [all].
        QTest::newRow("dietary untouched") << 7 << false << "dietary"
                                           << "[]";
        QTest::newRow("allergies untouched") << 8 << false << "allergies"
                                             << "[]";
        // The answer is filed under "cuisine" although screenName gives "dish_picker" for this
        // step. The two names have to be kept apart: taking one from the other would change what
        // is reported.
        QTest::newRow("cuisines untouched") << 9 << false << "cuisine"
                                            << "[everything]";
        QTest::newRow("meal types untouched") << 10 << false << "meal_types"
                                              << "[all]";
        QTest::newRow("dietary") << 7 << true << "dietary"
                                 << "[vegan, halal]";
        QTest::newRow("cuisines") << 9 << true << "cuisine"
                                  << "[indian, mexican]";
        // Dinner stays before lunch, as in the draft; the list is not sorted by time of day.
        QTest::newRow("meal types") << 10 << true << "meal_types"
                                    << "[dinner, lunch]";
        QTest::newRow("demo has none") << 11 << true << ""
                                       << "";
        QTest::newRow("prep style") << 12 << true << "prep_style"
                                    << "sunday-batch";
        QTest::newRow("preview has none") << 13 << true << ""
                                          << "";
    }
    void answers() {
        QFETCH(int, step);
        QFETCH(QString, screen);
        OnboardingDraft draft;
        QFETCH(bool, filled);
        // The fields get different values, so an answer read from the wrong one shows up as a
        // wrong text. Allergies are not set here, and their row uses the default draft.
        if (filled) {
            draft.referralSource = u"tiktok"_s;
            draft.struggles = {u"no-time"_s, u"family"_s};
            draft.goal = u"muscle-gain"_s;
            draft.householdSize = 4;
            draft.dietaryRestrictions = {u"vegan"_s, u"halal"_s};
            draft.cuisinePreferences = {u"indian"_s, u"mexican"_s};
            draft.mealTypes = {u"dinner"_s, u"lunch"_s};
            draft.prepStyle = u"sunday-batch"_s;
        }
        const auto answer = Rules::answerFor(step, draft);
        // Presence is compared first, in both directions. Steps 0, 11 and 13 must have no answer
        // even with a filled draft, and for them the empty optional is not read.
        QCOMPARE(answer.has_value(), !screen.isEmpty());
        if (answer) {
            QCOMPARE(answer->screen, screen);
            QFETCH(QString, text);
            // Answers can be a text, a number or a list. textForm turns them into one string, so a
            // single QString column can hold what is expected: a household of 4 gives "4", two
            // diets give "[vegan, halal]".
            QCOMPARE(Analytics::textForm(answer->value), text);
        }
    }

    void mealTypes_data() {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("result");
        // The toggle first gives all and breakfast together. Breakfast is the new one, so the rule
        // drops all.
        QTest::newRow("a meal replaces all") << QStringList{"all"} << "breakfast" << QStringList{"breakfast"};
        QTest::newRow("meals add up") << QStringList{"breakfast"} << "dinner" << QStringList{"breakfast", "dinner"};
        // The toggle gives breakfast, dinner and all. This time all is new and the meals go. Both
        // this row and the first mix all with meals, so the rule is also given the list from
        // before the tap to tell which of them was added.
        QTest::newRow("all clears the meals") << QStringList{"breakfast", "dinner"} << "all" << QStringList{"all"};
        // Switching off the last meal leaves an empty list, which the rule turns back into all.
        // Tapping all while it is set takes the same path in the next row, so the selection can't
        // end up empty.
        QTest::newRow("last meal off gives all") << QStringList{"lunch"} << "lunch" << QStringList{"all"};
        QTest::newRow("all off stays all") << QStringList{"all"} << "all" << QStringList{"all"};
        QTest::newRow("one of two off") << QStringList{"lunch", "snack"} << "lunch" << QStringList{"snack"};
    }
    void mealTypes() {
        QFETCH(QStringList, current);
        QFETCH(QString, tapped);
        QFETCH(QStringList, result);
        QCOMPARE(Rules::mealTypeRule(current, Rules::toggled(current, tapped)), result);
    }

    void dishes_data() {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("result");
        // The id "everything" stands for no particular choice: it gives way to the first cuisine
        // and comes back when the last one is switched off. dishToggle takes the tapped id itself,
        // so no separate toggle runs before it, unlike with the meals.
        QTest::newRow("first cuisine") << QStringList{"everything"} << "indian" << QStringList{"indian"};
        QTest::newRow("kept in tap order") << QStringList{"indian"} << "mexican" << QStringList{"indian", "mexican"};
        QTest::newRow("deselect one") << QStringList{"indian", "mexican"} << "indian" << QStringList{"mexican"};
        QTest::newRow("deselect last") << QStringList{"mexican"} << "mexican" << QStringList{"everything"};
    }
    void dishes() {
        QFETCH(QStringList, current);
        QFETCH(QString, tapped);
        QFETCH(QStringList, result);
        QCOMPARE(Rules::dishToggle(current, tapped), result);
    }

    void multiToggleKeepsOrderAndNeverRepeats() {
        QStringList set;
        // The taps give b, then b a, then b a c. The second a removes it and leaves b c, and the
        // third appends it again. An id that was switched off comes back at the end, not in its
        // old place.
        for (const QString& id : {u"b"_s, u"a"_s, u"c"_s, u"a"_s, u"a"_s})
            set = Rules::toggled(set, id);
        QCOMPARE(set, (QStringList{"b", "c", "a"}));
        QCOMPARE(Rules::toggled({"x"}, "x"), QStringList{});
    }

    void household_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("label");
        QTest::newRow("below") << 0 << 1 << "Just me";
        QTest::newRow("1") << 1 << 1 << "Just me";
        QTest::newRow("2") << 2 << 2 << "Me + partner";
        QTest::newRow("3") << 3 << 3 << "Family of 3";
        QTest::newRow("4") << 4 << 4 << "Family of 4";
        // The wording changes between 4 and 5, from Family to Household, so both sides of that
        // border have a row.
        QTest::newRow("5") << 5 << 5 << "Household of 5";
        QTest::newRow("6") << 6 << 6 << "Household of 6";
        QTest::newRow("above") << 7 << 6 << "Household of 6";
    }
    void household() {
        QFETCH(int, asked);
        QFETCH(int, kept);
        QFETCH(QString, label);
        QCOMPARE(Rules::clampHousehold(asked), kept);
        // The label is asked for the clamped number, as a caller should do: 0 and 7 are brought
        // into 1 to 6 first, and what householdLabel gives for them directly is not settled here.
        QCOMPARE(Rules::householdLabel(kept), label);
    }

    void bottomPadding_data() {
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("padding");
        QTest::newRow("phone with a home bar") << 34.0 << 42.0;
        // Without an inset the padding is a flat 24; a positive inset gives the inset plus 8, as
        // in 34 + 8 = 42. This is not the larger of the two: an inset of 0.5 gives 8.5, well below
        // 24.
        QTest::newRow("none, desktop") << 0.0 << 24.0;
        QTest::newRow("fractional") << 0.5 << 8.5;
    }
    void bottomPadding() {
        QFETCH(double, inset);
        QFETCH(double, padding);
        QCOMPARE(Rules::bottomPadding(inset), padding);
    }

    void colours_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("border");
        const QColor accent(0xFF3D4A1F), line(0xFFE3DCC9);
        QTest::newRow("unselected") << 0.0 << QColor(Qt::white) << line;
        // 10 % of the accent over white; the border all the way to the accent.
        QTest::newRow("selected") << 1.0 << QColor(236, 237, 233) << accent;
        // Halfway means 5 % of the accent over white: red is 255 - 0.05 * (255 - 61) = 245.3, so
        // 245. The border is the mean of line and accent, for red (227 + 61) / 2 = 144.
        QTest::newRow("halfway") << 0.5 << QColor(245, 246, 244) << QColor(144, 147, 116);
    }
    void colours() {
        QFETCH(double, t);
        QFETCH(QColor, tint);
        QFETCH(QColor, border);
        const QColor gotTint = Rules::tint(QColor(0xFF3D4A1F), t);
        const QColor gotBorder = Rules::lerp(QColor(0xFFE3DCC9), QColor(0xFF3D4A1F), t);
        // One unit of slack per channel allows for rounding, such as 235.6 for the red of the
        // selected tint. Alpha must match exactly, so a translucent accent does not pass for one
        // already blended over white.
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1 &&
                   a.alpha() == b.alpha();
        };
        // The comparison yields just true or false, so the message adds the colour that was found.
        QVERIFY2(near(gotTint, tint), qPrintable(gotTint.name()));
        QVERIFY2(near(gotBorder, border), qPrintable(gotBorder.name()));
    }

    void vegetarianPictures_data() {
        QTest::addColumn<QStringList>("dietary");
        QTest::addColumn<bool>("vegetarian");
        QTest::newRow("vegan") << QStringList{"vegan"} << true;
        // One matching id is enough, wherever it stands in the list and whatever stands beside it.
        // Vegan and vegetarian count, pescatarian does not.
        QTest::newRow("vegetarian") << QStringList{"halal", "vegetarian"} << true;
        QTest::newRow("pescatarian") << QStringList{"pescatarian"} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void vegetarianPictures() {
        QFETCH(QStringList, dietary);
        QFETCH(bool, vegetarian);
        QCOMPARE(Rules::vegetarianMode(dietary), vegetarian);
    }
};

// QColor is a plain value that works without a QGuiApplication, so the colour cases can run under
// the guiless main as well.
QTEST_GUILESS_MAIN(TstOnboardingRules)
#include "tst_onboardingrules.moc"
