// The questionnaire driven through its view model over a real profile
// controller: the reported screens and answers, the button guard, back keeping
// answers, completion with and without notification permission, and every
// option of every list landing in the stored profile; the plan preview for
// filled drafts as golden files under tests/data/golden/.

#include "screens/onboarding/onboardingflowviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "screens/onboarding/onboardingoptions.h"
#include "screens/onboarding/recipepicker.h"
#include "services/analytics.h"
#include "services/config.h"
#include "services/notificationservice.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "widgets/hapticfeedback.h"

#include "awaittask.h"
#include "golden.h"
#include "memorypreferences.h"
#include "recordinganalyticssdk.h"
#include "recordinghaptics.h"
#include "recordingnotifications.h"
#include "testsupport.h"
#include "viewmodelinputs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using FlowAnswers = std::function<void(OnboardingFlowViewModel&)>;
// QTest keeps column values as QVariant, so the function type has to be a known metatype before
// planPreviewGolden() can use it as a column.
Q_DECLARE_METATYPE(FlowAnswers)

namespace {

// The order of the members matters: each is built from references to ones above it, and they are
// destroyed in reverse. The flow comes last, so it goes before the services it points to.
struct FlowFixture {
    MemoryPreferences preferences;
    RecordingNotifications facility;
    FakeClock clock;
    NotificationService notifications{facility, clock, QTimeZone("Europe/Berlin")};
    ProfileController profile{preferences, notifications, clock, {u"en"_s, u"GB"_s}};
    Config config;
    RecordingAnalyticsSdk sdk;
    Analytics analytics{config, sdk};
    RecordingHaptics haptics;
    HapticFeedback hapticFeedback{haptics};
    // Held by pointer so that completionOutlivesTheFlow() can destroy the flow while the rest of
    // the fixture lives on.
    std::unique_ptr<OnboardingFlowViewModel> flow = std::make_unique<OnboardingFlowViewModel>();

    FlowFixture() {
        config.loadText("BACKEND_URL=\nAPI_TOKEN=\nMIXPANEL_TOKEN=tok\n");
        // Analytics reads the config it was given, so the text is loaded before init() runs.
        awaitTask(analytics.init());
        // A failed QVERIFY would only return from this constructor and let the test run on with an
        // unloaded profile, so qFatal ends the program instead.
        if (!waitUntil([&] { return profile.isLoaded(); }))
            qFatal("profile did not load");
        setInput(flow.get(), "profile", &profile);
        setInput(flow.get(), "analytics", &analytics);
        setInput(flow.get(), "notifications", &notifications);
        setInput(flow.get(), "haptics", &hapticFeedback);
        // Starting already reports onboarding_start and the first screen, so the inputs, analytics
        // among them, are set before this. The "recipes" input is left out here;
        // planPreviewGolden() sets it itself.
        flow->start();
    }

    // "event" or "event screen" or "event screen answer", in order.
    [[nodiscard]] QStringList events() const {
        // Only the property values are kept, not their keys. A list is one value, as in
        // "onboarding_answer struggles [family, no-plan]".
        QStringList out;
        for (const auto& e : sdk.events) {
            QStringList parts{e.name};
            for (const auto& [key, value] : e.properties)
                parts.append(value.toString());
            out.append(parts.join(u' '));
        }
        return out;
    }

    // Reads what was really written to the preferences, so a check on it does not rest on the
    // state the controller holds in memory.
    [[nodiscard]] QByteArray storedJson() const {
        return preferences.value(ProfileController::storageKey).toString().toUtf8();
    }

    // Gives an empty map as long as nothing has been stored, so QTRY_VERIFY can poll it.
    [[nodiscard]] QVariantMap stored() const { return QJsonDocument::fromJson(storedJson()).toVariant().toMap(); }

    // Gives the answers that the steps require, then taps forward until the step is reached; it
    // never goes back. The struggle is a toggle, so a second call takes "no-time" away again. Call
    // it again only when the flow is past step 2, because there the button would refuse every tap
    // and the loop would not end.
    void toStep(int step) {
        flow->selectReferral(u"reddit"_s);
        flow->toggleStruggle(u"no-time"_s);
        flow->selectGoal(u"maintenance"_s);
        flow->selectPrepStyle(u"few-times"_s);
        while (flow->step() < step) {
            // The demo, step 11, has no ordinary continue button and is left through its own call.
            if (flow->step() == 11)
                flow->demoContinued();
            else
                flow->continueTapped();
        }
    }

    // Waits for the whole completion, so the flag is set in memory on return. The stored form may
    // follow later, which is why callers poll stored(). QVERIFY returns from this helper only, not
    // from the calling test.
    void completeAndWait() {
        awaitTask(flow->completeAsync());
        QVERIFY(profile.onboardingComplete());
    }
};

// What the plan preview shows, in the page's order of kinds: the chips of the
// loading view, the check lines, the recipe cards and the three plan texts.
QJsonArray planPreview(const OnboardingFlowViewModel& flow) {
    QJsonArray rows;
    // Each text becomes an object with its kind and its value, so the golden file shows which part
    // of the page a line belongs to.
    const auto text = [&rows](const QString& part, const QString& value) {
        rows.append(QJsonObject{{u"part"_s, part}, {u"text"_s, value}});
    };
    for (const QString& chip : flow.echoChips())
        text(u"echoChip"_s, chip);
    for (const QString& line : flow.checkItems())
        text(u"checkItem"_s, line);
    // The cards keep all the fields that Golden::rows() gives them and get their kind as one more
    // field, instead of being cut down to a text.
    for (const QJsonValue card : Golden::rows(flow.previewCards())) {
        QJsonObject row = card.toObject();
        row.insert(u"part"_s, u"recipeCard"_s);
        rows.append(row);
    }
    text(u"prepStyle"_s, flow.prepStyleText());
    text(u"fridge"_s, flow.fridgeText());
    text(u"recipes"_s, flow.recipesText());
    return rows;
}

// Keeps the order of the list and any duplicates, which
// idsAreUniqueAndEveryIdReadElsewhereExists() needs to find them.
QStringList values(const OptionList& list) {
    QStringList out;
    for (const OnboardingOption& option : list.options)
        out.append(option.value);
    return out;
}

} // namespace

// The tests use plain step numbers: 0 welcome, 1 referral, 2 struggles, 3 goal, 4 social proof, 5
// review, 6 household, 7 dietary, 8 allergies, 9 dish picker, 10 meal types, 11 demo, 12 prep
// style, 13 plan preview. Adding or moving a step shifts them here and in toStep().
class TstOnboardingFlow : public QObject {
    Q_OBJECT

private slots:
    // An answer is reported when its step is left, not when an option is tapped: two struggles are
    // chosen but give one event with both. Steps without a choice report "continued", and the
    // welcome step reports no answer.
    void reportsEveryScreenAndAnswer() {
        FlowFixture f;
        f.flow->continueTapped(); // "Get started"
        f.flow->selectReferral(u"youtube"_s);
        f.flow->continueTapped();
        f.flow->toggleStruggle(u"family"_s);
        f.flow->toggleStruggle(u"no-plan"_s);
        f.flow->continueTapped();
        f.flow->selectGoal(u"weight-loss"_s);
        // Nobody is added on the household step, so it reports the starting size, 1.
        for (int i = 0; i < 4; ++i) // goal, social proof, review, household
            f.flow->continueTapped();
        f.flow->toggleDietary(u"vegan"_s);
        f.flow->continueTapped();
        // An optional step left untouched still reports its answer, as an empty list.
        f.flow->continueTapped(); // allergies untouched
        f.flow->toggleCuisine(u"indian"_s);
        f.flow->continueTapped();
        f.flow->toggleMealType(u"dinner"_s);
        f.flow->continueTapped();
        f.flow->demoContinued();
        f.flow->selectPrepStyle(u"sunday-batch"_s);
        f.flow->continueTapped();
        QCOMPARE(f.flow->step(), 13);
        // Completing adds the last two events. The prep days are reported as 3 although no call
        // above chose a number.
        f.completeAndWait();

        const QStringList expected{
            "onboarding_start",
            "onboarding_screen_view splash",
            "onboarding_screen_view referral_source",
            "onboarding_answer referral_source youtube",
            "onboarding_screen_view struggles",
            "onboarding_answer struggles [family, no-plan]",
            "onboarding_screen_view body_goal",
            "onboarding_answer body_goal weight-loss",
            "onboarding_screen_view social_proof",
            "onboarding_answer social_proof continued",
            "onboarding_screen_view review_request",
            "onboarding_answer review_request continued",
            "onboarding_screen_view household",
            "onboarding_answer household 1",
            "onboarding_screen_view dietary",
            "onboarding_answer dietary [vegan]",
            "onboarding_screen_view allergies",
            "onboarding_answer allergies []",
            "onboarding_screen_view dish_picker",
            "onboarding_answer cuisine [indian]",
            "onboarding_screen_view meal_types",
            "onboarding_answer meal_types [dinner]",
            "onboarding_screen_view recipe_demo",
            "onboarding_answer recipe_demo continued",
            "onboarding_screen_view prep_style",
            "onboarding_answer prep_style sunday-batch",
            "onboarding_screen_view generating",
            "onboarding_answer prep_days 3",
            "onboarding_complete",
        };
        // The sdk receives properties in their given order: screen, then answer.
        QCOMPARE(f.events().join(u'\n'), expected.join(u'\n'));
    }

    void buttonFollowsTheRequiredAnswer() {
        FlowFixture f;
        // Stops on the referral step with its answer already given, so one more tap leads to the
        // struggles.
        f.toStep(1);
        f.flow->continueTapped(); // referral was answered by toStep
        QCOMPARE(f.flow->step(), 2);
        // Takes away the only struggle, the one toStep() chose. The list is now empty and the step
        // has no answer.
        f.flow->toggleStruggle(u"no-time"_s); // off again
        QVERIFY(!f.flow->buttonEnabled());
        QSignalSpy stepSpy(f.flow.get(), &OnboardingFlowViewModel::stepChanged);
        // Drops the feedback of the taps so far, so the check below sees that of the refused tap
        // alone.
        f.haptics.clear();
        f.flow->continueTapped();
        QCOMPARE(f.flow->step(), 2);
        QCOMPARE(stepSpy.count(), 0);
        QCOMPARE(f.haptics.events(), QStringList{}); // a refused tap reports nothing
        f.flow->toggleStruggle(u"expensive"_s);
        QVERIFY(f.flow->buttonEnabled());
        f.flow->toggleStruggle(u"expensive"_s);
        QVERIFY(!f.flow->buttonEnabled());
    }

    void backKeepsAnswersAndStopsAtTheEnds() {
        FlowFixture f;
        f.flow->back(); // no back on the welcome step
        QCOMPARE(f.flow->step(), 0);
        // Step 7 is the dietary one. Continuing leads to 8, and going back twice leads through 7
        // to 6.
        f.toStep(7);
        f.flow->toggleDietary(u"halal"_s);
        f.flow->continueTapped();
        f.flow->back();
        f.flow->back();
        QCOMPARE(f.flow->step(), 6);
        QCOMPARE(f.flow->dietaryRestrictions(), QStringList{"halal"});
        QCOMPARE(f.flow->goal(), u"maintenance"_s);
        // This call toggles "no-time" off, which does not matter here: the flow is at step 6 and
        // does not pass the struggles again.
        f.toStep(12);
        f.flow->back();
        QCOMPARE(f.flow->step(), 11); // the demo again
        f.flow->back();
        QCOMPARE(f.flow->step(), 10);
        f.toStep(13);
        f.flow->back(); // the preview has no way back
        // Continue does nothing on the preview either; the flow ends through complete().
        f.flow->continueTapped();
        QCOMPARE(f.flow->step(), 13);
    }

    void householdStaysWithinOneToSix() {
        FlowFixture f;
        f.toStep(6);
        QVERIFY(!f.flow->canRemovePerson());
        f.haptics.clear();
        f.flow->removePerson();
        QCOMPARE(f.flow->householdSize(), 1);
        QCOMPARE(f.haptics.events(), QStringList{}); // the grey button does nothing
        // Starting from 1, five of the eight taps raise the size to 6 and the other three are
        // refused.
        for (int i = 0; i < 8; ++i)
            f.flow->addPerson();
        QCOMPARE(f.flow->householdSize(), 6);
        QCOMPARE(f.flow->householdLabel(), u"Household of 6"_s);
        QVERIFY(!f.flow->canAddPerson());
        // Two fewer than 6 is 4, where the wording of the label changes from "Household of" to
        // "Family of".
        f.flow->removePerson();
        f.flow->removePerson();
        QCOMPARE(f.flow->householdLabel(), u"Family of 4"_s);
    }

    void completion_data() {
        QTest::addColumn<bool>("granted");
        QTest::newRow("permission granted") << true;
        QTest::newRow("permission refused") << false;
    }
    void completion() {
        QFETCH(bool, granted);
        FlowFixture f;
        // Set before completing, because the permission is asked for while the completion runs.
        f.facility.grantPermission = granted;
        f.toStep(13);
        f.flow->complete();
        // complete() returns before the work is done. The second call must not start another run,
        // or the permission request and the final event below would each be counted twice.
        f.flow->complete(); // a second tap while the first runs
        QTRY_VERIFY(f.profile.onboardingComplete());
        QCOMPARE(f.facility.calls.count(u"requestPermission"_s), 1);
        QCOMPARE(f.sdk.eventNames().count(u"onboarding_complete"_s), 1);
        // Steps 1 to 12 report one answer each, the untouched ones too, and the prep days make 13.
        QCOMPARE(f.sdk.eventNames().count(u"onboarding_answer"_s), 13); // prep days included
        const UserProfile& p = f.profile.profile();
        QCOMPARE(p.prepDaysPerWeek, 3);
        // A refusal does not stop the completion; it only leaves notifications off in the profile.
        QCOMPARE(p.notificationsEnabled, granted);
        QCOMPARE(p.goal, std::optional<QString>(u"maintenance"_s));
        QCOMPARE(p.prepStyle, std::optional<QString>(u"few-times"_s));
        QCOMPARE(p.struggles, QStringList{"no-time"});
        // No cuisine or meal type was tapped, so the profile gets the values that stand for no
        // restriction.
        QCOMPARE(p.cuisinePreferences, QStringList{"everything"});
        QCOMPARE(p.mealTypes, QStringList{"all"});
        // Polled, because the flag in memory can be set before the profile has been written.
        QTRY_VERIFY(f.stored().value(u"onboardingComplete"_s).toBool());
        QCOMPARE(f.stored().value(u"notificationsEnabled"_s).toBool(), granted);
    }

    void completionOutlivesTheFlow() {
        // The root router drops the flow as soon as the flag is set.
        FlowFixture f;
        f.toStep(13);
        // The handler runs inside the signal, so the flow is destroyed while its own completion is
        // still under way. Whatever the completion does after that must not touch the view model.
        // The connection has no context object and lasts as long as the profile.
        QObject::connect(&f.profile, &ProfileController::onboardingCompleteChanged, [&] {
            if (f.profile.onboardingComplete())
                f.flow.reset();
        });
        f.flow->complete();
        QTRY_VERIFY(f.profile.onboardingComplete());
        QVERIFY(!f.flow);
        // The final event has to be recorded even though the flow is gone.
        QCOMPARE(f.sdk.eventNames().last(), u"onboarding_complete"_s);
    }

    void completeOnlyFromThePreview() {
        FlowFixture f;
        f.toStep(12);
        f.flow->complete();
        // Lets anything that was queued run first, so a completion started by mistake would show
        // up in the checks below.
        QCoreApplication::processEvents();
        QVERIFY(!f.profile.onboardingComplete());
        QVERIFY(f.facility.calls.filter(u"requestPermission"_s).isEmpty());
    }

    // Each answer of each list, chosen and completed, lands in its profile field
    // and survives the stored form; the referral answer is nowhere in it.
    void everyOptionReachesTheProfile_data() {
        // Every option gets a row of its own, named after its list and value, such as "goal
        // maintenance", so options added later are covered without a change here.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("value");
        const auto rows = [](const char* name, const OptionList& list) {
            for (const OnboardingOption& o : list.options)
                QTest::addRow("%s %s", name, qPrintable(o.value)) << QString::fromLatin1(name) << o.value;
        };
        rows("struggles", OnboardingOptions::struggles());
        rows("goal", OnboardingOptions::goals());
        rows("dietary", OnboardingOptions::dietary());
        rows("allergies", OnboardingOptions::allergies());
        rows("mealTypes", OnboardingOptions::mealTypes());
        rows("prepStyle", OnboardingOptions::prepStyles());
        for (const CuisineCard& c : OnboardingOptions::cuisines())
            QTest::addRow("cuisine %s", qPrintable(c.id)) << u"cuisine"_s << c.id;
        for (const ReferralOption& r : OnboardingOptions::referralOptions())
            QTest::addRow("referral %s", qPrintable(r.id)) << u"referral"_s << r.id;
    }
    void everyOptionReachesTheProfile() {
        QFETCH(QString, list);
        QFETCH(QString, value);
        FlowFixture f;
        // Goal, prep style and referral hold one value, which a new choice replaces. The other
        // lists are toggled, so a second tap takes the value away.
        const QMap<QString, std::function<void()>> choose{
            {u"struggles"_s, [&] { f.flow->toggleStruggle(value); }},
            {u"goal"_s, [&] { f.flow->selectGoal(value); }},
            {u"dietary"_s, [&] { f.flow->toggleDietary(value); }},
            {u"allergies"_s, [&] { f.flow->toggleAllergy(value); }},
            {u"mealTypes"_s, [&] { f.flow->toggleMealType(value); }},
            {u"prepStyle"_s, [&] { f.flow->selectPrepStyle(value); }},
            {u"cuisine"_s, [&] { f.flow->toggleCuisine(value); }},
            {u"referral"_s, [&] { f.flow->selectReferral(value); }},
        };
        // Has to come before the choice: toStep() picks a goal, a prep style and a referral itself
        // and would replace the one under test.
        f.toStep(13);
        // toStep already chose "no-time"; a tap would take it away again.
        if (list == u"struggles" && value == u"no-time")
            f.flow->toggleStruggle(value);
        // The flow is already on the preview, so this also relies on the draft taking answers at
        // any step. Tapping "everything" or "all", which an untouched list ends up with anyway,
        // must still leave them in the profile.
        choose[list]();
        f.completeAndWait();
        QTRY_VERIFY(f.stored().value(u"onboardingComplete"_s).toBool());
        const QVariantMap stored = f.stored();
        // Maps the list names of the rows to the keys of the stored JSON. The referral has no
        // entry, as it is checked apart and returns early.
        const QMap<QString, QString> field{
            {u"struggles"_s, u"struggles"_s},         {u"goal"_s, u"goal"_s},
            {u"dietary"_s, u"dietaryRestrictions"_s}, {u"allergies"_s, u"allergies"_s},
            {u"mealTypes"_s, u"mealTypes"_s},         {u"prepStyle"_s, u"prepStyle"_s},
            {u"cuisine"_s, u"cuisinePreferences"_s},
        };
        if (list == u"referral") {
            // The quotes make the search find the id only as a whole JSON string, not as part of a
            // longer one.
            QVERIFY2(!f.storedJson().contains('"' + value.toUtf8() + '"'), f.storedJson().constData());
            QVERIFY(!f.storedJson().contains("referral"));
            return;
        }
        const QVariant got = stored.value(field[list]);
        // A JSON array arrives as a QVariantList and marks a list of choices, where the value may
        // stand next to others, such as "no-time" from toStep(). A single choice has to equal the
        // value.
        if (got.typeId() == QMetaType::QVariantList)
            QVERIFY2(got.toStringList().contains(value), qPrintable(got.toStringList().join(',')));
        else
            QCOMPARE(got.toString(), value);
        // And it reads back.
        const UserProfile reread = UserProfile::fromJson(strictjson::parse(f.storedJson()));
        // Compares the whole profile, so a field that is lost or altered in the stored form fails
        // too, not just the one chosen.
        QCOMPARE(reread, f.profile.profile());
    }

    void idsAreUniqueAndEveryIdReadElsewhereExists() {
        const QList<QStringList> lists{values(OnboardingOptions::struggles()), values(OnboardingOptions::goals()),
                                       values(OnboardingOptions::dietary()),   values(OnboardingOptions::allergies()),
                                       values(OnboardingOptions::mealTypes()), values(OnboardingOptions::prepStyles())};
        // A set drops repeated ids, so its size falls below that of the list as soon as one occurs
        // twice: a, a, b gives 2 against 3.
        for (const QStringList& ids : lists)
            QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
        QStringList cuisines;
        for (const CuisineCard& c : OnboardingOptions::cuisines())
            cuisines.append(c.id);
        QCOMPARE(QSet<QString>(cuisines.cbegin(), cuisines.cend()).size(), cuisines.size());
        QStringList referrals;
        for (const ReferralOption& r : OnboardingOptions::referralOptions())
            referrals.append(r.id);
        QCOMPARE(QSet<QString>(referrals.cbegin(), referrals.cend()).size(), referrals.size());

        // The answers the picker reads exist in the lists the pages offer.
        const QStringList dietary = values(OnboardingOptions::dietary());
        const QStringList allergies = values(OnboardingOptions::allergies());
        // The ids are written out here, so renaming one in the options fails this test instead of
        // leaving the picker looking for an answer that nobody can give.
        for (const QString& id : {u"vegan"_s, u"vegetarian"_s, u"pescatarian"_s, u"gluten-free"_s, u"dairy-free"_s,
                                  u"low-carb"_s, u"paleo"_s, u"whole30"_s})
            QVERIFY2(dietary.contains(id), qPrintable(id));
        for (const QString& id : {u"wheat"_s, u"dairy"_s})
            QVERIFY2(allergies.contains(id), qPrintable(id));
        for (const QString& goal : {u"weight-loss"_s, u"muscle-gain"_s, u"weight-gain"_s, u"maintenance"_s})
            QVERIFY2(values(OnboardingOptions::goals()).contains(goal), qPrintable(goal));
        QVERIFY(values(OnboardingOptions::mealTypes()).contains(u"all"_s));
        // Every card's cuisine is one the picker ranks, and has its own label.
        for (const QString& id : cuisines) {
            QVERIFY2(RecipePicker::cuisineVocabulary().contains(id), qPrintable(id));
            // A label equal to the id counts as missing. The comparison minds case, so
            // "Everything" passes for "everything".
            QVERIFY(OnboardingOptions::cuisineLabel(id) != id);
        }
        QCOMPARE(OnboardingOptions::cuisineLabel(u"everything"_s), u"Everything"_s);
    }

    // A goal without content of its own gets the same testimonial as no goal at all. The ids are
    // matched with case, so "Weight-Loss" falls back as well.
    void socialProof_data() {
        QTest::addColumn<QString>("goal"); // "-" for none
        QTest::addColumn<QString>("name");
        QTest::newRow("weight loss") << "weight-loss"
                                     << "Tavi, 34";
        QTest::newRow("muscle gain") << "muscle-gain"
                                     << "Delvan, 27";
        QTest::newRow("weight gain") << "weight-gain"
                                     << "Rulo, 23";
        QTest::newRow("maintenance") << "maintenance"
                                     << "Kesh, 38";
        QTest::newRow("not focused") << "not-focused"
                                     << "Velna, 32";
        QTest::newRow("other case") << "Weight-Loss"
                                    << "Velna, 32";
        QTest::newRow("unknown") << "bulk"
                                 << "Velna, 32";
        QTest::newRow("none") << "-"
                              << "Velna, 32";
    }
    void socialProof() {
        QFETCH(QString, goal);
        // The column holds a plain string, so "-" is turned into an empty optional here.
        const SocialProofContent content =
            OnboardingOptions::contentFor(goal == u"-" ? std::nullopt : std::optional<QString>(goal));
        QCOMPARE(content.testimonials.size(), 1);
        QFETCH(QString, name);
        QCOMPARE(content.testimonials.first().name, name);
        const QString quote = content.testimonials.first().quote;
        // The quotation marks belong to the text itself, at both ends.
        QVERIFY(quote.startsWith(u'"') && quote.endsWith(u'"'));
    }

    void planPreviewGolden_data() {
        QTest::addColumn<FlowAnswers>("answers");
        // Wrapped in FlowAnswers by hand, because a bare lambda has a type of its own and would
        // not fit the column.
        QTest::newRow("vegetarian-family") << FlowAnswers([](OnboardingFlowViewModel& flow) {
            flow.selectGoal(u"muscle-gain"_s);
            // Adding two people to the starting one makes a household of 3.
            flow.addPerson();
            flow.addPerson();
            flow.toggleDietary(u"vegetarian"_s);
            flow.toggleCuisine(u"indian"_s);
            flow.toggleCuisine(u"mexican"_s);
            flow.toggleCuisine(u"italian"_s);
            flow.toggleMealType(u"dinner"_s);
            flow.selectPrepStyle(u"few-times"_s);
        });
        // Leaves household, diet, cuisines and meal types untouched, so this row covers the
        // preview with the starting values.
        QTest::newRow("alone-sunday-batch") << FlowAnswers([](OnboardingFlowViewModel& flow) {
            flow.selectGoal(u"weight-loss"_s);
            flow.selectPrepStyle(u"sunday-batch"_s);
        });
    }
    // The preview over the built-in recipes for a filled draft.
    void planPreviewGolden() {
        QFETCH(FlowAnswers, answers);
        DbFixture db;
        FakeAssetBundle assets;
        Catalog catalog{*db.database, assets};
        RecipeCatalog recipes{catalog};
        // Declared after the recipes, so the flow is destroyed before the catalog it points to.
        FlowFixture f;
        setInput(f.flow.get(), "recipes", &recipes);
        // The answers are given without leaving the first step: the preview is worked out from the
        // draft, not from the step the flow is on.
        answers(*f.flow);
        // The row name is part of the golden file's name, as in
        // "onboarding-plan-preview-vegetarian-family", so renaming a row means renaming its file.
        QVERIFY_GOLDEN(planPreview(*f.flow), u"onboarding-plan-preview-"_s + QTest::currentDataTag());
    }
};

// The waits for loading, completion and storage need the event loop of an application object, but
// no GUI.
QTEST_GUILESS_MAIN(TstOnboardingFlow)
#include "tst_onboardingflow.moc"
