// The user profile, cook schedule and meal reminders: defaults, the stored JSON form
// (key order, nulls), sets without repeats, number rules and copyWith clear flags.

#include "data/userprofile.h"

#include <QTest>

using namespace strictjson;

namespace {
// Both steps can throw JsonError: parse() on the text, fromJson() on the typed rules. Tests that
// expect a failure call the two directly inside a try block.
UserProfile read(const char* document) { return UserProfile::fromJson(parse(document)); }
} // namespace

class TestUserProfile : public QObject {
    Q_OBJECT

private slots:
    // The first comparison alone would still hold if a default changed, since both sides would
    // change together. The literal values after it pin the defaults themselves.
    void emptyObjectIsDefault() {
        QCOMPARE(read("{}"), UserProfile{});
        const UserProfile d;
        QCOMPARE(d.prepDaysPerWeek, 3);
        QCOMPARE(d.householdSize, 1);
        QCOMPARE(d.measurementSystem, QStringLiteral("metric"));
        QCOMPARE(d.language, QStringLiteral("en"));
        QCOMPARE(d.mealReminders.lunchHour, 12);
        QCOMPARE(d.mealReminders.lunchMinute, 30);
        QCOMPARE(d.mealReminders.dinnerHour, 18);
    }

    // The whole text is compared, so the order of the keys counts, and so do the explicit nulls of
    // goal and prepStyle: an unset optional is written, not left out.
    void defaultToJson() {
        const std::string expected =
            R"({"name":"","goal":null,"struggles":[],"prepStyle":null,"prepDaysPerWeek":3,)"
            R"("dietaryRestrictions":[],"cuisinePreferences":[],"mealTypes":[],"allergies":[],)"
            R"("excludedIngredients":[],"householdSize":1,"measurementSystem":"metric","language":"en",)"
            R"("timezoneOffset":0,"onboardingComplete":false,"notificationsEnabled":false,"cookSchedule":[],)"
            R"("mealReminders":{"breakfastEnabled":false,"breakfastHour":8,"breakfastMinute":0,)"
            R"("lunchEnabled":false,"lunchHour":12,"lunchMinute":30,"dinnerEnabled":false,"dinnerHour":18,)"
            R"("dinnerMinute":30}})";
        const Json json = UserProfile{}.toJson();
        // Only the top level is counted; the nine reminder keys sit inside mealReminders, which
        // counts as one. A new profile field changes this number and the text above.
        QCOMPARE(json.size(), size_t(18));
        QCOMPARE(dump(json), expected);
    }

    // Each of the eighteen fields differs from its default, so a key forgotten in writing or in
    // reading breaks the equality. A new field needs a value here to be covered.
    void roundTrip() {
        UserProfile p;
        p.name = QString::fromUtf8("Zoë");
        p.goal = "weight-loss";
        p.struggles = QStringList{"time", "ideas"};
        p.prepStyle = "batch";
        p.prepDaysPerWeek = 2;
        p.dietaryRestrictions = QStringList{"vegan"};
        p.cuisinePreferences = QStringList{"italian", "asian"};
        p.mealTypes = QStringList{"lunch"};
        p.allergies = QStringList{"nuts"};
        // The repeat is deliberate: this field is a list, so both entries must come back. A repeat
        // in one of the sets would be dropped on reading and the profiles would differ.
        p.excludedIngredients = QStringList{"cilantro", "cilantro"};
        p.householdSize = 3;
        p.measurementSystem = "imperial";
        p.language = "de";
        p.timezoneOffset = -330;
        p.onboardingComplete = true;
        p.notificationsEnabled = true;
        // Weekday 7 stands before 3 to show that entries keep the order given and are not sorted;
        // the last check reads entry 0 and expects weekday 7.
        p.cookSchedule = {CookScheduleEntry{7, 17, 45}, CookScheduleEntry{3, 9, 0}};
        // The values are positional: enabled, hour and minute, for breakfast, lunch and dinner in
        // turn.
        p.mealReminders = MealReminderSettings{true, 7, 15, false, 13, 0, true, 19, 5};
        const Json json = p.toJson();
        // Read back first from the JSON value itself and then through its text, so the second pass
        // also covers number formatting and the non-ASCII name.
        QCOMPARE(UserProfile::fromJson(json), p);
        QCOMPARE(UserProfile::fromJson(parse(dump(json))), p);
        QCOMPARE(dump(json.at("cookSchedule").at(0)), std::string(R"({"weekday":7,"hour":17,"minute":45})"));
    }

    void readRules() {
        // For mealReminders and prepDaysPerWeek a null counts as an absent key and gives the
        // default, while for goal it is the stored form of "not set".
        const UserProfile p = read(R"({"struggles":["time","ideas","time"],"allergies":["a","a"],
            "excludedIngredients":["x","x"],"householdSize":2.7,"timezoneOffset":-90.9,"mealReminders":null,
            "goal":null,"prepDaysPerWeek":null})");
        // The first occurrence keeps its place and later ones are dropped: time, ideas, time
        // becomes time, ideas.
        QCOMPARE(p.struggles, (QStringList{"time", "ideas"}));
        QCOMPARE(p.allergies, QStringList{"a"});
        QCOMPARE(p.excludedIngredients, (QStringList{"x", "x"})); // a list, not a set
        QCOMPARE(p.householdSize, 2);
        // The fraction is cut toward zero, not rounded down: -90.9 gives -90 where a floor would
        // give -91. In the same way 2.7 gives 2 for householdSize.
        QCOMPARE(p.timezoneOffset, -90);
        QCOMPARE(p.mealReminders, MealReminderSettings{});
        QCOMPARE(p.goal, std::nullopt);
        QCOMPARE(p.prepDaysPerWeek, 3);
        // Absent reminder keys take their defaults one by one.
        QCOMPARE(read(R"({"mealReminders":{"lunchEnabled":true,"dinnerMinute":0}})").mealReminders,
                 (MealReminderSettings{false, 8, 0, true, 12, 30, false, 18, 0}));
    }

    void failures_data() {
        QTest::addColumn<QString>("document");
        // The key is the innermost one the reader can name: a bad field inside a schedule entry
        // gives that field, while a bad array element has no key of its own and gives the array's.
        QTest::addColumn<QString>("key");
        QTest::newRow("breakfastHour fraction") << R"({"mealReminders":{"breakfastHour":8.5}})"
                                                << "breakfastHour";
        QTest::newRow("reminder flag number") << R"({"mealReminders":{"lunchEnabled":1}})"
                                              << "lunchEnabled";
        QTest::newRow("reminders not object") << R"({"mealReminders":[]})"
                                              << "mealReminders";
        // Unlike the reminders, a schedule entry has no defaults to fall back on, so a missing
        // field is an error.
        QTest::newRow("schedule without minute") << R"({"cookSchedule":[{"weekday":1,"hour":9}]})"
                                                 << "minute";
        // 9.0 is refused although its value is whole: the way the number is written decides.
        // householdSize and timezoneOffset are read by the looser rule that cuts fractions.
        QTest::newRow("schedule hour fraction") << R"({"cookSchedule":[{"weekday":1,"hour":9.0,"minute":0}]})"
                                                << "hour";
        QTest::newRow("schedule element not object") << R"({"cookSchedule":[1]})"
                                                     << "cookSchedule";
        QTest::newRow("schedule not array") << R"({"cookSchedule":{}})"
                                            << "cookSchedule";
        QTest::newRow("set element number") << R"({"mealTypes":["lunch",2]})"
                                            << "mealTypes";
        QTest::newRow("excluded element") << R"({"excludedIngredients":[null]})"
                                          << "excludedIngredients";
        QTest::newRow("householdSize string") << R"({"householdSize":"2"})"
                                              << "householdSize";
        QTest::newRow("goal number") << R"({"goal":1})"
                                     << "goal";
        QTest::newRow("onboarding string") << R"({"onboardingComplete":"true"})"
                                           << "onboardingComplete";
        QTest::newRow("name number") << R"({"name":5})"
                                     << "name";
    }
    void failures() {
        QFETCH(QString, document);
        QFETCH(QString, key);
        try {
            (void)UserProfile::fromJson(parse(document.toStdString()));
            // Reached only if the document was read without an error.
            QFAIL("accepted");
        } catch (const JsonError& e) {
            // Only the key is compared, so the wording of the message may change freely.
            QCOMPARE(QString::fromStdString(e.key()), key);
        }
    }

    void copyWith() {
        UserProfile p;
        p.name = "Ann";
        p.goal = "maintenance";
        p.prepStyle = "batch";
        p.householdSize = 2;

        QCOMPARE(p.copyWith({}), p);

        UserProfile::Changes clear;
        // A new value and the clear flag are set together to fix which one wins: the flag does, so
        // goal ends up empty and not "weight-loss".
        clear.goal = "weight-loss";
        clear.clearGoal = true;
        const UserProfile cleared = p.copyWith(clear);
        QCOMPARE(cleared.goal, std::nullopt);
        // Each clear flag touches its own field only.
        QCOMPARE(cleared.prepStyle, std::optional<QString>("batch"));

        UserProfile::Changes clearStyle;
        // The flags exist because an unset field in Changes means "keep", which leaves no way to
        // ask for "make empty" through the value alone.
        clearStyle.clearPrepStyle = true;
        clearStyle.householdSize = 4;
        const UserProfile noStyle = p.copyWith(clearStyle);
        QCOMPARE(noStyle.prepStyle, std::nullopt);
        QCOMPARE(noStyle.goal, std::optional<QString>("maintenance"));
        QCOMPARE(noStyle.householdSize, 4);
        QCOMPARE(noStyle.name, QStringLiteral("Ann"));

        UserProfile::Changes sets;
        // copyWith drops repeats from a set just as reading JSON does, so a profile changed in
        // memory equals the same one read back.
        sets.allergies = QStringList{"nuts", "milk", "nuts"};
        sets.goal = "high-protein";
        const UserProfile withSets = p.copyWith(sets);
        QCOMPARE(withSets.allergies, (QStringList{"nuts", "milk"}));
        QCOMPARE(withSets.goal, std::optional<QString>("high-protein"));
    }

    void scheduleAndReminderCopies() {
        // The arguments are hour and minute; the weekday, 5, has no argument and is carried over.
        QCOMPARE((CookScheduleEntry{5, 10, 0}.copyWith(18, 30)), (CookScheduleEntry{5, 18, 30}));
        const MealReminderSettings r;
        // The first three arguments are the enabled flags of breakfast, lunch and dinner. The
        // nullopt leaves lunch as it was, off, and all hours and minutes keep their defaults.
        const MealReminderSettings on = r.copyWith(true, std::nullopt, true);
        QCOMPARE(on, (MealReminderSettings{true, 8, 0, false, 12, 30, true, 18, 30}));
        QCOMPARE(on.copyWith(), on);
    }
};

QTEST_GUILESS_MAIN(TestUserProfile)
#include "tst_userprofile.moc"
