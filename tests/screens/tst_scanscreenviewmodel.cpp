// The scan tab's view model on the camera double and the real scan queue
// (against the fake backend): preparing each mode, cameras that fail or are
// refused, pauses and resumes while a camera starts, leaving mid-start and
// mid-capture (never two cameras open, none left open, no job queued), the
// barcode debounce on monotonic time, the strip and the toast. And the rules'
// texts, and the barcode scanner's events.

#include "screens/scan/scanrules.h"
#include "screens/scan/scanscreenviewmodel.h"
#include "widgets/barcodescanner.h"

#include "fakecamera.h"
#include "logcapture.h"
#include "recordinghaptics.h"
#include "servicefixture.h"
#include "services/backendservice.h"
#include "testsupport.h"
#include "viewmodelinputs.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// Default answer of both the photo and the barcode endpoint. The name has 14 characters, more than
// the strip shows, so captureQueuesAPhoto can see it shortened.
const QByteArray milk =
    R"({"items":[{"name":"Whole milk UHT","count":1,"unit":"l","daysFresh":7,"slug":"milk","confidence":0.9}]})";

// Members are built in the order they are declared and destroyed in reverse, so each must stand
// below those it takes: the queue below the service and dirs, cameras below the camera and the
// picker. The view model is a pointer, so that a test can set up the doubles before it exists and
// destroy it while the camera and the queue live on.
struct Rig {
    ServiceFixture f;
    TempAppDirectories dirs;
    BackendService service{*f.connection, f.analytics};
    ScanQueueController queue{service, f.preferences, f.clock, dirs};
    FakeCamera camera{dirs.temporaryPath()};
    FakeImagePicker picker;
    CameraAccess cameras{camera, picker, dirs};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    SnackBarQueue snackBars{f.clock};
    AppClock clock{f.clock};
    Announcer announcer;
    std::unique_ptr<ScanScreenViewModel> vm;

    // The replies are defaults, which a test may replace before its first scan. The queue has to
    // be loaded before a test counts its jobs. A failed QVERIFY here marks the test as failed but
    // leaves just this constructor.
    Rig() {
        f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, milk));
        f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(200, milk));
        QVERIFY(waitUntil([this] { return queue.isLoaded(); }));
    }
    // The queue's answers still on their way are awaited, so nothing is left running.
    ~Rig() {
        // The view model goes before the wait, so it no longer reacts to the last answers and its
        // camera is closed.
        vm.reset();
        // Ready, failed and discarded jobs count as finished, and an empty queue passes at once.
        // The result is not checked, so running out of time does not fail the test.
        waitUntil(
            [this] {
                for (const ScanJob& job : queue.jobs())
                    if (job.status == ScanJobStatus::pending || job.status == ScanJobStatus::processing)
                        return false;
                return true;
            },
            10000);
    }
    // Kept apart from the constructor so that a test can first choose the camera's devices and
    // outcomes. All inputs are set before start(), which begins preparing the camera.
    void open() {
        vm = std::make_unique<ScanScreenViewModel>();
        setInput(vm.get(), "cameras", &cameras);
        setInput(vm.get(), "queue", &queue);
        setInput(vm.get(), "clock", &clock);
        setInput(vm.get(), "haptics", &feedback);
        setInput(vm.get(), "snackBars", &snackBars);
        setInput(vm.get(), "announcer", &announcer);
        vm->start();
    }
    // True once preparing has ended, also when it ended in an error or in barcode mode without a
    // camera. A test that needs a working camera waits for cameraReady() instead.
    bool ready() const { return !vm->initializing(); }
    // Bare file names without the folder; a caller that opens one has to join it to scansFolder().
    QStringList scans() const { return QDir(cameras.scansFolder()).entryList(QDir::Files); }
};

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// "_data" where there is one. Tests of the view model build their own Rig, so no jobs, haptics or
// camera counts carry over.
class TestScanScreenViewModel : public QObject {
    Q_OBJECT

private slots:
    void photoModeOpensOneCamera() {
        Rig rig;
        rig.open();
        // start() has returned but the camera has not answered yet, so the brackets must still be
        // hidden.
        QVERIFY(rig.vm->initializing());
        QVERIFY(!rig.vm->showBrackets());
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        QVERIFY(rig.vm->cameraReady());
        QVERIFY(rig.vm->showBrackets());
        QCOMPARE(rig.camera.live(), 1);
        // The same mode again changes nothing, without a haptic.
        rig.vm->switchMode(ScanScreenViewModel::Mode::Photo);
        // opened() counts openings and live() the cameras open now. Closing and reopening would
        // also leave live() at 1, so only opened() shows that the camera was left alone.
        QCOMPARE(rig.camera.opened(), 1);
        QVERIFY(rig.haptics.events().isEmpty());
        // Barcode mode: the screen's camera closes (the scanner view opens its own).
        rig.vm->switchMode(ScanScreenViewModel::Mode::Barcode);
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        QCOMPARE(rig.camera.live(), 0);
        // The brackets show here with no camera live, so in barcode mode they must not depend on
        // the screen's own camera.
        QVERIFY(rig.vm->showBrackets());
        rig.vm.reset();
        QCOMPARE(rig.camera.live(), 0);
    }

    void failures_data() {
        QTest::addColumn<QList<CameraDevice>>("devices");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        // The start is set to fail in this row too, but an empty device list has its own text,
        // which tells the user that trying to start was not the problem.
        QTest::newRow("no camera") << QList<CameraDevice>{} << ""
                                   << "No camera found on this device.";
        QTest::newRow("access denied") << QList<CameraDevice>{{"a", "A", false}} << "CameraAccessDenied: no"
                                       << "Camera access is off. Enable it in Settings → Larderly.";
        // Worded differently from the row above, yet it has to lead to the same advice about
        // settings.
        QTest::newRow("permission") << QList<CameraDevice>{{"a", "A", false}} << "Permission refused"
                                    << "Camera access is off. Enable it in Settings → Larderly.";
        // A text that matches neither case gets the general message; the camera's own words do not
        // reach the user.
        QTest::newRow("other") << QList<CameraDevice>{{"a", "A", false}} << "device busy"
                               << "Couldn't open the camera. Try again in a moment.";
    }
    void failures() {
        QFETCH(QList<CameraDevice>, devices);
        QFETCH(QString, failure);
        Rig rig;
        rig.camera.devices = devices;
        rig.camera.start = FakeCamera::Start::Fail;
        rig.camera.failure = failure;
        // The doubles are set before this call because open() already starts the camera.
        rig.open();
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        QTEST(rig.vm->error(), "shown");
        QVERIFY(!rig.vm->showBrackets());
        QVERIFY(!rig.vm->cameraReady());
        QCOMPARE(rig.camera.live(), 0);
        // "Try again" with a camera that works now.
        rig.camera.devices = {{"b", "B", true}};
        // Both the device list and the outcome change before the retry, so the same steps recover
        // every row: the first lacked a device, the others a start that succeeds.
        rig.camera.start = FakeCamera::Start::Succeed;
        rig.vm->retry();
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        // A successful retry must also clear the old message, not only open the camera.
        QVERIFY(rig.vm->error().isEmpty());
        QCOMPARE(rig.camera.live(), 1);
    }

    void pauseAndResumeWhileStarting() {
        Rig rig;
        // Hold leaves each start unanswered until releaseStarts(), so the steps below all happen
        // while the camera is still starting.
        rig.camera.start = FakeCamera::Start::Hold;
        rig.open();
        // A camera that is still starting already counts as live, which is why a leak shows before
        // any start is answered.
        QCOMPARE(rig.camera.live(), 1);
        // Minimised while the camera starts: it closes; back, a new one starts.
        rig.vm->setPaused(true);
        QCOMPARE(rig.camera.live(), 0);
        rig.vm->setPaused(false);
        QCOMPARE(rig.camera.live(), 1);
        // A resume while preparing: still one camera.
        rig.vm->retry();
        QCOMPARE(rig.camera.live(), 1);
        // One opening each from open(), the resume and the retry makes 3. With one still live, the
        // first two were closed rather than forgotten.
        QCOMPARE(rig.camera.opened(), 3);
        // Once starts are answered, the abandoned ones must leave neither a second camera nor an
        // error message.
        rig.camera.releaseStarts();
        QVERIFY(waitUntil([&] { return rig.vm->cameraReady(); }));
        QCOMPARE(rig.camera.live(), 1);
        QVERIFY(rig.vm->error().isEmpty());
    }

    void leavingWhileStarting() {
        Rig rig;
        rig.camera.start = FakeCamera::Start::Hold;
        rig.open();
        QCOMPARE(rig.camera.live(), 1);
        rig.vm.reset();
        QCOMPARE(rig.camera.live(), 0);
        // The answer comes after the view model is gone. It must not reach the destroyed object or
        // bring a camera back, and processEvents() delivers what was posted meanwhile.
        rig.camera.releaseStarts();
        QCoreApplication::processEvents();
        QCOMPARE(rig.camera.live(), 0);
    }

    void captureQueuesAPhoto() {
        Rig rig;
        rig.open();
        QVERIFY(waitUntil([&] { return rig.vm->cameraReady(); }));
        // Attached before the capture, so the signal cannot slip past while the test waits for
        // other things.
        QSignalSpy success(&rig.queue, &ScanQueueController::scanSucceeded);
        rig.vm->capture();
        QVERIFY(rig.vm->capturing());
        rig.vm->capture(); // a second tap meanwhile does nothing
        QVERIFY(waitUntil([&] { return !rig.vm->capturing(); }));
        // Two calls of capture() but one job: capturing() is set before the first call returns and
        // turns the second away.
        QCOMPARE(rig.queue.jobs().size(), 1);
        // The flash is still on when capturing ends and goes out later without another call.
        QVERIFY(rig.vm->flash());
        QVERIFY(waitUntil([&] { return !rig.vm->flash(); }));
        QCOMPARE(rig.scans().size(), 1);
        QVERIFY(rig.scans().first().startsWith("scan_"));
        // The photo and its folder are the user's alone.
        QVERIFY(ownerOnly(QDir(rig.cameras.scansFolder()).filePath(rig.scans().first())));
        QVERIFY(ownerOnly(rig.cameras.scansFolder()));
        // The picture must be moved out of the temporary folder, not copied, or a file would stay
        // behind here.
        QVERIFY(QDir(rig.dirs.temporaryPath()).entryList(QDir::Files).isEmpty());
        QCOMPARE(rig.haptics.events(), QStringList{"medium"});
        // Ready: the strip shows the product, the toast counts today's scans.
        QVERIFY(waitUntil([&] { return success.count() == 1; }, 10000));
        QCOMPARE(rig.vm->readyCount(), 1);
        QCOMPARE(rig.vm->reviewLabel(), QStringLiteral("Review 1 scan"));
        // Nine characters of "Whole milk UHT" are kept and two dots added.
        QCOMPARE(rig.vm->strip()->rows().first().title, QStringLiteral("Whole mil.."));
        QCOMPARE(rig.snackBars.text(), QStringLiteral("1 scan done today"));
        QVERIFY(rig.snackBars.floating());
    }

    void failedCapture() {
        Rig rig;
        // Only taking the picture fails; the start still succeeds, so the test gets as far as
        // capture().
        rig.camera.picture = FakeCamera::Start::Fail;
        rig.camera.failure = "disk full";
        rig.open();
        QVERIFY(waitUntil([&] { return rig.vm->cameraReady(); }));
        rig.vm->capture();
        QVERIFY(waitUntil([&] { return !rig.vm->capturing(); }));
        // "disk full" is not a text the rules know, so the general camera message follows the
        // prefix.
        QCOMPARE(rig.snackBars.text(),
                 QStringLiteral("Couldn't capture: Couldn't open the camera. Try again in a moment."));
        QVERIFY(rig.queue.jobs().isEmpty());
    }

    void leavingMidCapture() {
        Rig rig;
        rig.camera.picture = FakeCamera::Start::Hold;
        rig.open();
        QVERIFY(waitUntil([&] { return rig.vm->cameraReady(); }));
        rig.vm->capture();
        // Shows that the capture had reached the camera before the screen goes; without this the
        // empty queue at the end would prove nothing.
        QCOMPARE(rig.camera.heldPictures(), 1);
        rig.vm.reset();
        QCOMPARE(rig.camera.live(), 0);
        // The picture arrives with nobody left to take it, and must not become a job.
        rig.camera.releasePictures();
        QCoreApplication::processEvents();
        QVERIFY(rig.queue.jobs().isEmpty());
    }

    // Counted from the first scan, the codes come at 0, 1000 and 3000 ms. The second is dropped
    // although it is a different code, so the wait holds for any code. The third is accepted 3000
    // ms after the first; had the dropped one restarted the wait, only 2000 ms would have passed.
    void barcodeDebounce() {
        Rig rig;
        rig.open();
        rig.vm->switchMode(ScanScreenViewModel::Mode::Barcode);
        rig.vm->barcodeDetected("4006381333931");
        rig.f.clock.advanceMs(1000);
        rig.vm->barcodeDetected("036000291452");
        QCOMPARE(rig.queue.jobs().size(), 1);
        // The wall clock jumping back changes nothing: the debounce runs on monotonic time.
        rig.f.clock.set(rig.f.clock.now().addDays(-1));
        rig.f.clock.advanceMs(2000);
        rig.vm->barcodeDetected("4006381333931");
        QCOMPARE(rig.queue.jobs().size(), 2);
        // The same code as the first makes a second job: once the wait is over, repeats are not
        // filtered out.
        QCOMPARE(rig.queue.jobs().at(1).barcode, std::optional<QString>("4006381333931"));
    }

    void noCameraChoosesAPhoto() {
        Rig rig;
        rig.camera.devices = {};
        const QString chosen = rig.dirs.temporaryPath() + "/picked.jpg";
        QDir().mkpath(rig.dirs.temporaryPath());
        // A real image file, so that the chosen path leads to a picture that can be read.
        QImage(20, 20, QImage::Format_RGB32).save(chosen);
        rig.picker.next = chosen;
        rig.open();
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        QCOMPARE(rig.vm->error(), QStringLiteral("No camera found on this device."));
        rig.vm->choosePhoto();
        // Choosing a photo works while the camera error stands, so a device without a camera can
        // still scan.
        QVERIFY(waitUntil([&] { return rig.queue.jobs().size() == 1; }));
        QCOMPARE(rig.queue.jobs().first().kind, ScanJobKind::photo);
        // Cancelled: nothing.
        rig.picker.next.reset();
        rig.vm->choosePhoto();
        QCoreApplication::processEvents();
        QCOMPARE(rig.queue.jobs().size(), 1);
    }

    // A chosen photo that cannot be read, or (barcode mode) holds no code: the
    // user reads why in plain words, the log keeps the reader's own, and the
    // picker's copy is not left behind.
    void chosenPhotoThatGivesNothing_data() {
        QTest::addColumn<QString>("failure"); // the picker's, for a file that is no picture
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logged");
        // No failure text: the picker hands over the file, which is readable but blank.
        QTest::newRow("no barcode") << ""
                                    << "No barcode found in this photo."
                                    << "";
        QTest::newRow("no picture")
            << "Not a picture: Unsupported image format"
            << "Couldn't read this photo."
            << "[scan] the chosen photo cannot be read: Not a picture: Unsupported image format";
        // The file name and byte count belong in the log; the user sees only that the photo is too
        // large.
        QTest::newRow("too large") << "Too large for a photo: huge.jpg holds 70000000 bytes"
                                   << "This photo is too large."
                                   << "[scan] the chosen photo cannot be read: Too large for a photo: huge.jpg holds "
                                      "70000000 bytes";
    }
    void chosenPhotoThatGivesNothing() {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        // Declared before the Rig, so it is already capturing when the Rig is built and outlives
        // it.
        LogCapture log;
        Rig rig;
        const QString picked = rig.dirs.temporaryPath() + "/picked_1.jpg";
        QDir().mkpath(rig.dirs.temporaryPath());
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QVERIFY(photo.save(picked, "JPEG"));
        rig.picker.next = picked;
        rig.picker.failure = failure;
        // The cause travels beside the text, so this row has to set both.
        if (failure.startsWith("Too large"))
            rig.picker.failureCause = ImagePickError::Cause::TooLarge;
        rig.open();
        // In barcode mode the photo is searched for a code; in photo mode it would be queued as a
        // job.
        rig.vm->switchMode(ScanScreenViewModel::Mode::Barcode);
        QVERIFY(waitUntil([&] { return rig.ready(); }));
        rig.vm->choosePhoto();
        QVERIFY(waitUntil([&] { return rig.snackBars.showing(); }));
        QCOMPARE(rig.snackBars.text(), shown);
        QVERIFY(rig.queue.jobs().isEmpty());
        // Only checked where the picker delivered the file; in the other rows it reports a failure
        // instead.
        if (failure.isEmpty())
            QVERIFY(!QFile::exists(picked)); // the picker's copy goes
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    }

    void stripAndUndo() {
        Rig rig;
        // Replaces the Rig's default reply before the first scan, so both lookups fail.
        rig.f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(500, "{}"));
        rig.open();
        rig.vm->barcodeDetected("1");
        // Exactly the debounce time; a shorter step would drop the second code and leave one chip.
        rig.f.clock.advanceMs(3000);
        rig.vm->barcodeDetected("2");
        QCOMPARE(rig.vm->strip()->count(), 2);
        // While a scan is in flight the chip's second line names its kind. The strip lists the
        // newest first, whereas the queue appends it last.
        QCOMPARE(rig.vm->strip()->rows().first().subtitle, QStringLiteral("Barcode"));
        QVERIFY(waitUntil([&] { return rig.vm->strip()->rows().first().title == "Failed"; }));
        const QString newest = rig.queue.jobs().last().id;
        rig.vm->undoNewest();
        // Undo keeps the job in the queue as discarded; it leaves the strip but not the list of
        // jobs.
        QCOMPARE(rig.queue.jobs().last().status, ScanJobStatus::discarded);
        QCOMPARE(rig.vm->strip()->count(), 1);
        QVERIFY(rig.vm->strip()->rows().first().jobId != newest);
    }

    // A chip that turns to "Failed" changes out of the focus: a scan the strip
    // showed in flight that fails is told once, by its kind; one that had
    // failed before the screen came is only shown.
    void failedScanIsToldOnce_data() {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QString>("told");
        QTest::newRow("photo") << true << "Photo scan failed, try again";
        QTest::newRow("barcode") << false << "Barcode scan failed, try again";
    }
    void failedScanIsToldOnce() {
        QFETCH(bool, photo);
        QFETCH(QString, told);
        Rig rig;
        rig.f.backend.setReply("/v1/pantry/recognize", FakeReply::json(500, "{}"));
        rig.f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(500, "{}"));
        // The count matters as well as the status: with the first job already failed, the status
        // alone could be satisfied by the old one.
        const auto failed = [&](int count) {
            return waitUntil([&] {
                const QList<ScanJob> jobs = rig.queue.jobs();
                return jobs.size() == count && jobs.last().status == ScanJobStatus::failed;
            });
        };
        // Fails before open(), so the view model meets it as already failed.
        rig.queue.enqueueBarcode("0");
        QVERIFY(failed(1));
        rig.open();
        QSignalSpy tells(&rig.announcer, &Announcer::told);
        if (photo) {
            const QString picture = rig.dirs.temporaryPath() + "/shot.jpg";
            QDir().mkpath(rig.dirs.temporaryPath());
            QImage shot(64, 48, QImage::Format_RGB32);
            shot.fill(Qt::white);
            QVERIFY(shot.save(picture, "JPEG"));
            // Queued directly, not through the view model, so the announcement must come from
            // watching the queue.
            rig.queue.enqueuePhoto(picture);
        } else {
            rig.queue.enqueueBarcode("1");
        }
        QVERIFY(failed(2));
        QCOMPARE(rig.vm->strip()->rows().first().title, QStringLiteral("Failed"));
        QCOMPARE(tells.count(), 1);
        QCOMPARE(rig.announcer.text(), told);
        // Removing the newest chip changes the strip again, and the older failure must not be told
        // because of it.
        rig.vm->undoNewest();
        QCOMPARE(tells.count(), 1);
    }

    void rules() {
        // Twelve characters are cut to nine and two dots, while the nine of the next line stay
        // whole.
        QCOMPARE(ScanRules::truncate("Whole milk U"), QStringLiteral("Whole mil.."));
        QCOMPARE(ScanRules::truncate("Bananas12"), QStringLiteral("Bananas12"));
        QCOMPARE(ScanRules::toastText(0), QStringLiteral("0 scans done today"));
        QCOMPARE(ScanRules::toastText(1), QStringLiteral("1 scan done today"));
        QCOMPARE(ScanRules::reviewLabel(3), QStringLiteral("Review 3 scans"));
        ScanJob job;
        job.status = ScanJobStatus::ready;
        QCOMPARE(ScanRules::chip(job).title, QStringLiteral("Ready"));
        job.status = ScanJobStatus::processing;
        QCOMPARE(ScanRules::chip(job), (ScanRules::Chip{"Scanning…", "Photo"}));
        job.status = ScanJobStatus::failed;
        QCOMPARE(ScanRules::chip(job), (ScanRules::Chip{"Failed", "Try again"}));
        // A name wins over both flags; only an empty one is replaced by a description of the scan.
        QCOMPARE(ScanRules::sheetName("Oat milk", false, false), QStringLiteral("Oat milk"));
        QCOMPARE(ScanRules::sheetName("", false, true), QStringLiteral("Failed photo scan"));
        QCOMPARE(ScanRules::sheetName("", true, false), QStringLiteral("Barcode scan"));
        // With no earlier scan there is nothing to wait for, even at time 0.
        QVERIFY(ScanRules::acceptsBarcode(std::nullopt, 0));
        // 3099 - 100 = 2999 ms is still too soon; the next line's 3000 ms is just enough.
        QVERIFY(!ScanRules::acceptsBarcode(100, 3099));
        QVERIFY(ScanRules::acceptsBarcode(100, 3100));
    }

    void scannerEvents_data() {
        QTest::addColumn<QVariant>("event");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("detected");
        QTest::newRow("code") << QVariant(QStringLiteral("4006381333931")) << true << 1;
        QTest::newRow("empty text") << QVariant(QString()) << true << 0;
        // A QVariant number could be converted to text, but an event counts only if it holds a
        // string.
        QTest::newRow("number") << QVariant(4006381333931LL) << true << 0;
        QTest::newRow("not shown") << QVariant(QStringLiteral("4006381333931")) << false << 0;
    }
    void scannerEvents() {
        QFETCH(QVariant, event);
        QFETCH(bool, shown);
        BarcodeScanner scanner;
        scanner.setProperty("shown", shown);
        QSignalSpy detected(&scanner, &BarcodeScanner::detected);
        scanner.handleEvent(event);
        scanner.handleEvent(event); // repeats are not the scanner's to drop
        // Two events were sent, so the count is halved: a row that expects 1 needs both to come
        // through.
        QTEST(int(detected.count()) / 2, "detected");
    }

    void scannerErrorsAreLogged() {
        LogCapture log;
        BarcodeScanner scanner;
        scanner.handleError("lens cap on");
        QVERIFY(log.contains("Barcode event error: lens cap on"));
    }
};

QTEST_MAIN(TestScanScreenViewModel)
#include "tst_scanscreenviewmodel.moc"
