// The profile's pure decisions: the rows' summaries, the schedule sheet's day
// and time edits, the multi-select toggle, the exclusion entries and the
// 12-hour dial.

#include "screens/profile/profilerules.h"

#include <QTest>

using Schedule = QList<CookScheduleEntry>;

namespace {
// Checks the rules behind the profile rows and sheets as plain calls: values go in, a string, list
// or number comes back, and no profile, view model or event loop takes part. Most checks are
// tables, where a slot ending in _data fills the rows and the slot of the same name runs once for
// each. Schedules returned by the rules pass through text(), which joins the entries as
// weekday@hour:minute in list order with the minute padded to two digits, so one string comparison
// covers days, times and order.
QString text(const Schedule& schedule) {
    QStringList parts;
    for (const CookScheduleEntry& e : schedule)
        parts.append(QStringLiteral("%1@%2:%3").arg(e.weekday).arg(e.hour).arg(e.minute, 2, 10, QLatin1Char('0')));
    return parts.join(u' ');
}
} // namespace

class TestProfileRules : public QObject {
    Q_OBJECT

private slots:
    void schedule_data() {
        QTest::addColumn<Schedule>("schedule");
        QTest::addColumn<QString>("summary");
        // Weekdays run from 1 for Monday to 7 for Sunday. Hours 0 and 12 both read as 12, so {1,
        // 0, 5} becomes 12:05 AM and {3, 12, 0} becomes 12:00 PM; from 13 on, 12 is taken off, as
        // in 19:30 to 7:30 PM.
        QTest::newRow("none") << Schedule{} << "Not set";
        QTest::newRow("Mon 10:00 and Thu 19:30")
            << Schedule{{1, 10, 0}, {4, 19, 30}} << "Mon · 10:00 AM, Thu · 7:30 PM";
        QTest::newRow("noon") << Schedule{{3, 12, 0}} << "Wed · 12:00 PM";
        QTest::newRow("just after midnight") << Schedule{{1, 0, 5}} << "Mon · 12:05 AM";
        QTest::newRow("Sunday evening") << Schedule{{7, 18, 5}} << "Sun · 6:05 PM";
        // List order, not weekday order.
        QTest::newRow("list order") << Schedule{{5, 8, 0}, {2, 23, 59}} << "Fri · 8:00 AM, Tue · 11:59 PM";
    }
    void schedule() {
        QFETCH(Schedule, schedule);
        QFETCH(QString, summary);
        QCOMPARE(ProfileRules::scheduleSummary(schedule), summary);
    }

    void summaries_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        const OptionList& diet = OnboardingOptions::dietary();
        const OptionList& allergies = OnboardingOptions::allergies();
        // The rules are called here, while the table is built, so summaries() only compares two
        // strings and one table can cover functions with different parameters.
        QTest::newRow("no goal") << ProfileRules::goalSummary(std::nullopt) << "Not set";
        QTest::newRow("a listed goal") << ProfileRules::goalSummary(QStringLiteral("muscle-gain")) << "Muscle gain";
        QTest::newRow("an unknown goal shows its id")
            << ProfileRules::goalSummary(QStringLiteral("bulk-up")) << "bulk-up";
        QTest::newRow("empty set") << ProfileRules::setSummary({}, diet) << "None";
        QTest::newRow("ids no option has") << ProfileRules::setSummary({"fruitarian", "x"}, diet) << "None";
        QTest::newRow("one") << ProfileRules::setSummary({"kosher"}, diet) << "Kosher";
        QTest::newRow("two in list order")
            << ProfileRules::setSummary({"sesame", "peanuts"}, allergies) << "Peanuts, Sesame";
        // The first two labels in option order are named and the rest counted: four known ids give
        // two names and +2, whatever order they were stored in.
        QTest::newRow("four in any order")
            << ProfileRules::setSummary({"paleo", "vegetarian", "halal", "vegan"}, diet) << "Vegan, Vegetarian +2";
        // Gluten is not among the allergy options, so only three ids count: Fish and Eggs are
        // named and soy makes the +1.
        QTest::newRow("unknown ids are not counted")
            << ProfileRules::setSummary({"eggs", "gluten", "soy", "fish"}, allergies) << "Fish, Eggs +1";
        QTest::newRow("no exclusions") << ProfileRules::exclusionSummary({}) << "None";
        QTest::newRow("one exclusion") << ProfileRules::exclusionSummary({"cilantro"}) << "1 ingredient";
        // Entries are counted as stored, so the repeated "a" counts twice.
        QTest::newRow("three exclusions") << ProfileRules::exclusionSummary({"a", "b", "a"}) << "3 ingredients";
        QTest::newRow("one person") << ProfileRules::householdText(1) << "1 person";
        QTest::newRow("people") << ProfileRules::householdText(20) << "20 people";
        QTest::newRow("metric") << ProfileRules::measurementSummary("metric") << "Metric (g, ml, kg)";
        QTest::newRow("imperial") << ProfileRules::measurementSummary("imperial") << "Imperial (lb, oz, fl oz)";
        QTest::newRow("anything else reads metric")
            << ProfileRules::measurementSummary("Imperial") << "Metric (g, ml, kg)";
        QTest::newRow("notifications on") << ProfileRules::notificationsSummary(true) << "On";
        QTest::newRow("notifications off") << ProfileRules::notificationsSummary(false) << "Off";
    }
    void summaries() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void toggleDay_data() {
        QTest::addColumn<Schedule>("before");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("after");
        QTest::newRow("first day") << Schedule{} << 3 << "3@10:00";
        QTest::newRow("sorted in") << Schedule{{3, 10, 0}} << 1 << "1@10:00 3@10:00";
        QTest::newRow("removed") << Schedule{{1, 10, 0}, {3, 10, 0}} << 1 << "3@10:00";
        // A stored list may hold a day twice: every entry of it goes.
        QTest::newRow("every entry of the day") << Schedule{{2, 9, 0}, {5, 7, 0}, {2, 18, 0}} << 2 << "5@7:00";
        // A new day comes in at 10:00 and the whole list is sorted by weekday, so Saturday and
        // Tuesday also change places here while keeping their times.
        QTest::newRow("added keeps the times of the others")
            << Schedule{{6, 8, 15}, {2, 19, 45}} << 4 << "2@19:45 4@10:00 6@8:15";
    }
    void toggleDay() {
        QFETCH(Schedule, before);
        QFETCH(int, weekday);
        QFETCH(QString, after);
        QCOMPARE(text(ProfileRules::toggleDay(before, weekday)), after);
    }

    void setTime_data() {
        QTest::addColumn<Schedule>("before");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("after");
        QTest::newRow("in place") << Schedule{{1, 10, 0}, {4, 10, 0}} << 4 << "1@10:00 4@0:05";
        // Unlike toggleDay, which drops every entry of a day, setTime changes just the first one;
        // the 18:00 entry stays.
        QTest::newRow("only the first of the day") << Schedule{{2, 9, 0}, {2, 18, 0}} << 2 << "2@0:05 2@18:00";
        QTest::newRow("no such day") << Schedule{{1, 10, 0}} << 7 << "1@10:00";
    }
    void setTime() {
        QFETCH(Schedule, before);
        QFETCH(int, weekday);
        QFETCH(QString, after);
        // The rows share one new time, 0:05, which is why it shows up in the expected lists.
        QCOMPARE(text(ProfileRules::setTime(before, weekday, 0, 5)), after);
    }

    void toggleValue_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("after");
        // The list keeps the order of the clicks; it is setSummary that brings the labels into
        // option order.
        QTest::newRow("appended at the end")
            << QStringList{"soy", "eggs"} << "fish" << QStringList{"soy", "eggs", "fish"};
        QTest::newRow("removed in place") << QStringList{"soy", "eggs", "fish"} << "eggs" << QStringList{"soy", "fish"};
        QTest::newRow("empty") << QStringList{} << "soy" << QStringList{"soy"};
    }
    void toggleValue() {
        QFETCH(QStringList, before);
        QFETCH(QString, value);
        QFETCH(QStringList, after);
        QCOMPARE(ProfileRules::toggleValue(before, value), after);
    }

    void exclusions_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added");
        // The typed text is trimmed and lowered before it is compared with the list, and an empty
        // result means there is nothing to add. The rule returns the entry, not a new list, so
        // adding it is the caller's part.
        QTest::newRow("trimmed and lower case") << QStringList{} << " Cilantro "
                                                << "cilantro";
        QTest::newRow("already listed") << QStringList{"cilantro"} << "cilantro"
                                        << "";
        QTest::newRow("listed once lowered") << QStringList{"cilantro"} << "\tCILANTRO\n"
                                             << "";
        QTest::newRow("blanks only") << QStringList{"a"} << "   "
                                     << "";
        QTest::newRow("empty") << QStringList{} << ""
                               << "";
        QTest::newRow("inner blanks stay") << QStringList{} << "Green  Peppers"
                                           << "green  peppers";
    }
    void exclusions() {
        QFETCH(QStringList, items);
        QFETCH(QString, typed);
        QFETCH(QString, added);
        QCOMPARE(ProfileRules::exclusionToAdd(items, typed), added);
    }

    void removeExclusion() {
        // Only the first match goes, so a doubled entry takes two removals; an entry that is not
        // there leaves the list as it was.
        QCOMPARE(ProfileRules::removeExclusion({"a", "b", "a"}, "a"), (QStringList{"b", "a"}));
        QCOMPARE(ProfileRules::removeExclusion({"a"}, "z"), QStringList{"a"});
    }

    void dial_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("dial");
        QTest::addColumn<bool>("pm");
        QTest::newRow("midnight") << 0 << 12 << false;
        QTest::newRow("morning") << 9 << 9 << false;
        QTest::newRow("11 AM") << 11 << 11 << false;
        QTest::newRow("noon") << 12 << 12 << true;
        QTest::newRow("1 PM") << 13 << 1 << true;
        QTest::newRow("11 PM") << 23 << 11 << true;
    }
    void dial() {
        QFETCH(int, hour);
        QFETCH(int, dial);
        QFETCH(bool, pm);
        // One row checks both directions. On the dial 12 stands for 0, so 12 with AM gives hour 0,
        // 12 with PM gives 12, and 1 with PM gives 13.
        QCOMPARE(ProfileRules::hourOnDial(hour), dial);
        QCOMPARE(ProfileRules::hourOfDay(dial, pm), hour);
    }
};

// No application object is created, as these rules need none; a check that relies on an event loop
// would need another main macro.
QTEST_APPLESS_MAIN(TestProfileRules)
#include "tst_profilerules.moc"
