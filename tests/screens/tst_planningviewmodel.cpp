// The planning calendar's models over the real meal plan and preps: the day
// view's meals by slot (placeholders for recipes the catalog lost, removal by
// the controller's own position), the day arrows, the week and month views
// starting from the selected day, the month grid's marks and dots, the mode
// pill's haptics, and the add-meal sheet's candidates and pick.

#include "screens/planning/addmealviewmodel.h"
#include "screens/planning/planningviewmodel.h"

#include "todayfixture.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Mode = PlanningViewModel::Mode;

namespace {

// Both factories hand the view models plain pointers into this fixture, so a Rig has to outlive
// what it opens. The tests declare the Rig first, and C++ destroys locals in reverse order.
struct Rig : TodayFixture {
    // The date and inputs go in before start(), so the first state the tests read is already built
    // from them. The tests that move the clock do so before calling this.
    std::unique_ptr<PlanningViewModel> open(const QString& day) {
        auto vm = std::make_unique<PlanningViewModel>();
        vm->setInitialDate(day);
        vm->setPlanning(&planning);
        setInput(vm.get(), "recipes", &recipes);
        setInput(vm.get(), "clock", &appClock);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
        return vm;
    }
    // The slot is passed as its index: 1 stands for lunch, and the title and the planned entry in
    // addMealSheet both follow from it. As in open(), start() comes after the last input.
    std::unique_ptr<AddMealViewModel> sheet(const QString& day, int slot) {
        auto vm = std::make_unique<AddMealViewModel>();
        vm->setProperty("day", day);
        vm->setProperty("slot", slot);
        setInput(vm.get(), "planning", &planning);
        setInput(vm.get(), "preps", preps.get());
        setInput(vm.get(), "recipes", &recipes);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
        return vm;
    }
};

// Joins each card's name to its position in the slot, such as "Chili@2", so one comparison checks
// the order, the names and the number that removeMeal expects back.
QStringList names(GadgetListModel* model) {
    QStringList out;
    for (int i = 0; i < model->count(); ++i) {
        const auto row = model->get(i).value<PlannedMealRow>();
        out.append(QStringLiteral("%1@%2").arg(row.name).arg(row.position));
    }
    return out;
}

// Gives one text per candidate, the recipe id followed by its free-portions line, so a comparison
// also proves which preps were left out and in what order the rest stand.
QStringList freeLines(const AddMealViewModel& sheet) {
    QStringList out;
    for (int i = 0; i < sheet.candidates()->count(); ++i) {
        const auto row = sheet.candidates()->get(i).value<MealCandidateRow>();
        out.append(row.recipeId + QLatin1Char(' ') + row.freeLine);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and calls dayArrows once per row of dayArrows_data. Each
// test builds its own Rig, so it may change the plan or the clock without undoing it.
class TestPlanningViewModel : public QObject {
    Q_OBJECT

private slots:
    // The clock is left alone here, so the dayIsToday check depends on the fixture's own today
    // being 30 March 2025.
    void dayView() {
        Rig rig;
        rig.loadPreps({});
        const QDate day(2025, 3, 30);
        rig.planning.add(day, MealSlot::lunch, "chili");
        // The lost recipe sits between two equal entries on purpose: removing it must shift the
        // last card, and removing by recipe id could not tell the two chili entries apart.
        rig.planning.add(day, MealSlot::lunch, "gone");
        rig.planning.add(day, MealSlot::lunch, "chili");
        auto vm = rig.open("2025-03-30");
        // Checks the lunch model's signals and indexes for consistency from here on, so the
        // removals below are covered as well as the first rows.
        QAbstractItemModelTester tester(vm->dayMeals(1));
        QCOMPARE(vm->dayWeekday(), "SUNDAY");
        QCOMPARE(vm->dayTitle(), "March 30");
        QVERIFY(vm->dayIsToday());
        QCOMPARE(names(vm->dayMeals(0)), QStringList{});
        // One prep twice in a slot: two cards; a lost recipe is a placeholder.
        QCOMPARE(names(vm->dayMeals(1)), (QStringList{"Chili@0", "Recipe unavailable@1", "Chili@2"}));
        const auto placeholder = vm->dayMeals(1)->get(1).value<PlannedMealRow>();
        QCOMPARE(placeholder.fallbackLetter, "?");
        QVERIFY(!placeholder.available);
        QCOMPARE(vm->dayMeals(1)->get(0).value<PlannedMealRow>().meta, "420 cal \u00b7 32g protein");

        // Removing the placeholder removes that entry's own position.
        vm->removeMeal(1, placeholder.position);
        QCOMPARE(rig.planning.entriesFor(day, MealSlot::lunch), (QStringList{"chili", "chili"}));
        QCOMPARE(names(vm->dayMeals(1)), (QStringList{"Chili@0", "Chili@1"}));
        // Positions were renumbered after the first removal: the card that stood at 2 is now at 1,
        // so this takes the second chili and leaves the first.
        vm->removeMeal(1, 1);
        QCOMPARE(names(vm->dayMeals(1)), (QStringList{"Chili@0"}));
        QCOMPARE(rig.haptics.events(), (QStringList{"light", "light"}));
    }

    // The sign of steps picks the arrow and its size the number of taps: -1 is one tap back, 2 is
    // two taps forward.
    void dayArrows_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("weekday");
        QTest::newRow("1 Jan back") << "2025-01-01" << -1 << "December 31"
                                    << "TUESDAY";
        QTest::newRow("28 Feb forward, leap") << "2024-02-28" << 1 << "February 29"
                                              << "THURSDAY";
        QTest::newRow("28 Feb forward, common") << "2025-02-28" << 1 << "March 1"
                                                << "SATURDAY";
        // Where European summer time applies, 30 March 2025 lasts 23 hours. Two taps must still
        // move two calendar days, from 29 to 31 March.
        QTest::newRow("across summer time") << "2025-03-29" << 2 << "March 31"
                                            << "MONDAY";
    }
    void dayArrows() {
        QFETCH(QString, start);
        QFETCH(int, steps);
        QFETCH(QString, title);
        QFETCH(QString, weekday);
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open(start);
        // Attached after open(), so signals from starting up are not counted and the total below
        // equals the number of taps.
        QSignalSpy day(vm.get(), &PlanningViewModel::dayChanged);
        for (int i = 0; i < std::abs(steps); ++i)
            steps < 0 ? vm->previousDay() : vm->nextDay();
        QCOMPARE(vm->dayTitle(), title);
        QCOMPARE(vm->dayWeekday(), weekday);
        // No row ends on the fixture's today; the last one passes over 30 March and stops on the
        // 31st.
        QVERIFY(!vm->dayIsToday());
        QCOMPARE(day.size(), std::abs(steps));
        QVERIFY(rig.haptics.events().isEmpty());
    }

    // Week and month start from the selected day each time they are chosen;
    // paging them leaves the selected day alone. Every tap on the pill clicks.
    void modes() {
        Rig rig;
        rig.loadPreps({});
        // A Wednesday, so the Monday-based week around it runs from 24 to 30 March and differs
        // from the selected day itself.
        auto vm = rig.open("2025-03-26");
        QSignalSpy mode(vm.get(), &PlanningViewModel::modeChanged);
        // Day is already the mode, so nothing changes and no signal is sent, yet the tap still
        // gives its haptic.
        vm->selectMode(int(Mode::Day));
        QCOMPARE(mode.size(), 0);
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});

        vm->selectMode(int(Mode::Week));
        QCOMPARE(vm->weekTitle(), "Mar 24 \u2013 Mar 30");
        vm->nextWeek();
        QCOMPARE(vm->weekStart(), QDate(2025, 3, 31));
        QCOMPARE(vm->weekTitle(), "Mar 31 \u2013 Apr 6");
        QCOMPARE(vm->selectedDate(), QDate(2025, 3, 26));
        vm->selectMode(int(Mode::Month));
        QCOMPARE(vm->monthTitle(), "March 2025");
        vm->nextMonth();
        vm->nextMonth();
        QCOMPARE(vm->monthTitle(), "May 2025");
        // The week view was left on 31 March. Choosing it again goes back to the week of the
        // selected 26 March, which starts on the 24th.
        vm->selectMode(int(Mode::Week));
        QCOMPARE(vm->weekStart(), QDate(2025, 3, 24));
        vm->selectMode(int(Mode::Month));
        QCOMPARE(vm->monthTitle(), "March 2025");
        // Five calls to selectMode so far, one of them without effect. The week and month paging
        // in between adds no event.
        QCOMPARE(rig.haptics.events().size(), 5);
        QCOMPARE(vm->modeSegments().at(2).selected, true);

        // Picking a day: the day view on it, no haptic.
        rig.haptics.clear();
        const QList<MonthCellRow>& cells = static_cast<RecordListModel<MonthCellRow>*>(vm->monthCells())->rows();
        // pickCell takes an index into the grid, not a day number. With five blanks in front, 12
        // March is cell 5 + 12 - 1 = 16.
        const int cell =
            int(std::find_if(cells.cbegin(), cells.cend(), [](const MonthCellRow& c) { return c.day == 12; }) -
                cells.cbegin());
        vm->pickCell(cell);
        QCOMPARE(vm->mode(), Mode::Day);
        QCOMPARE(vm->selectedDate(), QDate(2025, 3, 12));
        QVERIFY(rig.haptics.events().isEmpty());
        // Blanks do nothing.
        vm->selectMode(int(Mode::Month));
        vm->pickCell(0); // March 2025 starts on a Saturday: five blanks
        QCOMPARE(vm->mode(), Mode::Month);
    }

    void weekCards() {
        Rig rig;
        rig.loadPreps({});
        rig.planning.add(QDate(2024, 12, 31), MealSlot::snack, "oats");
        // Makes Thursday 2 January today, which is card 3 of a week that starts on Monday 30
        // December. The week spans two years, so month names change between cards 1 and 4.
        rig.clock.set(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
        auto vm = rig.open("2025-01-01");
        vm->selectMode(int(Mode::Week));
        QCOMPARE(vm->weekTitle(), "Dec 30 \u2013 Jan 5");
        const auto tuesday = vm->weekDays()->get(1).value<WeekDayRow>();
        QCOMPARE(tuesday.month, "Dec");
        QCOMPARE(tuesday.initial, "T");
        QCOMPARE(tuesday.slotRows.at(3).label, "SNACK");
        QCOMPARE(tuesday.slotRows.at(3).meals.size(), 1);
        QVERIFY(vm->weekDays()->get(3).value<WeekDayRow>().today);
        QCOMPARE(vm->weekDays()->get(4).value<WeekDayRow>().month, "Jan");

        // Adding through a week tile asks for the sheet of that card's day.
        QSignalSpy sheet(vm.get(), &PlanningViewModel::showAddMealSheet);
        // Card 6 is the Sunday, 5 January. The signal carries the day as ISO text and the slot as
        // its index, the forms that sheet() above also takes.
        vm->addWeekMeal(6, 0);
        QCOMPARE(sheet.first().at(0).toString(), "2025-01-05");
        QCOMPARE(sheet.first().at(1).toInt(), 0);
        // The arguments are card, slot and position: Tuesday 31 December, snack, first meal. The
        // slot row itself stays, with no meals in it.
        vm->removeWeekMeal(1, 3, 0);
        QVERIFY(rig.planning.entriesFor(QDate(2024, 12, 31), MealSlot::snack).isEmpty());
        QCOMPARE(vm->weekDays()->get(1).value<WeekDayRow>().slotRows.at(3).meals.size(), 0);
    }

    // Dots per filled slot in slot order; selected beats today.
    void monthMarks() {
        Rig rig;
        rig.loadPreps({});
        rig.clock.set(QDateTime(QDate(2025, 3, 12), QTime(8, 0)));
        // Dinner is planned before breakfast, so the dots checked below can match only if they
        // follow slot order and not the order of adding.
        rig.planning.add(QDate(2025, 3, 3), MealSlot::dinner, "chili");
        rig.planning.add(QDate(2025, 3, 3), MealSlot::breakfast, "oats");
        rig.planning.add(QDate(2025, 3, 10), MealSlot::lunch, "oats");
        auto vm = rig.open("2025-03-10");
        vm->selectMode(int(Mode::Month));
        const AppPalette palette = AppPalette::linen();
        // Reads the model anew on each call, so the same helper shows the change after a removal.
        // Day 3 is cell 5 + 3 - 1 = 7.
        const auto day = [&](int d) { return vm->monthCells()->get(5 + d - 1).value<MonthCellRow>(); };
        // Six rows of seven: 5 blanks, 31 days and 6 more cells after the month's end.
        QCOMPARE(vm->monthCells()->count(), 42);
        QCOMPARE(day(3).dots, (QList<QColor>{QColor(0xFFF4A261), QColor(0xFF3D4A1F)}));
        QCOMPARE(day(3).numberColor, palette.ink);
        QCOMPARE(day(10).fill, palette.ink);
        QCOMPARE(day(10).dots.size(), 1);
        // The selected day's dots are see-through at 0.7. The small margin allows for the rounding
        // of a stored alpha value.
        QVERIFY(qAbs(day(10).dots.first().alphaF() - 0.7) < 0.01);
        QCOMPARE(day(12).numberColor, palette.primary);
        QVERIFY(day(12).bold);
        QVERIFY(!day(11).bold);
        // With dinner gone its dot goes too, and the one that remains shows that the first colour
        // belongs to breakfast.
        rig.planning.remove(QDate(2025, 3, 3), MealSlot::dinner, 0);
        QCOMPARE(day(3).dots, (QList<QColor>{QColor(0xFFF4A261)}));
    }

    // Free portions = left less planned on any date, past ones included.
    void addMealSheet() {
        Rig rig;
        rig.loadPreps(
            {prepOf("chili", 4, 4, 2), prepOf("curry", 1, 2, 1), prepOf("gone", 3, 3, 0), prepOf("oats", 0, 2, 1)});
        // The old date still uses up a portion: chili has 4 left less 1 planned, so 3 are free.
        // Curry has 1 left and 1 planned, so it is not offered.
        rig.planning.add(QDate(2020, 1, 1), MealSlot::dinner, "chili");
        rig.planning.add(QDate(2025, 3, 1), MealSlot::lunch, "curry");
        auto sheet = rig.sheet("2025-03-30", 1);
        QCOMPARE(sheet->title(), "Add to Lunch");
        QCOMPARE(freeLines(*sheet), QStringList{"chili 3 of 4 free \u00b7 2d left"});
        QCOMPARE(sheet->candidates()->get(0).value<MealCandidateRow>().meta, "420 cal \u00b7 32g protein");

        QSignalSpy closed(sheet.get(), &AddMealViewModel::closeRequested);
        sheet->pick("curry"); // not offered
        sheet->pick("chili");
        sheet->pick("chili"); // once only
        QCOMPARE(rig.planning.entriesFor(QDate(2025, 3, 30), MealSlot::lunch), QStringList{"chili"});
        QCOMPARE(closed.size(), 1);
        // The refused pick and the repeated one are silent; the single event belongs to the pick
        // that was planned.
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});

        // After a remove the portion is free again.
        rig.planning.remove(QDate(2025, 3, 1), MealSlot::lunch, 0);
        // Chili now has two planned entries, so 4 - 2 = 2 are free, while curry is back with 1 - 0
        // = 1. Curry has a day less to go and is listed first, although chili was loaded first.
        auto again = rig.sheet("2025-03-30", 3);
        QCOMPARE(freeLines(*again),
                 (QStringList{"curry 1 of 1 free \u00b7 1d left", "chili 2 of 4 free \u00b7 2d left"}));
    }

    void emptySheet() {
        Rig rig;
        // One portion left and one planned on another day gives 0 free, so the sheet is empty
        // although a prep exists. The second Rig reaches the same state with no preps.
        rig.loadPreps({prepOf("chili", 1, 4, 2)});
        rig.planning.add(QDate(2025, 3, 2), MealSlot::lunch, "chili");
        auto sheet = rig.sheet("2025-03-30", 0);
        QVERIFY(sheet->empty());
        Rig none;
        none.loadPreps({});
        QVERIFY(none.sheet("2025-03-30", 0)->empty());
    }
};

// Supplies main() with an application object for the tests. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPlanningViewModel)
#include "tst_planningviewmodel.moc"
