// The prep sheet's model over the real preps: dates as calendar days (also
// across a change of daylight-saving time), the pill and dots, the two buttons
// and their haptics, a prep whose recipe is gone, and a prep that vanishes.

#include "screens/prep/prepdetailviewmodel.h"

#include "todayfixture.h"
#include "viewmodelinputs.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Checks what the prep sheet shows and does for stored preps, driving the real view model on top
// of the shared today fixture. A slot loads preps into its rig, then open() hands the model its
// recipe id, the store and the other inputs by address and calls start() last. What the model
// reads from has to be in place by then, and the rig must outlive the models it opened, so slots
// declare the rig first. Several models can stand on one rig, each for its own recipe, sharing the
// store and the recorded haptics.
struct Rig : TodayFixture {
    std::unique_ptr<PrepDetailViewModel> open(const QString& id) {
        auto vm = std::make_unique<PrepDetailViewModel>();
        vm->setRecipeId(id);
        vm->setPreps(preps.get());
        setInput(vm.get(), "recipes", &recipes);
        setInput(vm.get(), "clock", &appClock);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
        return vm;
    }
};

} // namespace

class TestPrepDetailViewModel : public QObject {
    Q_OBJECT

private slots:
    // Fridge days 4 (chili), today 20 March.
    void dates_data() {
        // A row gives the clock and the days left; the rest is derived. Expiry is today plus
        // daysLeft, and the cooked day is today minus the fridge days already used, 4 - daysLeft
        // held between 0 and 4. With 1 day left on 20 March that is 3 days used, so 17 March and
        // 21 March.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QString>("cooked");
        QTest::addColumn<QString>("expires");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("urgent");
        const QDateTime day(QDate(2025, 3, 20), QTime(9, 0));
        QTest::newRow("0") << day << 0 << "16 Mar"
                           << "20 Mar"
                           << "today" << true;
        QTest::newRow("1") << day << 1 << "17 Mar"
                           << "21 Mar"
                           << "1 day" << true;
        QTest::newRow("2") << day << 2 << "18 Mar"
                           << "22 Mar"
                           << "2d" << false;
        // Three days past expiry: 4 - (-3) would be 7 days used, but the value stops at 4, so the
        // cooked day stays 16 March while the expiry goes back to 17 March.
        QTest::newRow("-3") << day << -3 << "16 Mar"
                            << "17 Mar"
                            << "today" << true;
        // More days left than the recipe keeps: 4 - 6 is negative and counts as 0 days used, so
        // the cooked day is today and not a day in the future.
        QTest::newRow("6") << day << 6 << "20 Mar"
                           << "26 Mar"
                           << "6d" << false;
        QTest::newRow("new year") << QDateTime(QDate(2025, 12, 30), QTime(9, 0)) << 2 << "28 Dec"
                                  << "1 Jan"
                                  << "2d" << false;
        // Calendar days: 24-hour steps back from 00:30 would land on 27 Mar.
        QTest::newRow("summer time") << QDateTime(QDate(2025, 3, 31), QTime(0, 30)) << 1 << "28 Mar"
                                     << "1 Apr"
                                     << "1 day" << true;
        // Where summer time ends on 26 October, two 24-hour steps back from 27 October 23:30 would
        // reach 26 October 00:30, because that day has 25 hours. Calendar days give the 25th.
        QTest::newRow("winter time") << QDateTime(QDate(2025, 10, 27), QTime(23, 30)) << 2 << "25 Oct"
                                     << "29 Oct"
                                     << "2d" << false;
    }
    void dates() {
        QFETCH(QDateTime, now);
        QFETCH(int, daysLeft);
        QFETCH(QString, cooked);
        QFETCH(QString, expires);
        QFETCH(QString, pill);
        QFETCH(bool, urgent);
        Rig rig;
        rig.clock.set(now);
        rig.loadPreps({prepOf("chili", 2, 4, daysLeft)});
        auto vm = rig.open("chili");
        QVERIFY(vm->present());
        QCOMPARE(vm->cookedText(), cooked);
        QCOMPARE(vm->expiresText(), expires);
        QCOMPARE(vm->pillText(), pill);
        QCOMPARE(vm->urgent(), urgent);
    }

    void buttons() {
        Rig rig;
        rig.loadPreps({prepOf("chili", 4, 4, 2), prepOf("curry", 2, 4, 2), prepOf("oats", 1, 4, 1)});
        auto full = rig.open("chili");
        // All 4 of 4 are left, so one more raises the total as well, to 5 of 5. The curry below
        // has 2 of 4, and only its remaining count goes up.
        full->addPortion();
        QCOMPARE(full->remaining(), 5);
        QCOMPARE(full->total(), 5);
        auto half = rig.open("curry");
        half->addPortion();
        QCOMPARE(half->remaining(), 3);
        QCOMPARE(half->total(), 4);

        auto last = rig.open("oats");
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(last->dots(), (QList<bool>{true, false, false, false}));
        QSignalSpy changed(last.get(), &PrepDetailViewModel::prepChanged);
        last->markEaten();
        QCOMPARE(last->remaining(), 0);
        QVERIFY(!last->canMarkEaten());
        QCOMPARE(last->dots(), (QList<bool>{false, false, false, false}));
        QVERIFY(changed.size() >= 1);
        // At 0 the button does nothing, not even a haptic.
        rig.haptics.clear();
        last->markEaten();
        QCOMPARE(last->remaining(), 0);
        QVERIFY(rig.haptics.events().isEmpty());
        // "+ Add Prep" gives the portion back.
        last->addPortion();
        QCOMPARE(last->remaining(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
    }

    void dotsInRowsOfFour() {
        Rig rig;
        rig.loadPreps({prepOf("chili", 2, 6, 3)});
        auto vm = rig.open("chili");
        QCOMPARE(vm->dots(), (QList<bool>{true, true, false, false, false, false}));
    }

    void seeRecipe() {
        Rig rig;
        rig.loadPreps({prepOf("chili", 2, 4, 3), prepOf("gone", 1, 2, 1)});
        auto vm = rig.open("chili");
        QSignalSpy open(vm.get(), &PrepDetailViewModel::openRecipe);
        vm->seeRecipe();
        QCOMPARE(open.first().first().toString(), "chili");
        QCOMPARE(vm->name(), "Chili");

        // Without its recipe: a placeholder name, no link, no cooked date, working buttons.
        auto lost = rig.open("gone");
        QVERIFY(lost->present());
        QCOMPARE(lost->name(), "Recipe unavailable");
        QVERIFY(!lost->hasRecipe());
        QCOMPARE(lost->cookedText(), "\u2014");
        // The expiry needs only the prep, so it survives the loss of the recipe, while the cooked
        // date also needs the recipe's fridge days. One day left gives 31 March, so the fixture's
        // own clock stands at 30 March.
        QCOMPARE(lost->expiresText(), "31 Mar");
        QSignalSpy none(lost.get(), &PrepDetailViewModel::openRecipe);
        lost->seeRecipe();
        QCOMPARE(none.size(), 0);
        lost->markEaten();
        QCOMPARE(lost->remaining(), 0);
    }

    void withoutAPrep() {
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open("chili");
        QVERIFY(!vm->present());
        vm->addPortion();
        vm->markEaten();
        QVERIFY(rig.haptics.events().isEmpty());
        // The two presses must not create a prep for the recipe id either.
        QVERIFY(rig.preps->preps().isEmpty());
    }
};

QTEST_MAIN(TestPrepDetailViewModel)
#include "tst_prepdetailviewmodel.moc"
