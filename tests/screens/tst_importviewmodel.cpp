// The recipe import's view models on the fake backend: the input pages'
// routing (review, extraction, which page opens, which words when not), the
// review page's extraction, and the add to the library with its decisions:
// a free id, no backend picture addresses, the photo's name, one step that
// leaves nothing behind when it fails.

#include "screens/import/importcaptureviewmodel.h"
#include "screens/import/importpickviewmodel.h"
#include "screens/import/importpreviewviewmodel.h"
#include "screens/import/importreviewviewmodel.h"
#include "screens/import/importviewmodel.h"

#include "data/catalog.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"

#include "../state/dbfixture.h"
#include "awaittask.h"
#include "fakecamera.h"
#include "recordinghaptics.h"
#include "servicefixture.h"
#include "smallfilesystem.h"
#include "testsupport.h"
#include "viewmodelinputs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

using strictjson::Json;

namespace {

// One import environment for a test: real catalogs, saved marks and importer over a fake backend,
// picker and camera. The order of the members matters, since each is built from ones above it and
// they are destroyed in reverse. Pages must be declared after the fixture, so that they go before
// the objects they point to.
struct ImportFixture {
    // The timeouts are a parameter so that timeoutSaysUnreachable() can shorten them; the other
    // tests run with the defaults.
    explicit ImportFixture(BackendTimeouts timeouts = {}) : services(QByteArray(), timeouts) {}

    ServiceFixture services;
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    SavedController saved{*db.database};
    RecipeImportService service{*services.connection};
    FakeImagePicker picker;
    // Takes the service, the recipes and the saved marks declared above, so it cannot move up.
    RecipeImporter importer{service, recipes, saved, db.directories};
    SnackBarQueue snackBars{services.clock};
    // Gets the same temporary folder that temporaryFiles() lists, which lets the capture test see
    // what the camera leaves behind.
    FakeCamera camera{db.directories.temporaryPath()};
    CameraAccess cameras{camera, picker, db.directories};

    FakeBackend& backend() { return services.backend; }

    // A small real photo in the app's temporary folder, as the picker leaves it.
    QString pickedPhoto(const QString& name = QStringLiteral("picked_1.jpg")) {
        // The folder may not exist yet; mkpath also succeeds when it does.
        QDir().mkpath(db.directories.temporaryPath());
        const QString path = QDir(db.directories.temporaryPath()).filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The format is named explicitly, so the bytes are JPEG whatever the file is called. The
        // test of the photo's copy relies on it when it picks "picked.PNG". A failure ends the run
        // through qFatal, as the QVERIFY macros cannot be used in a function that returns a value.
        if (!image.save(path, "JPEG"))
            qFatal("cannot write the test photo");
        return path;
    }

    // The inputs must be set before start(), which opens the camera with them. The page is handed
    // out as a pointer so that a test can leave it at a chosen moment with reset().
    std::unique_ptr<ImportCaptureViewModel> capturePage() {
        auto vm = std::make_unique<ImportCaptureViewModel>();
        setInput(vm.get(), "cameras", &cameras);
        setInput(vm.get(), "importer", &importer);
        setInput(vm.get(), "snackBars", &snackBars);
        vm->start();
        return vm;
    }

    // The files in the temporary folder.
    QStringList temporaryFiles() const { return QDir(db.directories.temporaryPath()).entryList(QDir::Files); }

    // An empty path makes this the text page, any other path the image page for that photo.
    std::unique_ptr<ImportViewModel> inputPage(const QString& imagePath = {}) {
        auto vm = std::make_unique<ImportViewModel>();
        setInput(vm.get(), "importer", &importer);
        setInput(vm.get(), "snackBars", &snackBars);
        vm->setProperty("imagePath", imagePath);
        vm->start();
        return vm;
    }

    // Empties the queue while reading it, so a second call returns only newer texts. A test that
    // asks about the current bar, such as whether it floats, must do so before calling this.
    QStringList shown() {
        QStringList texts;
        while (snackBars.showing()) {
            texts.append(snackBars.text());
            snackBars.removeCurrent();
        }
        return texts;
    }
};

// The next start over the same store: the recipe catalog read anew, then an
// importer, whose sweep of pictures without a recipe runs as it is made.
struct NextStart {
    // Order counts: the asset is in place before the catalog reads it, and the catalog has
    // finished loading the stored recipes before the importer is made. An importer made earlier
    // would compare the pictures with an incomplete list. The database, the saved marks and the
    // folders are the fixture's, which must therefore outlive this object.
    explicit NextStart(ImportFixture& f) {
        assets.put(QString::fromLatin1(Catalog::assetPath), "[]");
        catalog = std::make_unique<Catalog>(*f.db.database, assets);
        awaitTask(catalog->initRecipes());
        recipes = std::make_unique<RecipeCatalog>(*catalog);
        importer = std::make_unique<RecipeImporter>(f.service, *recipes, f.saved, f.db.directories);
    }

    FakeAssetBundle assets;
    // Held by pointers because the constructor has to wait for the catalog's loading between
    // making one and the next.
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<RecipeCatalog> recipes;
    std::unique_ptr<RecipeImporter> importer;
};

// Runs "Build Recipe" and waits until the page is idle again.
bool buildAndSettle(ImportViewModel& vm, const QString& text) {
    // build() sets loading before it returns, so the wait below cannot end before the work has
    // begun. The result is false if the page is still busy when the wait gives up.
    vm.build(text);
    return waitUntil([&] { return !vm.loading(); });
}

// One question without a default and one with, and extraction allowed: the reply that leads to the
// review page.
const QByteArray questionsReview =
    R"({"fields":[],"questions":[{"id":"q_portions","question":"How many portions?"},)"
    R"({"id":"q_time","question":"Cooking time?","default":"30 min"}],"confidence":"medium","canExtract":true})";
// Has a question and still refuses extraction, to show that the refusal wins over the questions.
const QByteArray refusedReview =
    R"({"fields":[],"questions":[{"id":"q_portions","question":"How many?"}],"confidence":"low","canExtract":false})";
// Carries picture addresses on the recipe and on its step, which the add must remove, and a step
// that names its ingredient by id, which the preview must resolve. The recipe and the warnings sit
// side by side in the reply.
const QByteArray fullRecipe =
    R"({"recipe":{"id":"greek-bowls","name":"Greek Bowls","tagline":"Bright","imageUrl":"https://example.com/x.jpg",)"
    R"("calories":512.7,"proteinG":38.2,"ingredients":[{"id":"ing_2","name":"Feta","qtyDisplay":"100 g"}],)"
    R"("steps":[{"instruction":"Crumble (ing_2) over","imageUrl":"/etc/hosts"}]},"warnings":["a","b"]})";

} // namespace

// Each test makes its own ImportFixture, so no database, queue or recorded request carries over
// from one to the next.
class TestImportViewModel : public QObject {
    Q_OBJECT

private slots:
    // A build asks for a review first and goes on to extract only when that allows it and has no
    // questions. The "extractions" column counts those second calls, which shows where the path
    // stopped.
    void routing_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("reviewStatus");
        QTest::addColumn<QByteArray>("reviewReply");
        QTest::addColumn<int>("extractStatus");
        QTest::addColumn<QByteArray>("extractReply");
        QTest::addColumn<QString>("opened"); // "review", "preview" or ""
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("extractions");

        const QByteArray empty = FakeBackend::reviewBody;
        const QByteArray recipe = FakeBackend::extractBody;
        // Breaks off in the middle, so parsing fails although the status is 200.
        const QByteArray badJson = "{\"questions\": [";
        // Gives each case once for the text page and once for the image page, 18 rows in all. Only
        // the words for an unreachable server differ between the two.
        for (const bool image : {false, true}) {
            const char* page = image ? "image" : "text";
            const QString unreachable = image ? QStringLiteral("Could not reach server.")
                                              : QStringLiteral("Could not reach server. Check your connection.");
            const QString limit = QStringLiteral("Daily scan limit reached. Try again tomorrow.");
            QTest::addRow("%s: no questions: extract, then preview", page)
                << image << 200 << empty << 200 << recipe << "preview"
                << "" << 1;
            QTest::addRow("%s: questions: the review page", page)
                << image << 200 << questionsReview << 200 << recipe << "review"
                << "" << 0;
            // The refusal is checked before the questions: no page opens and no extraction is
            // made.
            QTest::addRow("%s: cannot extract, even with questions", page)
                << image << 200 << refusedReview << 200 << recipe << ""
                << "Add a recipe name and at least one ingredient." << 0;
            QTest::addRow("%s: review 429", page)
                << image << 429 << QByteArray("{}") << 200 << recipe << "" << limit << 0;
            QTest::addRow("%s: review 500", page)
                << image << 500 << QByteArray("{}") << 200 << recipe << "" << unreachable << 0;
            // A reply that cannot be read is told to the user in the same words as a server error.
            QTest::addRow("%s: review bad JSON", page)
                << image << 200 << badJson << 200 << recipe << "" << unreachable << 0;
            QTest::addRow("%s: extraction 429 after an empty review", page)
                << image << 200 << empty << 429 << QByteArray("{}") << "" << limit << 1;
            QTest::addRow("%s: extraction 500", page)
                << image << 200 << empty << 500 << QByteArray("{}") << "" << unreachable << 1;
            // This is valid JSON of the wrong shape, a list where the recipe object belongs. It
            // must end as a failure and not open an empty preview.
            QTest::addRow("%s: extraction bad JSON", page)
                << image << 200 << empty << 200 << QByteArray(R"({"recipe":[]})") << "" << unreachable << 1;
        }
    }

    // The replies are set before the build and the spies attached before it too, so no request
    // meets a default answer by mistake and no signal is missed.
    void routing() {
        QFETCH(bool, image);
        QFETCH(int, reviewStatus);
        QFETCH(QByteArray, reviewReply);
        QFETCH(int, extractStatus);
        QFETCH(QByteArray, extractReply);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        QFETCH(int, extractions);
        ImportFixture f;
        f.backend().setReply("/v1/recipe/review", FakeReply::json(reviewStatus, reviewReply));
        f.backend().setReply("/v1/recipe/extract", FakeReply::json(extractStatus, extractReply));
        auto vm = f.inputPage(image ? f.pickedPhoto() : QString());
        QSignalSpy review(vm.get(), &ImportViewModel::openReview);
        QSignalSpy preview(vm.get(), &ImportViewModel::openPreview);
        // The blanks around both texts are there to be cut; the body checked below holds the
        // trimmed form.
        QVERIFY(buildAndSettle(*vm, image ? QStringLiteral("  my note ") : QStringLiteral("  Lentil soup, lentils  ")));

        // At most one page may open, so both counts are checked in each row, also where nothing is
        // expected.
        QCOMPARE(review.count(), opened == u"review" ? 1 : 0);
        QCOMPARE(preview.count(), opened == u"preview" ? 1 : 0);
        QCOMPARE(f.shown(), message.isEmpty() ? QStringList{} : QStringList{message});
        QVERIFY(!vm->loading());

        const QList<RecordedRequest> reviews = f.backend().requests("/v1/recipe/review");
        QCOMPARE(reviews.size(), 1);
        const Json body = reviews.first().json();
        QCOMPARE(body.at("mode").get<std::string>(), std::string(image ? "image" : "text"));
        QCOMPARE(body.at("text").get<std::string>(), std::string(image ? "my note" : "Lentil soup, lentils"));
        // The test sets up no profile, so the context is the single line of an empty one, with a
        // household of 1.
        QCOMPARE(body.at("userContext").get<std::string>(), std::string("Household size: 1"));
        if (image)
            QCOMPARE(body.at("image").at("mediaType").get<std::string>(), std::string("image/jpeg"));
        const QList<RecordedRequest> extracts = f.backend().requests("/v1/recipe/extract");
        QCOMPARE(extracts.size(), extractions);
        if (extractions) {
            // Without a review page there are no answers, and then the key itself must be missing.
            // The photo has to be the same in both calls; the empty object stands in on the text
            // page, where neither body has an image.
            const Json extract = extracts.first().json();
            QVERIFY(!extract.contains("answers"));
            QCOMPARE(extract.value("image", Json::object()), body.value("image", Json::object()));
        }
        if (!opened.isEmpty()) {
            // The signal hands the next page a pointer to the flow, which carries the input and
            // the user context on, so the later call is made with the same values as the review.
            auto* flow = qvariant_cast<ImportFlow*>((opened == u"review" ? review : preview).first().first());
            QVERIFY(flow);
            QCOMPARE(flow->userContext, QStringLiteral("Household size: 1"));
            QCOMPARE(flow->input.imagePath.has_value(), image);
        }
    }

    // The reply is held back for 2000 ms and the shortened timeouts run out first. No status
    // exists then, so the page falls back to the words for an unreachable server.
    void timeoutSaysUnreachable() {
        ImportFixture f(shortTimeouts(0.002));
        FakeReply slow = FakeReply::json(200, FakeBackend::reviewBody);
        slow.delayMs = 2000;
        f.backend().setReply("/v1/recipe/review", slow);
        auto vm = f.inputPage();
        QVERIFY(buildAndSettle(*vm, QStringLiteral("Lentil soup")));
        QCOMPARE(f.shown(), QStringList{"Could not reach server. Check your connection."});
    }

    void tooShortTextMakesNoCall_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("4 characters") << "soup";
        QTest::newRow("blanks") << "   \n  ";
    }

    // The length rule is applied before anything else happens.
    void tooShortTextMakesNoCall() {
        QFETCH(QString, text);
        ImportFixture f;
        auto vm = f.inputPage();
        QSignalSpy loading(vm.get(), &ImportViewModel::loadingChanged);
        vm->build(text);
        QCOMPARE(f.shown(), QStringList{"Describe the recipe — at least a name and a few ingredients."});
        // Loading was never switched on, not even for a moment, so the button does not flicker for
        // a refused text.
        QCOMPARE(loading.count(), 0);
        QVERIFY(f.backend().requests("/v1/recipe/review").isEmpty());
    }

    // On the image page the photo is enough, so the length rule does not apply to the note.
    void imageWithBlankNoteSendsNoText() {
        ImportFixture f;
        auto vm = f.inputPage(f.pickedPhoto());
        QSignalSpy preview(vm.get(), &ImportViewModel::openPreview);
        QVERIFY(buildAndSettle(*vm, QStringLiteral("   ")));
        QCOMPARE(preview.count(), 1);
        // A blank note leaves the key out instead of sending an empty text, and the flow likewise
        // holds no text rather than an empty one.
        QVERIFY(!f.backend().requests("/v1/recipe/review").first().json().contains("text"));
        auto* flow = qvariant_cast<ImportFlow*>(preview.first().first());
        QVERIFY(!flow->input.text.has_value());
    }

    // "Choose from library": a picture opens its image page, a file that is no
    // picture says so in a floating bar, nothing chosen does nothing.
    void libraryPick_data() {
        QTest::addColumn<QString>("picked"); // empty: nothing chosen
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        // The path is only passed on to the image page; no such file is made by the test, so
        // picking must not depend on reading it.
        QTest::newRow("picture") << "/tmp/picked_1.jpg" << QString() << false << "/tmp/picked_1.jpg" << QString();
        QTest::newRow("nothing chosen") << QString() << QString() << false << QString() << QString();
        // The picker's own failure text is not shown; the page puts its own words in its place.
        QTest::newRow("no picture") << QString() << "not an image" << false << QString() << "Could not read the photo.";
        // The words follow from the cause given with the failure, not from its text, which names
        // the file and its size.
        QTest::newRow("too large") << QString() << "Too large for a photo: huge.jpg holds 70000000 bytes" << true
                                   << QString() << "The photo is too large.";
    }
    void libraryPick() {
        QFETCH(QString, picked);
        QFETCH(QString, failure);
        QFETCH(bool, tooLarge);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        ImportFixture f;
        // Left unset, the picker reports that nothing was chosen, which must raise neither a page
        // nor a message.
        if (!picked.isEmpty())
            f.picker.next = picked;
        f.picker.failure = failure;
        if (tooLarge)
            f.picker.failureCause = ImagePickError::Cause::TooLarge;
        ImportPickViewModel vm;
        setInput(&vm, "cameras", &f.cameras);
        setInput(&vm, "snackBars", &f.snackBars);
        vm.start();
        QSignalSpy open(&vm, &ImportPickViewModel::openImportPage);
        vm.pick();
        // The outcome is checked straight after pick(), without waiting, as the fake picker
        // answers at once.
        QCOMPARE(f.picker.requests, 1);
        QCOMPARE(open.count(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(open.first().first().toString(), opened);
        // Asked before shown(), which removes the bar from the queue.
        QCOMPARE(f.snackBars.floating(), !message.isEmpty());
        QCOMPARE(f.shown(), message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // The path points to a file that was never made. The photo is read before the first call, so
    // the failure has words of its own and costs no request.
    void unreadablePhotoMakesNoCall() {
        ImportFixture f;
        auto vm = f.inputPage(QDir(f.db.directories.temporaryPath()).filePath(QStringLiteral("gone.jpg")));
        QVERIFY(buildAndSettle(*vm, QString()));
        QCOMPARE(f.shown(), QStringList{"Could not read the photo."});
        QVERIFY(f.backend().requests("/v1/recipe/review").isEmpty());
    }

    // The second build() is dropped while the first one runs. Otherwise the same text would be
    // counted twice against the daily limit and could open two previews.
    void secondTapWhileLoadingIsIgnored() {
        ImportFixture f;
        auto vm = f.inputPage();
        QSignalSpy preview(vm.get(), &ImportViewModel::openPreview);
        vm->build(QStringLiteral("Lentil soup"));
        QVERIFY(vm->loading());
        vm->build(QStringLiteral("Lentil soup"));
        QVERIFY(waitUntil([&] { return !vm->loading(); }));
        QCOMPARE(f.backend().requests("/v1/recipe/review").size(), 1);
        QCOMPARE(preview.count(), 1);
    }

    // A page that goes away must take its running work with it: the answer that still comes in may
    // neither show words nor start the extraction.
    void pageClosedDuringTheCall() {
        ImportFixture f;
        FakeReply slow = FakeReply::json(200, FakeBackend::reviewBody);
        slow.delayMs = 100;
        // Replies are queued in order, so the first call is answered after 100 ms and the later
        // one after 400 ms. That gap is what lets the second call serve as a clock for the first.
        f.backend().queueReply("/v1/recipe/review", slow);
        FakeReply later = FakeReply::json(200, FakeBackend::reviewBody);
        later.delayMs = 400;
        f.backend().queueReply("/v1/recipe/review", later);
        auto vm = f.inputPage();
        vm->build(QStringLiteral("Lentil soup"));
        QSignalSpy received(&f.backend(), &FakeBackend::requestReceived);
        // Makes sure the call is really under way before the page goes; a page closed earlier
        // would prove nothing about late answers.
        QVERIFY(received.wait());
        vm.reset();
        // A later call answered after the first: by then the first has ended, with no effect.
        awaitTask(f.service.review(QStringLiteral("other"), QString()));
        QCOMPARE(f.shown(), QStringList{});
        // The delayed review has no questions, so a page that was still there would have gone on
        // to extract.
        QVERIFY(f.backend().requests("/v1/recipe/extract").isEmpty());
    }

    // The page owns a photo only if it lies in the app's temporary folder. A file anywhere else
    // belongs to the user and must survive.
    void pickedPhotoGoesWithThePage_data() {
        QTest::addColumn<bool>("temporary");
        QTest::newRow("in the temporary folder: removed") << true;
        QTest::newRow("elsewhere: kept") << false;
    }

    void pickedPhotoGoesWithThePage() {
        QFETCH(bool, temporary);
        ImportFixture f;
        QString path = f.pickedPhoto();
        if (!temporary) {
            const QString elsewhere = QDir(f.db.directories.documentsPath()).filePath(QStringLiteral("mine.jpg"));
            // Moves the photo out of the temporary folder, so that only its place differs between
            // the two rows.
            QVERIFY(QFile::rename(path, elsewhere));
            path = elsewhere;
        }
        // The page is destroyed at once, without a build, so the removal hangs on closing the page
        // and not on a finished import.
        f.inputPage(path).reset();
        QCOMPARE(QFile::exists(path), !temporary);
    }

    void reviewExtractsWithTheAnswers_data() {
        QTest::addColumn<QString>("typedTime");
        QTest::addColumn<QString>("answers");
        QTest::newRow("pill and trimmed text") << "  45 min "
                                               << R"({"q_portions":"6","q_time":"45 min"})";
        QTest::newRow("cleared text left out") << "  "
                                               << R"({"q_portions":"6"})";
    }

    // Goes from the input page through its flow to the review page, so the values checked at the
    // end have passed through both view models.
    void reviewExtractsWithTheAnswers() {
        QFETCH(QString, typedTime);
        QFETCH(QString, answers);
        ImportFixture f;
        f.backend().setReply("/v1/recipe/review", FakeReply::json(200, questionsReview));
        auto input = f.inputPage(f.pickedPhoto());
        QSignalSpy review(input.get(), &ImportViewModel::openReview);
        QVERIFY(buildAndSettle(*input, QStringLiteral("note")));
        QCOMPARE(review.count(), 1);
        auto* flow = qvariant_cast<ImportFlow*>(review.first().first());

        ImportReviewViewModel vm;
        setInput(&vm, "importer", &f.importer);
        setInput(&vm, "snackBars", &f.snackBars);
        setInput(&vm, "flow", flow);
        vm.start();
        QCOMPARE(vm.questions()->rowCount(), 2);
        // No default came with this question, so it starts on 2; the time question starts on the
        // default from the reply.
        QCOMPARE(vm.questions()->rows().at(0).selected, QStringLiteral("2"));
        // The page shows the question in capitals, while the question in the reply keeps its own
        // spelling.
        QCOMPARE(vm.questions()->rows().at(0).label, QStringLiteral("HOW MANY PORTIONS?"));
        QCOMPARE(vm.questions()->rows().at(1).initialText, QStringLiteral("30 min"));
        // With two questions the button begins at 0.15 + 2 * 0.13 = 0.41 of the entrance.
        QCOMPARE(vm.buttonRevealBegin(), ImportRules::buttonStart(2));
        vm.select(QStringLiteral("q_portions"), QStringLiteral("6"));
        QCOMPARE(vm.questions()->rows().at(0).selected, QStringLiteral("6"));
        // Stores the text as typed, blanks included; they are cut when the answers are gathered
        // for the call.
        vm.setTyped(QStringLiteral("q_time"), typedTime);
        QSignalSpy preview(&vm, &ImportReviewViewModel::openPreview);
        vm.extract();
        vm.extract(); // a second tap while loading
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        QCOMPARE(preview.count(), 1);
        const QList<RecordedRequest> extracts = f.backend().requests("/v1/recipe/extract");
        QCOMPARE(extracts.size(), 1);
        const Json body = extracts.first().json();
        // Compared as dumped text, so an extra key or an answer of another type would fail too. In
        // the second row only the portions remain.
        QCOMPARE(strictjson::dump(body.at("answers")), answers.toStdString());
        QCOMPARE(body.at("text").get<std::string>(), std::string("note"));
        // The extraction sends the very image of the review again, as the backend gets both in
        // separate calls.
        QCOMPARE(body.at("image"), f.backend().requests("/v1/recipe/review").first().json().at("image"));
    }

    void reviewFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("429") << 429 << "Daily import limit reached. Try again tomorrow.";
        QTest::newRow("500") << 500 << "Import failed. Try again.";
    }

    // Builds the flow by hand, without an input page, so that only the extraction can fail.
    void reviewFailures() {
        QFETCH(int, status);
        QFETCH(QString, message);
        ImportFixture f;
        f.backend().setReply("/v1/recipe/extract", FakeReply::json(status, "{}"));
        ImportFlow flow(ImportInput{QStringLiteral("Soup with lentils"), {}, {}, {}}, QStringLiteral("ctx"));
        flow.review.canExtract = true;
        // The question has no default and is left unanswered, which is why the request below must
        // have no answers key.
        flow.review.questions = {ReviewQuestion{QStringLiteral("q_x"), QStringLiteral("X?"), std::nullopt}};
        ImportReviewViewModel vm;
        setInput(&vm, "importer", &f.importer);
        setInput(&vm, "snackBars", &f.snackBars);
        setInput(&vm, "flow", &flow);
        vm.start();
        QSignalSpy preview(&vm, &ImportReviewViewModel::openPreview);
        vm.extract();
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        // A failed extraction opens nothing, and the page stays with its answers for another try.
        QCOMPARE(preview.count(), 0);
        QCOMPARE(f.shown(), QStringList{message});
        // No answers at all: the key is absent.
        QVERIFY(!f.backend().requests("/v1/recipe/extract").first().json().contains("answers"));
    }

    // Only the flow is set: showing a recipe needs neither the importer nor the message queue,
    // which come into play with the add.
    void previewShowsTheRecipe() {
        ImportFixture f;
        ImportFlow flow(ImportInput{}, QString());
        flow.recipe = ImportedRecipe::fromJson(strictjson::parse(fullRecipe));
        ImportPreviewViewModel vm;
        setInput(&vm, "flow", &flow);
        vm.start();
        QCOMPARE(vm.name(), QStringLiteral("Greek Bowls"));
        QCOMPARE(vm.tagline(), QStringLiteral("Bright"));
        // The recipe has both calories and protein, so all four cells are there; 512.7 and 38.2
        // lose their fractions.
        QCOMPARE(vm.cells().size(), 4);
        QCOMPARE(vm.cells().at(0).value, QStringLiteral("512"));
        QCOMPARE(vm.cells().at(1).value, QStringLiteral("38g"));
        QCOMPARE(vm.ingredients().at(0).quantity, QStringLiteral("100 g"));
        // "(ing_2)" is resolved against the recipe's own ingredient list, where that id is named
        // Feta.
        QCOMPARE(vm.steps().at(0).instruction, QStringLiteral("Crumble Feta over"));
        // Steps are counted from 1 and padded to two digits; the first one enters from the left.
        QCOMPARE(vm.steps().at(0).number, QStringLiteral("01"));
        QVERIFY(vm.steps().at(0).fromLeft);
        QCOMPARE(vm.warnings(), QStringLiteral("a · b"));
    }

    // The add to the library, straight on the importer.
    void freeIds_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("times");
        QTest::addColumn<QStringList>("ids");
        // Taken from the catalog's own list, so the row stays right when the built-in recipes
        // change. Such an id is occupied without an import.
        const QString builtIn = Catalog::originalRecipes().first().id;
        QTest::newRow("a built-in id") << builtIn << 1 << QStringList{builtIn + "-2"};
        // The first import keeps its id and the numbering starts at 2, so the second one becomes
        // "soup-2" and a third "soup-3".
        QTest::newRow("the same import twice") << "soup" << 2 << QStringList{"soup", "soup-2"};
        QTest::newRow("three times") << "soup" << 3 << QStringList{"soup", "soup-2", "soup-3"};
    }

    // Adds the same recipe several times in a row and checks the outcome in all the places an add
    // touches: the catalog, the database, the saved marks and the signal to the views.
    void freeIds() {
        QFETCH(QString, id);
        QFETCH(int, times);
        QFETCH(QStringList, ids);
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        const int before = int(f.catalog.recipes().size());
        // Each one added is told to the views that list the catalog.
        QSignalSpy listed(&f.recipes, &RecipeCatalog::recipesChanged);
        QStringList added;
        for (int i = 0; i < times; ++i) {
            Json recipe = Json::object();
            recipe["id"] = id.toStdString();
            // Each copy gets its own name, which is how an overwritten recipe would be noticed
            // further down.
            recipe["name"] = "Soup " + std::to_string(i);
            // Waits for each add before the next one, so the id just given is already taken when
            // the next is looked for.
            added.append(awaitTask(f.importer.addToLibrary(recipe, std::nullopt)).id);
        }
        QCOMPARE(added, ids);
        QCOMPARE(int(f.catalog.recipes().size()), before + times);
        QCOMPARE(int(listed.count()), times);
        // Nothing overwritten: each id has its own recipe, in memory and on disk.
        for (int i = 0; i < times; ++i)
            QCOMPARE(f.catalog.findRecipe(ids.at(i))->name, QStringLiteral("Soup %1").arg(i));
        QCOMPARE(awaitTask(f.db.database->allImportedRecipes()).size(), times);
        for (const QString& each : ids)
            QVERIFY(f.saved.isSaved(each));
    }

    // The copy is named after the recipe's id, with the extension of the picked file. An id that
    // is no plain file name costs only the photo: the recipe is still added.
    void photoCopyAndPictureAddresses_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("photoName");
        QTest::addColumn<QString>("copyName"); // empty: no photo
        QTest::newRow("photo copied under the id") << "bowls"
                                                   << "picked_1.jpg"
                                                   << "bowls.jpg";
        // The picked file holds JPEG bytes under a PNG name, so this row shows that the name alone
        // gives the copy its extension.
        QTest::newRow("extension from the name, lower case") << "bowls"
                                                             << "picked.PNG"
                                                             << "bowls.png";
        QTest::newRow("id with a separator: no photo") << "a/b"
                                                       << "picked_1.jpg"
                                                       << "";
        QTest::newRow("id ..: no photo") << ".."
                                         << "picked_1.jpg"
                                         << "";
        QTest::newRow("text import: no photo") << "bowls"
                                               << ""
                                               << "";
    }

    // Adds the full recipe, with its foreign picture addresses, and then looks at three places:
    // the recipe handed back, the JSON stored in the database and the file on disk.
    void photoCopyAndPictureAddresses() {
        QFETCH(QString, id);
        QFETCH(QString, photoName);
        QFETCH(QString, copyName);
        ImportFixture f;
        std::optional<QString> photo;
        if (!photoName.isEmpty())
            photo = f.pickedPhoto(photoName);
        // A leftover of an earlier run under the same name is replaced.
        const QString folder = f.importer.imagesFolder();
        QDir().mkpath(folder);
        // Puts a file in the way. A copy that refuses to overwrite would fail here, or leave the
        // old content in place.
        if (!copyName.isEmpty()) {
            QFile stale(QDir(folder).filePath(copyName));
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("stale");
        }
        Json recipe = strictjson::parse(fullRecipe).at("recipe");
        recipe["id"] = id.toStdString();
        const Recipe added = awaitTask(f.importer.addToLibrary(recipe, photo));
        // The id itself is kept as it came, even "a/b" or ".."; only its use as a file name is
        // refused.
        QCOMPARE(added.id, id);
        const QString stored = awaitTask(f.db.database->allImportedRecipes()).first().jsonBlob;
        // The stored JSON is searched as text, so an address left at any depth is found, on the
        // recipe as well as on a step.
        QVERIFY2(!stored.contains(QStringLiteral("example.com")), qPrintable(stored));
        QVERIFY2(!stored.contains(QStringLiteral("/etc/hosts")), qPrintable(stored));
        if (copyName.isEmpty()) {
            QVERIFY(!added.imageUrl.has_value());
            // Without a photo the key is missing altogether, not present with an empty value.
            QVERIFY(!stored.contains(QStringLiteral("imageUrl")));
        } else {
            const QString copy = QDir(folder).filePath(copyName);
            QCOMPARE(added.imageUrl, std::optional<QString>(copy));
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // These are the first two bytes of a JPEG, so the old "stale" text has been replaced
            // by the photo's content.
            QVERIFY(file.readAll().startsWith("\xFF\xD8"));
        }
        // Guards the next check, which would otherwise read the first entry of an empty list.
        QVERIFY(!added.steps.isEmpty());
        QVERIFY(!added.steps.first().imageUrl.has_value());
    }

    // The first four rows are refused for their content, as both the id and the name must be
    // present and be texts. The last one has a good recipe and fails only when it is written.
    void failuresLeaveNothing_data() {
        QTest::addColumn<QByteArray>("recipeJson");
        QTest::addColumn<bool>("refuseWrite");
        QTest::newRow("no id") << QByteArray(R"({"name":"x"})") << false;
        QTest::newRow("id not a text") << QByteArray(R"({"id":7,"name":"x"})") << false;
        QTest::newRow("no name") << QByteArray(R"({"id":"x"})") << false;
        QTest::newRow("name not a text") << QByteArray(R"({"id":"x","name":["x"]})") << false;
        QTest::newRow("a failing write") << QByteArray(R"({"id":"x","name":"x"})") << true;
    }

    // The add must be all or nothing. Whatever the reason for the failure, the catalog, the saved
    // marks and the pictures' folder have to look as they did before.
    void failuresLeaveNothing() {
        QFETCH(QByteArray, recipeJson);
        QFETCH(bool, refuseWrite);
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        awaitTask(f.db.database->allImportedRecipes()); // the file exists
        // Comes after the database has been opened by the query above, so the refusal meets the
        // write of the recipe and not the creation of the tables.
        if (refuseWrite)
            f.db.refuseWrites(QStringLiteral("recipes"));
        const int before = int(f.catalog.recipes().size());
        // A photo is given on purpose: its copy, if one was made before the failure, has to be
        // gone again at the end.
        ImportFlow flow(ImportInput{{}, {}, {}, f.pickedPhoto()}, QString());
        flow.recipe.recipe = strictjson::parse(recipeJson);
        RecordingHaptics haptics;
        HapticFeedback feedback(haptics);
        ImportPreviewViewModel vm;
        setInput(&vm, "importer", &f.importer);
        setInput(&vm, "snackBars", &f.snackBars);
        setInput(&vm, "haptics", &feedback);
        setInput(&vm, "flow", &flow);
        vm.start();
        QSignalSpy finished(&vm, &ImportPreviewViewModel::finished);
        QSignalSpy saving(&vm, &ImportPreviewViewModel::savingChanged);
        vm.addToLibrary();
        // Saving changes twice, on and off. Waiting for both changes proves that the add was
        // really started and then ended, which a look at saving() alone could not.
        QVERIFY(waitUntil([&] { return saving.count() == 2; }));
        QVERIFY(!vm.saving());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.shown(), QStringList{"Import failed. Try again."});
        QCOMPARE(int(f.catalog.recipes().size()), before);
        QVERIFY(!f.catalog.findRecipe(QStringLiteral("x")));
        QVERIFY(!f.saved.isSaved(QStringLiteral("x")));
        // The folder may be missing or empty; either way no copy is listed.
        QCOMPARE(QDir(f.importer.imagesFolder()).entryList(QDir::Files), QStringList{});
    }

    // A disk too full for the photo's copy fails the add with the disk's error,
    // and nothing of the recipe is kept: no row, no entry, no saved mark, no file.
    void aPhotoThatCannotBeCopiedFailsTheAdd() {
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        awaitTask(f.db.database->allImportedRecipes()); // the file exists
        const int before = int(f.catalog.recipes().size());
        const QString photo = f.pickedPhoto();
        // A separate, very small file system, so that a full disk is real and does not touch the
        // database or the picked photo, which lie elsewhere.
        SmallFileSystem disk;
        // The link must be made before the first add, since QFile::link fails if something of that
        // name already exists.
        QVERIFY(QFile::link(disk.path(), f.importer.imagesFolder())); // the pictures' folder on it
        disk.fill();
        Json recipe = Json::object();
        recipe["id"] = "bowls";
        recipe["name"] = "Bowls";
        QString error;
        // Only the expected exception is caught; another one would escape and fail the test. If
        // nothing is thrown, the text stays empty and the check below fails.
        try {
            awaitTask(f.importer.addToLibrary(recipe, photo));
        } catch (const PhotoNotCopied& e) {
            error = QString::fromUtf8(e.what());
        }
        // Frees the space before the checks, which come after the failure and must not suffer from
        // the full disk themselves.
        disk.release();
        // Either of the two system errors is accepted, as the limit can show up as a full disk or
        // as a file that grew too large. The text comes from strerror in the local encoding, so it
        // is converted the same way.
        QVERIFY2(error.endsWith(QString::fromLocal8Bit(strerror(ENOSPC))) ||
                     error.endsWith(QString::fromLocal8Bit(strerror(EFBIG))),
                 qPrintable(error));
        QCOMPARE(int(f.catalog.recipes().size()), before);
        QVERIFY(awaitTask(f.db.database->allImportedRecipes()).isEmpty());
        QVERIFY(!f.saved.isSaved(QStringLiteral("bowls")));
        // Hidden files are listed too, because an unfinished copy has a name with a leading dot.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A run ended between the photo's copy and the recipe's row leaves a picture
    // no row names (and perhaps an unfinished copy): the next start removes both
    // and keeps the pictures of stored recipes. An import made at once is safe.
    void picturesWithoutARowGoAtTheNextStart() {
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        Json recipe = Json::object();
        recipe["id"] = "kept";
        recipe["name"] = "Kept";
        // The picture that has to survive is made by a regular add, so it has a row in the
        // database to vouch for it.
        const QString kept = *awaitTask(f.importer.addToLibrary(recipe, f.pickedPhoto())).imageUrl;
        const QDir folder(f.importer.imagesFolder());
        // The first is a picture whose id has no recipe. The second looks like an unfinished copy
        // of kept.jpg and must go although "kept" is a stored recipe. Opening them for writing is
        // enough to create them.
        for (const char* leftover : {"orphan.jpg", ".kept.jpg.Ab12Cd"}) {
            QFile file(folder.filePath(QString::fromLatin1(leftover)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        NextStart start(f);
        RecipeImporter& next = *start.importer;
        recipe["id"] = "fresh";
        // Added right after the importer is made, without waiting for its sweep. A sweep that
        // listed the folder late and trusted an older list of recipes could take this new picture
        // for an orphan.
        const QString fresh = *awaitTask(next.addToLibrary(recipe, f.pickedPhoto("picked_2.jpg"))).imageUrl;
        // The whole folder is compared, hidden files included, so both leftovers must be gone and
        // both pictures present. entryList sorts by name, which fixes the order.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), (QStringList{"fresh.jpg", "kept.jpg"}));
        QCOMPARE(QFileInfo(kept).fileName(), QStringLiteral("kept.jpg"));
        QCOMPARE(QFileInfo(fresh).fileName(), QStringLiteral("fresh.jpg"));
        QVERIFY(ownerOnly(fresh));
    }

    // The start-up sweep never deletes through a link: where "imported_images"
    // is a link to a folder of the user's own, nothing there goes, whatever its
    // names, and the log says why.
    void theSweepLeavesALinkedFolderAlone() {
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        // Stands for the user's own folder, and removes itself with its files when the test ends.
        QTemporaryDir mine;
        // One name looks just like an imported picture and no recipe claims it, so in an ordinary
        // pictures' folder the sweep would remove it.
        for (const char* name : {"holiday.jpg", "notes.txt"}) {
            QFile file(mine.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        QVERIFY(QFile::link(mine.path(), f.importer.imagesFolder()));

        // Must exist before the next start, or a message written while the importer is made would
        // be missed.
        LogCapture log;
        const NextStart start(f);
        // The message is also the sign that the sweep has made its decision. Looking at the folder
        // earlier would prove nothing, as the sweep might still be to come.
        QVERIFY(waitUntil([&] {
            return log.startingWith(QStringLiteral("[import] pictures without a recipe left in place: ") +
                                    f.importer.imagesFolder() + QStringLiteral(" is a link"))
                       .size() == 1;
        }));
        QCOMPARE(QDir(mine.path()).entryList(QDir::Files), (QStringList{"holiday.jpg", "notes.txt"}));
    }

    // The good path from the preview page, with two quick taps: one recipe, one message and one
    // row must come of it.
    void addOnceAndConfirm() {
        ImportFixture f;
        QVERIFY(waitUntil([&] { return f.saved.isLoaded(); }));
        ImportFlow flow(ImportInput{}, QString());
        flow.recipe = ImportedRecipe::fromJson(strictjson::parse(fullRecipe));
        ImportPreviewViewModel vm;
        setInput(&vm, "importer", &f.importer);
        setInput(&vm, "snackBars", &f.snackBars);
        setInput(&vm, "flow", &flow);
        vm.start();
        QSignalSpy finished(&vm, &ImportPreviewViewModel::finished);
        vm.addToLibrary();
        // Arrives while the first add is still saving and is ignored. Were it carried out, the
        // recipe would get a second entry as "greek-bowls-2", which is looked for below.
        vm.addToLibrary();
        QVERIFY(finished.wait());
        QCOMPARE(f.shown(), QStringList{"Greek Bowls added to your library."});
        QVERIFY(f.catalog.findRecipe(QStringLiteral("greek-bowls")));
        QVERIFY(!f.catalog.findRecipe(QStringLiteral("greek-bowls-2")));
        QVERIFY(f.saved.isSaved(QStringLiteral("greek-bowls")));
        // Stored in the same step.
        QCOMPARE(awaitTask(f.db.database->allImportedRecipes()).size(), 1);
    }

    // "Take a photo": the camera's start, the photo fitted for the image page,
    // and a page that leaves in the middle.
    void capturePage_data() {
        // Doubles as the number of cameras the page is expected to open, so it is 0 or 1.
        QTest::addColumn<int>("cameraCount");
        QTest::addColumn<int>("start"); // FakeCamera::Start
        // Uses the same values as the start: succeed, fail, or hold until the test lets it go.
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("leaveWhileHeld");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("shown");

        using S = FakeCamera::Start;
        const QString noCamera = QStringLiteral("No camera found on this device.");
        const QString failed = QStringLiteral("Couldn't open the camera. Try again in a moment.");
        QTest::newRow("no camera: says so, opens none")
            << 0 << int(S::Succeed) << int(S::Succeed) << false << noCamera << false << QStringList();
        QTest::newRow("the camera fails to start")
            << 1 << int(S::Fail) << int(S::Succeed) << false << failed << false << QStringList();
        QTest::newRow("a photo: fitted and handed on")
            << 1 << int(S::Succeed) << int(S::Succeed) << false << "" << true << QStringList();
        // The camera itself works here, so the page has no standing error; the failed photo is
        // told in a passing message that wraps the same words.
        QTest::newRow("the photo fails") << 1 << int(S::Succeed) << int(S::Fail) << false << "" << false
                                         << QStringList{"Couldn't capture: " + failed};
        // In the two "left" rows the held step is the moment at which the page goes away.
        QTest::newRow("left while the camera starts")
            << 1 << int(S::Hold) << int(S::Succeed) << true << "" << false << QStringList();
        QTest::newRow("left while the photo is taken")
            << 1 << int(S::Succeed) << int(S::Hold) << true << "" << false << QStringList();
    }
    // Takes one of four ways through the page: left while the camera starts, no usable camera,
    // left while the photo is taken, or a photo that ends well or badly. The first three return
    // early, as there is then no page or no camera left to check.
    void capturePage() {
        QFETCH(int, cameraCount);
        QFETCH(int, start);
        QFETCH(int, picture);
        QFETCH(bool, leaveWhileHeld);
        QFETCH(QString, error);
        QFETCH(bool, taken);
        QFETCH(QStringList, shown);

        ImportFixture f;
        // The fake has a device from the start; it is removed before the page is made, since the
        // page looks for cameras in start().
        if (cameraCount == 0)
            f.camera.devices.clear();
        f.camera.start = FakeCamera::Start(start);
        f.camera.picture = FakeCamera::Start(picture);
        auto vm = f.capturePage();
        QSignalSpy photos(vm.get(), &ImportCaptureViewModel::photoTaken);
        if (leaveWhileHeld && f.camera.start == FakeCamera::Start::Hold) {
            // Leaves only when the start is known to be waiting in the fake, so the page really
            // goes in the middle of it.
            QVERIFY(waitUntil([&] { return f.camera.heldStarts() == 1; }));
            vm.reset();
            f.camera.releaseStarts();
            // A camera that comes up after its page has gone must be closed again at once,
            // otherwise the device would stay in use.
            QCOMPARE(f.camera.live(), 0);
            // Gives any late result queued for the page its chance to run before the folder is
            // checked.
            QCoreApplication::processEvents();
            QCOMPARE(f.temporaryFiles(), QStringList());
            return;
        }
        QVERIFY(waitUntil([&] { return !vm->initializing(); }));
        QCOMPARE(vm->error(), error);
        QCOMPARE(vm->cameraReady(), error.isEmpty());
        // No device means that opening is not even tried, while a camera that fails to start has
        // still been opened once.
        QCOMPARE(f.camera.opened(), cameraCount);
        if (!vm->cameraReady()) {
            // A failed start must not keep hold of the device.
            QCOMPARE(f.camera.live(), 0);
            return;
        }
        // A second tap while the first photo is on its way takes none.
        vm->capture();
        // Follows before the event loop has run, so the first photo cannot have finished yet. The
        // single signal and the single file checked below show that this call was dropped.
        vm->capture();
        QVERIFY(vm->capturing());
        if (leaveWhileHeld) {
            QVERIFY(waitUntil([&] { return f.camera.heldPictures() == 1; }));
            vm.reset();
            // Checked before the picture is released: the camera goes with the page and does not
            // wait for the photo on its way.
            QCOMPARE(f.camera.live(), 0);
            f.camera.releasePictures();
            // The photo is still written after the page has left, so its file may appear first and
            // be removed a little later. Hence the wait instead of a single look.
            QVERIFY(waitUntil([&] { return f.temporaryFiles().isEmpty(); }));
            QCOMPARE(photos.count(), 0);
            return;
        }
        QVERIFY(waitUntil([&] { return !vm->capturing(); }));
        QCOMPARE(f.shown(), shown);
        QCOMPARE(photos.count(), taken ? 1 : 0);
        if (taken) {
            const QString path = photos.first().first().toString();
            // The page that receives the path removes its photo on closing only if it lies in the
            // temporary folder, so a fitted copy anywhere else would be left behind.
            QVERIFY(f.importer.isTemporaryFile(path));
            QCOMPARE(QImage(path).size(), QSize(32, 18));
            // The camera's own file is gone: only the fitted copy is left.
            QCOMPARE(f.temporaryFiles(), QStringList{QFileInfo(path).fileName()});
        }
    }
};

// A QCoreApplication is enough: the view models run without a window, and QImage works without a
// GUI application.
QTEST_GUILESS_MAIN(TestImportViewModel)
#include "tst_importviewmodel.moc"
