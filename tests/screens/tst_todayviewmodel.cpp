// The today view's model over real controllers: the week strip and its bars,
// the greeting kept from the page's start, the cook card's texts and what a
// session tick changes (only those), the eating log's rows and dates (calendar
// days, also across a change of daylight-saving time), and where taps lead.

#include "screens/today/todayviewmodel.h"

#include "servicefixture.h"
#include "services/backendservice.h"
#include "state/scanqueuecontroller.h"
#include "todayfixture.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives a page its inputs in one place, so that each test needs only a loadPreps and an open. The
// preps controller is passed as the pointer it holds at that moment, which is why the tests call
// loadPreps first, with an empty list if need be. The rig is declared before the page and so
// outlives it.
struct Rig : TodayFixture {
    std::unique_ptr<TodayViewModel> open() {
        auto vm = std::make_unique<TodayViewModel>();
        setInput(vm.get(), "clock", &appClock);
        setInput(vm.get(), "recipes", &recipes);
        setInput(vm.get(), "tabs", &tabs);
        setInput(vm.get(), "haptics", &feedback);
        vm->setCookSession(&cooking);
        vm->setPreps(preps.get());
        vm->setPlanning(&planning);
        // Comes after the inputs because the greeting is made here from the clock and then kept,
        // as greetingKeptFromTheStart checks.
        vm->start();
        return vm;
    }
};

// A scan queue whose stored jobs are `ready` ones, each with or without a result.
struct Scans {
    // Declared first, since members are initialised in this order and the service below is built
    // from the fixture's connection and analytics.
    ServiceFixture f;
    TempAppDirectories dirs;
    BackendService service{*f.connection, f.analytics};
    std::unique_ptr<ScanQueueController> queue;

    explicit Scans(const QList<bool>& withResult) {
        strictjson::Json list = strictjson::Json::array();
        for (qsizetype i = 0; i < withResult.size(); ++i) {
            ScanJob job;
            job.id = QStringLiteral("scan_%1").arg(i);
            job.capturedAt = f.clock.now();
            job.status = ScanJobStatus::ready;
            job.imagePath = QStringLiteral("/x%1.jpg").arg(i);
            // Only jobs marked true get a result, named by their position. {true, false} gives
            // "Milk 0" and a second job that is ready but has no result.
            if (withResult.at(i))
                job.result = ScanResult{QStringLiteral("Milk %1").arg(i), 1, "l", std::nullopt, 7, "milk", 0.9};
            list.push_back(job.toJson());
        }
        // The jobs must be stored before the queue is made, because the queue reads them from
        // these preferences when it loads.
        f.preferences.put("scan_queue_v1", QString::fromUtf8(strictjson::dumpBytes(list)));
        queue = std::make_unique<ScanQueueController>(service, f.preferences, f.clock, dirs);
        // Loading takes a while, so the constructor waits for it. A test then gets a queue that
        // already holds its jobs.
        QVERIFY(waitUntil([this] { return queue->isLoaded(); }));
    }
};

// Weekdays run from 1 for Monday to 7 for Sunday, as in QDate, while the rows of the strip run
// from 0 to 6. Weekday 3 is therefore row 2.
StripCell cell(TodayViewModel& vm, int weekday) { return vm.strip()->get(weekday - 1).value<StripCell>(); }
TodayPrepRow prepRow(TodayViewModel& vm, int row) { return vm.prepRows()->get(row).value<TodayPrepRow>(); }

} // namespace

// Each test sets the clock if it needs a certain day, loads preps, opens the page through a Rig
// and then acts on the controllers or the model. The model's texts, rows and signals are compared,
// and the haptics recorder shows which taps give feedback. Time moves only when a test moves the
// rig's clock, and a cook session takes notice of it on tick.
class TestTodayViewModel : public QObject {
    Q_OBJECT

private slots:
    // Opened on a Sunday: Monday six days back to that Sunday, the Sunday marked.
    void stripOfTheWeek() {
        Rig rig;
        rig.loadPreps({});
        // Planned before the page opens, so it tests the strip as first built. 26 March is the
        // Wednesday of this week, which is weekday 3.
        rig.planning.add(QDate(2025, 3, 26), MealSlot::dinner, "chili");
        auto vm = rig.open();
        QAbstractItemModelTester tester(vm->strip());
        QCOMPARE(vm->strip()->count(), 7);
        QCOMPARE(cell(*vm, 1).date, QDate(2025, 3, 24));
        QCOMPARE(cell(*vm, 7).date, QDate(2025, 3, 30));
        QVERIFY(cell(*vm, 7).today);
        QVERIFY(!cell(*vm, 1).today);
        // The colour of a bar without a meal, taken from the palette, so the test follows a change
        // of that colour. The colours of planned meals are written out.
        const QColor line = AppPalette::linen().line;
        // Only dinner planned on Wednesday: one coloured bar, bottom left.
        QCOMPARE(cell(*vm, 3).bars, (QList<QColor>{line, line, QColor(0xFF3D4A1F), line}));
        QCOMPARE(cell(*vm, 3).spoken, "Wednesday, March 26, 1 meal planned");
        QCOMPARE(cell(*vm, 4).bars, (QList<QColor>{line, line, line, line}));

        // A meal planned while the page is open shows at once.
        rig.planning.add(QDate(2025, 3, 24), MealSlot::breakfast, "oats");
        // The bars follow the order of the meal slots. Breakfast is the first bar, and dinner was
        // the third in the check above.
        QCOMPARE(cell(*vm, 1).bars.first(), QColor(0xFFF4A261));

        // The mark stays on the page's weekday past midnight; the dates follow the clock.
        rig.clock.set(QDateTime(QDate(2025, 3, 31), QTime(0, 5)));
        rig.planning.add(QDate(2025, 4, 1), MealSlot::lunch, "chili");
        QCOMPARE(cell(*vm, 1).date, QDate(2025, 3, 31));
        QVERIFY(cell(*vm, 7).today);
    }

    void openingThePlanner_data() {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("day");
        QTest::newRow("past weekday of this week") << 1 << "2025-03-24";
        QTest::newRow("today") << 7 << "2025-03-30";
        // 0 stands for no particular weekday and opens the planner on today, 30 March.
        QTest::newRow("open meal planner") << 0 << "2025-03-30";
    }
    void openingThePlanner() {
        QFETCH(int, weekday);
        QFETCH(QString, day);
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open();
        QSignalSpy opened(vm.get(), &TodayViewModel::openPlanningScreen);
        vm->openDay(weekday);
        QCOMPARE(opened.size(), 1);
        // The signal carries the date as text in the year-month-day form, not as a QDate.
        QCOMPARE(opened.first().first().toString(), day);
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
    }

    // Made once: a later notification does not change the greeting.
    void greetingKeptFromTheStart() {
        Rig rig;
        // One minute before the greeting would change. Thursday is also not the day the rig starts
        // on, so the title has to come from this clock.
        rig.clock.set(QDateTime(QDate(2025, 3, 27), QTime(11, 59)));
        rig.loadPreps({});
        auto vm = rig.open();
        QCOMPARE(vm->greetingTitle(), "Thursday.");
        QCOMPARE(vm->greetingLine(), "Good morning \u2014 here\u2019s your day.");
        rig.clock.set(QDateTime(QDate(2025, 3, 27), QTime(12, 0)));
        // Starting a session makes the model notify at a time when a fresh greeting would read
        // "Good afternoon". The old line must survive that.
        rig.cooking.startSession({"chili"}, CookStrategy::classic);
        QCOMPARE(vm->greetingLine(), "Good morning \u2014 here\u2019s your day.");
    }

    void cookCard() {
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open();
        QVERIFY(!vm->cooking());
        rig.cooking.startSession({"chili", "gone", "curry"}, CookStrategy::optimized);
        QVERIFY(vm->cooking());
        // The recipe the catalog lacks is left out.
        QCOMPARE(vm->cookTitle(), "2 recipes \u00b7 Optimized");
        QCOMPARE(vm->pill(), TodayViewModel::Pill::None);

        // Two timers of different lengths, 60 and 600 seconds, so that one can finish while the
        // other still runs.
        rig.cooking.startTimer("chili:0", 60);
        rig.cooking.startTimer("curry:0", 600);
        QCOMPARE(vm->pillText(), "2 timers");
        QCOMPARE(vm->pill(), TodayViewModel::Pill::Running);
        // At 59 of 60 seconds both timers still count as running. The next second finishes the
        // first one, and the pill then shows "1 ready" and no longer mentions the other.
        rig.clock.advanceSeconds(59);
        rig.cooking.tick();
        QCOMPARE(vm->pillText(), "2 timers");
        // Finished from the second its whole elapsed seconds reach its duration.
        rig.clock.advanceSeconds(1);
        rig.cooking.tick();
        QCOMPARE(vm->pillText(), "1 ready");
        QCOMPARE(vm->pill(), TodayViewModel::Pill::Ready);

        // 60 seconds have passed already, so this adds 3539 to reach 3599 seconds in all. That is
        // the last second that reads 59:59 and 59 minutes.
        rig.clock.advanceSeconds(59 * 60 - 60 + 59);
        rig.cooking.tick();
        QCOMPARE(vm->elapsedText(), "59:59");
        QCOMPARE(vm->elapsedMinutesText(), "59m elapsed");

        QSignalSpy opened(vm.get(), &TodayViewModel::openCookScreen);
        // Clears whatever was recorded so far, so that the check below sees the tap alone.
        rig.haptics.clear();
        vm->openCook();
        // The screen gets the same recipes that the title counts: "gone" is missing here as well,
        // and the order is that of the session.
        QCOMPARE(opened.first().at(0).toStringList(), (QStringList{"chili", "curry"}));
        QCOMPARE(opened.first().at(1).toString(), "optimized");
        QCOMPARE(rig.haptics.events(), QStringList{"light"});

        rig.cooking.endSession();
        QVERIFY(!vm->cooking());
    }

    void oneRecipeSessionTitle() {
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open();
        rig.cooking.startSession({"curry"}, CookStrategy::classic);
        QCOMPARE(vm->cookTitle(), "Green curry");
        rig.cooking.endSession();
        // The session runs, but its single recipe is not in the catalog. The title then has no
        // names to work with and falls back to the general word.
        rig.cooking.startSession({"gone"}, CookStrategy::classic);
        QCOMPARE(vm->cookTitle(), "Cooking");
    }

    // A tick moves the cook card's texts and nothing else: no list row is
    // inserted, removed or changed, and the greeting and preps stay.
    void tickChangesOnlyTheCookCard() {
        Rig rig;
        // The three preps put rows into the log, so that a needless update would have something to
        // touch.
        rig.loadPreps({prepOf("chili", 2, 4, 1), prepOf("curry", 3, 3, 4), prepOf("oats", 1, 2, 0)});
        auto vm = rig.open();
        rig.cooking.startSession({"chili"}, CookStrategy::classic);
        // The spies come after the start of the session, because the start may send signals of its
        // own. What they count belongs to the tick.
        QSignalSpy cook(vm.get(), &TodayViewModel::cookChanged);
        QSignalSpy greeting(vm.get(), &TodayViewModel::greetingChanged);
        QSignalSpy preps(vm.get(), &TodayViewModel::prepsChanged);
        // A QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers to
        // them.
        std::vector<std::unique_ptr<QSignalSpy>> rows;
        for (QAbstractItemModel* model :
             {static_cast<QAbstractItemModel*>(vm->strip()), static_cast<QAbstractItemModel*>(vm->prepRows()),
              static_cast<QAbstractItemModel*>(vm->scanThumbs()), static_cast<QAbstractItemModel*>(vm->explore())}) {
            // Changes, inserts, removals and resets are watched on each of the four lists, as a
            // view could be made to redraw by any one of them.
            rows.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::dataChanged));
            rows.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsInserted));
            rows.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsRemoved));
            rows.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset));
        }
        rig.clock.advanceSeconds(1);
        rig.cooking.tick();
        // The number of signals for one tick is left open. What matters is that the card is told
        // at all and that the other spies stay at zero.
        QVERIFY(cook.size() >= 1);
        QCOMPARE(vm->elapsedText(), "00:01");
        QCOMPARE(greeting.size(), 0);
        QCOMPARE(preps.size(), 0);
        for (const auto& spy : rows)
            QCOMPARE(spy->size(), 0);
    }

    // What a prep's row says is left, in the singular for a batch of one.
    void portionsLeft_data() {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("of four") << 3 << 4 << "3 of 4 portions left";
        QTest::newRow("of one") << 1 << 1 << "1 of 1 portion left";
    }
    void portionsLeft() {
        QFETCH(int, remaining);
        QFETCH(int, total);
        QFETCH(QString, text);
        Rig rig;
        rig.clock.set(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        rig.loadPreps({prepOf("chili", remaining, total, 2)});
        auto vm = rig.open();
        QCOMPARE(vm->prepRows()->count(), 1);
        QCOMPARE(prepRow(*vm, 0).portionsText, text);
    }

    void eatingLog() {
        Rig rig;
        rig.clock.set(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        // The numbers are the portions remaining, the total and the days left. Each entry has a
        // part to play: "gone" has no recipe, the oats are eaten up, and the chili comes before
        // the curry although it keeps a day longer, so the sorting shows.
        rig.loadPreps(
            {prepOf("chili", 1, 4, 2), prepOf("gone", 2, 2, 0), prepOf("oats", 0, 2, 1), prepOf("curry", 3, 4, 1)});
        auto vm = rig.open();
        QAbstractItemModelTester tester(vm->prepRows());
        // Active preps, fewest days left first; the one without a recipe and the eaten one left out.
        QCOMPARE(vm->prepRows()->count(), 2);
        const TodayPrepRow curry = prepRow(*vm, 0);
        QCOMPARE(curry.recipeId, "curry");
        // 16 March with 1 day left fits a curry that keeps 5 days: 5 - 1 = 4 days used before 20
        // March. The chili below fits 4 days: 4 - 2 = 2 used, so 18 March.
        QCOMPARE(curry.subtitle, "16 Mar  \u2022  Expires tomorrow");
        QVERIFY(curry.urgent);
        QCOMPARE(curry.dots, (QList<bool>{true, true, true, false}));
        // The letter comes from the recipe's name, "Green curry", and not from its id, which would
        // give a C.
        QCOMPARE(curry.fallbackLetter, "G");
        const TodayPrepRow chili = prepRow(*vm, 1);
        QCOMPARE(chili.subtitle, "18 Mar  \u2022  Expires in 2 days");
        QVERIFY(!chili.urgent);
        QVERIFY(vm->hasPreps());

        QSignalSpy sheet(vm.get(), &TodayViewModel::showPrepDetail);
        vm->openPrep("chili");
        QCOMPARE(sheet.first().first().toString(), "chili");
        // Opening a prep gives no haptic from the model, unlike opening a day, the cook screen or
        // the scans.
        QVERIFY(rig.haptics.events().isEmpty());

        // The last portions eaten: the log and its gap go.
        QSignalSpy changed(vm.get(), &TodayViewModel::prepsChanged);
        // One portion of chili and three of curry were left, so these four calls empty the log.
        // The signal is still expected just once: it tells that the log has gone, not that a
        // portion was eaten.
        rig.preps->markEaten("chili");
        for (int i = 0; i < 3; ++i)
            rig.preps->markEaten("curry");
        QVERIFY(!vm->hasPreps());
        QCOMPARE(changed.size(), 1);
    }

    // Calendar days, not 24-hour periods: half an hour into the first day of
    // summer time a prep cooked three days ago reads 28 Mar (not 27 Mar), and
    // late on the day winter time begins two days back reads 25 Oct.
    void cookedDateAcrossDaylightSaving_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QString>("subtitle");
        // Clocks went forward on 30 March, so that day had 23 hours. Three periods of 24 hours
        // before 0:30 on the 31st end at 23:30 on the 27th, one date too early.
        QTest::newRow("spring") << QDateTime(QDate(2025, 3, 31), QTime(0, 30)) << 1
                                << "28 Mar  \u2022  Expires tomorrow";
        // Clocks went back on 26 October, so that day had 25 hours. Two periods of 24 hours before
        // 23:30 on the 27th end at 0:30 on the 26th, one date too late.
        QTest::newRow("autumn") << QDateTime(QDate(2025, 10, 27), QTime(23, 30)) << 2
                                << "25 Oct  \u2022  Expires in 2 days";
    }
    void cookedDateAcrossDaylightSaving() {
        QFETCH(QDateTime, now);
        QFETCH(int, daysLeft);
        QFETCH(QString, subtitle);
        // The zone has to come from the environment the test is started in. In a zone without
        // these clock changes the rows would pass without proving anything, so a wrong setting
        // fails here.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        Rig rig;
        rig.clock.set(now);
        rig.loadPreps({prepOf("chili", 2, 4, daysLeft)});
        auto vm = rig.open();
        QCOMPARE(prepRow(*vm, 0).subtitle, subtitle);
    }

    void scansCard_data() {
        QTest::addColumn<QList<bool>>("jobs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("thumbs");
        QTest::newRow("none") << QList<bool>{} << "" << QStringList{};
        QTest::newRow("one") << QList<bool>{true} << "1 scan to confirm" << QStringList{"Milk 0"};
        // A job without a result still counts and still gets a thumbnail. The "?" is put in by the
        // test body to mark it.
        QTest::newRow("two") << QList<bool>{true, false} << "2 scans to confirm" << QStringList{"Milk 0", "?"};
        // The text counts all four jobs, while the thumbnails stop after the first three in queue
        // order.
        QTest::newRow("four: three thumbnails")
            << QList<bool>{false, true, true, true} << "4 scans to confirm" << QStringList{"?", "Milk 1", "Milk 2"};
    }
    void scansCard() {
        QFETCH(QList<bool>, jobs);
        QFETCH(QString, text);
        QFETCH(QStringList, thumbs);
        Rig rig;
        rig.loadPreps({});
        Scans scans(jobs);
        auto vm = rig.open();
        // The queue is handed over after the start, so the card must also pick up an input that
        // arrives late.
        vm->setScanQueue(scans.queue.get());
        QCOMPARE(vm->hasScans(), !jobs.isEmpty());
        if (!jobs.isEmpty())
            QCOMPARE(vm->scansText(), text);
        QStringList shown;
        for (int i = 0; i < vm->scanThumbs()->count(); ++i) {
            const auto thumb = vm->scanThumbs()->get(i).value<ScanThumb>();
            shown.append(thumb.hasResult ? thumb.name : QStringLiteral("?"));
        }
        QCOMPARE(shown, thumbs);

        QSignalSpy review(vm.get(), &TodayViewModel::openBatchReview);
        // The tap asks for the review whether or not there are scans, so the row without jobs
        // expects the signal and the haptic too.
        vm->openScans();
        QCOMPARE(review.size(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
    }

    void explore() {
        Rig rig;
        rig.loadPreps({});
        auto vm = rig.open();
        QAbstractItemModelTester tester(vm->explore());
        QCOMPARE(vm->explore()->count(), rig.catalog.recipes().size());
        const int last = vm->explore()->count() - 1;
        // Counted from the end, as the last two recipes of the catalog are the ones with known
        // figures here: the oats without calories, then one with 600.
        const QModelIndex oats = vm->explore()->index(last - 1);
        QCOMPARE(oats.data(ExploreModel::RecipeIdRole).toString(), "oats");
        QCOMPARE(oats.data(ExploreModel::MetaRole).toString(), "35m \u00b7 \u2014");
        QCOMPARE(vm->explore()->index(last).data(ExploreModel::MetaRole).toString(), "35m \u00b7 600 cal");

        // An import joins the list at its end; the cards before it stay as they are.
        QSignalSpy reset(vm->explore(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(vm->explore(), &QAbstractItemModel::rowsInserted);
        // Waits until the import is stored. Only an id and a name are given, which is enough for a
        // card in the list.
        awaitTask(rig.recipes.storeImported(strictjson::parse(R"({"id":"lentil-soup","name":"Lentil soup"})")));
        // The old count was last + 1, so last + 2 means one card more, and the new card sits at
        // index last + 1.
        QCOMPARE(vm->explore()->count(), last + 2);
        QCOMPARE(vm->explore()->index(last + 1).data(ExploreModel::NameRole).toString(), "Lentil soup");
        // One insert and no reset, so a view can keep its scroll position and the cards it has
        // already made.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);

        QSignalSpy opened(vm.get(), &TodayViewModel::openRecipeDetail);
        vm->openRecipe("oats");
        QCOMPARE(opened.first().first().toString(), "oats");
        // Does not open a screen but moves the shared tab router to the recipes tab. As the check
        // below shows, neither this nor opening a recipe gives a haptic from the model.
        vm->seeAll();
        QCOMPARE(rig.tabs.index(), int(TabRouter::Recipes));
        QVERIFY(rig.haptics.events().isEmpty());
    }
};

QTEST_MAIN(TestTodayViewModel)
#include "tst_todayviewmodel.moc"
