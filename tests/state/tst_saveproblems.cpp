// The changes the app could not store: each store the user's changes go to
// (profile, pantry, saved recipes, preps, scan queue, cook session), on a disk
// that fills up, tells the failure once, however often it recurs, and a later
// change that is stored ends it; a database that refuses writes and a change
// past what the preferences may hold name their own reasons. And the rules of
// the message itself.

#include "state/saveproblems.h"

#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"
#include "platform/filepreferencesstore.h"
#include "platform/storedfiles.h"
#include "services/backendservice.h"
#include "services/notificationservice.h"
#include "state/cooksessioncontroller.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "state/savedcontroller.h"
#include "state/scanqueuecontroller.h"

#include "awaittask.h"
#include "cookfixture.h"
#include "logcapture.h"
#include "recordingmethodchannels.h"
#include "recordingnotifications.h"
#include "servicefixture.h"
#include "smallfilesystem.h"
#include "testsupport.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kRecipe = QStringLiteral("t-curry");

// A change of the store under test; `round` makes each one differ from the last.
using Change = std::function<void(int round)>;

// The app's stores on a disk that fills up, with what the controllers need
// beside them, and the state the controllers report their writes to.
struct Rig {
    SmallFileSystem disk;
    FixedAppDirectories directories{disk.path()};
    DatabaseConnection* connection = nullptr; // owned by `database`
    std::unique_ptr<AppDatabase> database = [this] {
        std::unique_ptr<DatabaseConnection> opened = openConnection(directories);
        connection = opened.get();
        return std::make_unique<AppDatabase>(std::move(opened));
    }();
    FilePreferencesStore preferences{directories};
    FakeClock clock;
    RecordingNotifications facility;
    NotificationService notifications{facility, clock};
    FakeAssetBundle assets;
    Catalog catalog{*database, assets};
    RecordingMethodChannels channels;
    ServiceFixture services; // the scan queue's backend: a fake one on 127.0.0.1
    BackendService backend{*services.connection, services.analytics};
    SaveProblems problems;
    std::unique_ptr<QObject> controller;
    int failed = 0;
    int stored = 0;
    // The length of the texts a profile change stores.
    qsizetype profileText = 8;

    ~Rig() {
        controller.reset();
        database->finishQueuedWork();
        drainPostedEvents();
    }

    static void loaded(const std::function<bool()>& done) {
        if (!waitUntil(done))
            qFatal("the controller did not load");
    }

    // Makes the controller of `store` (loaded, its load's writes ended) and
    // answers how to change it.
    Change start(const QString& store) {
        if (store == u"profile") {
            auto* profile = follow(std::make_unique<ProfileController>(preferences, notifications, clock,
                                                                       DeviceLocale{QStringLiteral("en"), {}}));
            loaded([profile] { return profile->isLoaded(); });
            settle();
            return [this, profile](int round) {
                profile->setExcludedIngredients({QString(profileText, u'x') + QString::number(round)});
            };
        }
        if (store == u"pantry") {
            auto* pantry = follow(std::make_unique<PantryController>(*database));
            loaded([pantry] { return pantry->isLoaded(); });
            settle();
            return [pantry](int round) {
                const QString slug = QStringLiteral("item-%1").arg(round);
                pantry->add(PantryItem{1, QStringLiteral("pcs"), slug, slug, 5, std::nullopt});
            };
        }
        if (store == u"saved recipes") {
            auto* saved = follow(std::make_unique<SavedController>(*database));
            loaded([saved] { return saved->isLoaded(); });
            settle();
            return [saved](int round) { saved->toggle(QStringLiteral("recipe-%1").arg(round)); };
        }
        if (store == u"preps") {
            awaitTask(database->purgeOnce(AppDatabase::PurgedTable::Preps));
            PrepsCompanion row;
            row.recipeId = kRecipe;
            row.totalPortions = 4;
            row.remaining = 1;
            row.daysLeft = 3;
            awaitTask(database->upsertPrep(row));
            auto* preps = follow(std::make_unique<PrepController>(*database));
            loaded([preps] { return preps->isLoaded(); });
            settle();
            return [preps](int) { preps->addPrep(kRecipe); };
        }
        if (store == u"scan queue") {
            strictjson::Json jobs = strictjson::Json::array();
            for (int i = 1; i <= 3; ++i) {
                ScanJob job;
                job.id = QStringLiteral("scan_%1").arg(i);
                job.kind = ScanJobKind::barcode;
                job.barcode = QStringLiteral("400638133393%1").arg(i);
                job.capturedAt = clock.now();
                job.status = ScanJobStatus::failed;
                jobs.push_back(job.toJson());
            }
            QCoro::waitFor(preferences.setString(QString::fromLatin1(ScanQueueController::preferencesKey),
                                                 QString::fromUtf8(strictjson::dumpBytes(jobs))));
            auto* queue = follow(std::make_unique<ScanQueueController>(backend, preferences, clock, directories));
            loaded([queue] { return queue->isLoaded(); });
            settle();
            return [queue](int round) { queue->discard(QStringLiteral("scan_%1").arg(round)); };
        }
        if (store == u"cook session") {
            catalog.addImported(testRecipe(kRecipe, QStringLiteral("Chicken Curry"), 30, 3));
            auto* cook = follow(std::make_unique<CookSessionController>(catalog, preferences, channels, clock));
            settle();
            return [cook](int round) {
                cook->startSession({kRecipe}, round % 2 ? QStringLiteral("classic") : QStringLiteral("optimized"));
            };
        }
        qFatal("no such store");
    }

    template <typename Controller>
    Controller* follow(std::unique_ptr<Controller> made) {
        Controller* followed = made.get();
        problems.follow(*followed);
        QObject::connect(followed, &Controller::writeFailed, [this](SaveFailure) { ++failed; });
        QObject::connect(followed, &Controller::writeSucceeded, [this] { ++stored; });
        controller = std::move(made);
        return followed;
    }

    // Until every write issued so far has ended and been reported; then counts afresh.
    void settle() {
        database->finishQueuedWork();
        (void)QCoro::waitFor(preferences.getString(QStringLiteral("settled")));
        drainPostedEvents();
        failed = 0;
        stored = 0;
    }
};

} // namespace

class TestSaveProblems : public QObject {
    Q_OBJECT

private slots:
    void aFullDiskIsToldOnceUntilAChangeIsStored_data() {
        QTest::addColumn<QString>("store");
        for (const char* store : {"profile", "pantry", "saved recipes", "preps", "scan queue", "cook session"})
            QTest::newRow(store) << QString::fromLatin1(store);
    }
    void aFullDiskIsToldOnceUntilAChangeIsStored() {
        QFETCH(QString, store);
        LogCapture log; // the failed writes' own lines
        Rig rig;
        QVERIFY(rig.disk.isValid());
        qInfo().noquote() << "filling:" << rig.disk.kind();
        const Change change = rig.start(store);
        QSignalSpy told(&rig.problems, &SaveProblems::messageChanged);

        rig.disk.fill();
        change(1);
        QVERIFY(waitUntil([&] { return rig.failed >= 1; }));
        // Where nothing can be mounted, a file-size limit fills the disk: the
        // system's answer then is that the file grew too large.
        const SaveFailure full = rig.disk.kind() == u"tmpfs" ? SaveFailure::DiskFull : SaveFailure::TooLarge;
        QCOMPARE(rig.problems.message(), SaveProblems::messageFor(full));
        QCOMPARE(told.count(), 1);
        // The next change fails the same way: nothing new to tell.
        change(2);
        QVERIFY(waitUntil([&] { return rig.failed >= 2; }));
        QCOMPARE(told.count(), 1);
        QCOMPARE(rig.stored, 0);

        rig.disk.release();
        change(3);
        QVERIFY(waitUntil([&] { return rig.stored >= 1; }));
        QCOMPARE(rig.problems.message(), QString());
        QCOMPARE(told.count(), 2);
    }

    // Other reasons a store gives, each named: a database that may not be
    // written, and a change past the bound of the preferences file (refused
    // before anything is written, the old file kept).
    void aRefusalNamesItsReason_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        QTest::newRow("pantry, read-only database") << "pantry"
                                                    << "Couldn't save your changes: the folder can't be written";
        QTest::newRow("saved recipes, read-only database") << "saved recipes"
                                                           << "Couldn't save your changes: the folder can't be written";
        QTest::newRow("profile, past the preferences' bound") << "profile"
                                                              << "Couldn't save your changes: the data is too large";
    }
    void aRefusalNamesItsReason() {
        QFETCH(QString, store);
        QFETCH(QString, message);
        LogCapture log;
        Rig rig;
        QVERIFY(rig.disk.isValid());
        const Change change = rig.start(store);
        // SQLite refuses every write of a connection that is set to query only.
        const auto setQueryOnly = [&rig](bool on) {
            rig.connection->run([on](SqliteSession& session) {
                session.execute(QStringLiteral("PRAGMA query_only = %1").arg(on ? 1 : 0));
            });
        };
        if (store == u"profile")
            rig.profileText = FileLimits::preferences;
        else
            setQueryOnly(true);
        QSignalSpy told(&rig.problems, &SaveProblems::messageChanged);
        change(1);
        QVERIFY(waitUntil([&] { return rig.failed >= 1; }));
        QCOMPARE(rig.problems.message(), message);
        QCOMPARE(told.count(), 1);

        rig.profileText = 8;
        setQueryOnly(false);
        change(2);
        QVERIFY(waitUntil([&] { return rig.stored >= 1; }));
        QCOMPARE(rig.problems.message(), QString());
    }

    void messages_data() {
        QTest::addColumn<int>("failure"); // a SaveFailure
        QTest::addColumn<QString>("message");
        QTest::newRow("disk full") << int(SaveFailure::DiskFull) << "Couldn't save your changes: the disk is full";
        QTest::newRow("not writable") << int(SaveFailure::NotWritable)
                                      << "Couldn't save your changes: the folder can't be written";
        QTest::newRow("too large") << int(SaveFailure::TooLarge) << "Couldn't save your changes: the data is too large";
        QTest::newRow("disk error") << int(SaveFailure::DiskError)
                                    << "Couldn't save your changes: the disk reported an error";
        QTest::newRow("unreadable") << int(SaveFailure::Unreadable)
                                    << "Couldn't save your changes: your saved data can't be read";
        QTest::newRow("newer version")
            << int(SaveFailure::NewerVersion)
            << "Couldn't save your changes: a newer version of Larderly made your saved data";
        QTest::newRow("unknown") << int(SaveFailure::Unknown) << "Couldn't save your changes: something went wrong";
    }
    void messages() {
        QFETCH(int, failure);
        QFETCH(QString, message);
        QCOMPARE(SaveProblems::messageFor(SaveFailure(failure)), message);
    }

    // Reports of two sources, A and B: "A full" (a failure and its reason:
    // full, readonly), "A ok" (stored); "notice", what opening the database found.
    void reports_data() {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("message"); // the reason shown at the end, or none
        QTest::addColumn<int>("changes");     // how often the message changed
        QTest::newRow("a failure shows its reason") << QStringList{"A full"} << "full" << 1;
        QTest::newRow("the same failure again changes nothing") << QStringList{"A full", "A full"} << "full" << 1;
        QTest::newRow("the same reason from another source changes nothing")
            << QStringList{"A full", "B full"} << "full" << 1;
        QTest::newRow("a stored write of the source ends it") << QStringList{"A full", "A ok"} << "" << 2;
        QTest::newRow("a stored write of another source leaves it") << QStringList{"A full", "B ok"} << "full" << 1;
        QTest::newRow("the latest reason shows") << QStringList{"A full", "B readonly"} << "readonly" << 2;
        QTest::newRow("the latest source stored, the one before shows again")
            << QStringList{"A full", "B readonly", "B ok"} << "full" << 3;
        QTest::newRow("a source that fails anew is the latest")
            << QStringList{"A full", "B readonly", "A full"} << "full" << 3;
        QTest::newRow("both stored") << QStringList{"A full", "B readonly", "A ok", "B ok"} << "" << 3;
        QTest::newRow("stored writes alone change nothing") << QStringList{"A ok", "B ok"} << "" << 0;
        QTest::newRow("what opening found shows from the start") << QStringList{"notice"} << "notice" << 1;
        QTest::newRow("a failure takes its place while it lasts")
            << QStringList{"notice", "A full", "A ok"} << "notice" << 3;
    }
    void reports() {
        QFETCH(QStringList, reports);
        QFETCH(QString, message);
        QFETCH(int, changes);
        SaveProblems problems;
        QObject a;
        QObject b;
        QSignalSpy changed(&problems, &SaveProblems::messageChanged);
        for (const QString& report : reports) {
            if (report == u"notice") {
                problems.setStartNotice(QStringLiteral("Your saved data could not be read."));
                continue;
            }
            const QStringList parts = report.split(u' ');
            const QObject* source = parts[0] == u"A" ? &a : &b;
            if (parts[1] == u"ok")
                problems.succeeded(source);
            else
                problems.failed(source, parts[1] == u"full" ? SaveFailure::DiskFull : SaveFailure::NotWritable);
        }
        const QString expected = message.isEmpty()      ? QString()
                                 : message == u"notice" ? QStringLiteral("Your saved data could not be read.")
                                 : message == u"full"   ? SaveProblems::messageFor(SaveFailure::DiskFull)
                                                        : SaveProblems::messageFor(SaveFailure::NotWritable);
        QCOMPARE(problems.message(), expected);
        QCOMPARE(changed.count(), changes);
    }
};

QTEST_GUILESS_MAIN(TestSaveProblems)
#include "tst_saveproblems.moc"
