// Recipe import against the fake backend: request bodies key by key, answers
// and their checks, and failures that reach the caller with their status.

#include "awaittask.h"
#include "servicefixture.h"

#include "services/recipeimportservice.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Opt = std::optional<QString>;
using OptAnswers = std::optional<ReviewAnswers>;
} // namespace

// Makes the two optional aliases known as metatypes, so that a data row can hold them and QFETCH
// can read them back. An absent value stays distinct from an empty text, and the expected bodies
// below depend on that difference.
Q_DECLARE_METATYPE(Opt)
Q_DECLARE_METATYPE(OptAnswers)

class TstRecipeImport : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the arguments of review() and the exact bytes it must send, so key order and
    // left-out keys count as much as the values. An empty context leaves userContext out, and the
    // presence of an image switches the mode from text to image.
    void reviewBodies_data() {
        QTest::addColumn<Opt>("text");
        QTest::addColumn<QString>("context");
        QTest::addColumn<Opt>("image");
        QTest::addColumn<Opt>("mediaType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("text only") << Opt("2 eggs") << "" << Opt() << Opt()
                                   << QByteArray(R"({"mode":"text","text":"2 eggs"})");
        // An absent text is sent as null here, while extractBodies expects an empty text for the
        // same argument.
        QTest::newRow("no text") << Opt() << "" << Opt() << Opt() << QByteArray(R"({"mode":"text","text":null})");
        QTest::newRow("text with context") << Opt("x") << "for two" << Opt() << Opt()
                                           << QByteArray(R"({"mode":"text","text":"x","userContext":"for two"})");
        // Beside an image an empty text is left out altogether, unlike in text mode, where the
        // text key is sent even when there is nothing in it.
        QTest::newRow("image") << Opt("") << "" << Opt("QUJD") << Opt("image/png")
                               << QByteArray(R"({"mode":"image","image":{"data":"QUJD","mediaType":"image/png"}})");
        // Two spaces count as text and are sent untrimmed. The order is mode, image, text,
        // userContext.
        QTest::newRow("image with text and context")
            << Opt("  ") << "vegan" << Opt("QUJD") << Opt("image/heic")
            << QByteArray(
                   R"({"mode":"image","image":{"data":"QUJD","mediaType":"image/heic"},"text":"  ","userContext":"vegan"})");
    }
    // Sends one review through the service and reads back what the backend recorded. No reply is
    // set, so the test relies on the fake backend's own review answer, which must allow
    // extraction.
    void reviewBodies() {
        QFETCH(Opt, text);
        QFETCH(QString, context);
        QFETCH(Opt, image);
        QFETCH(Opt, mediaType);
        QFETCH(QByteArray, body);
        ServiceFixture f;
        RecipeImportService service(*f.connection);
        const ReviewResult result = awaitTask(service.review(text, context, image, mediaType));
        QVERIFY(result.canExtract);
        // value(0) gives an empty record when nothing was sent, so a missing request fails in the
        // comparisons instead of indexing past the end of the list.
        const RecordedRequest r = f.backend.requests("/v1/recipe/review").value(0);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.body, body);
        const QList<QByteArray> common{"Authorization", "X-Device-ID", "X-Platform", "X-Language", "X-Timezone-Offset"};
        // The result must equal the list passed in, so all five header names are required.
        QCOMPARE(r.headerNames(common), common);
    }

    // Like the rows for review(), with the user's answers to the review questions added. Answers
    // go last in the body, and only when there are some.
    void extractBodies_data() {
        QTest::addColumn<Opt>("text");
        QTest::addColumn<QString>("context");
        QTest::addColumn<OptAnswers>("answers");
        QTest::addColumn<Opt>("image");
        QTest::addColumn<Opt>("mediaType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("text only: mode and text")
            << Opt("soup") << "" << OptAnswers() << Opt() << Opt() << QByteArray(R"({"mode":"text","text":"soup"})");
        QTest::newRow("no text sends empty")
            << Opt() << "" << OptAnswers() << Opt() << Opt() << QByteArray(R"({"mode":"text","text":""})");
        // Answers that are present but hold no entry give the same body as absent ones; no empty
        // object is sent.
        QTest::newRow("empty answers not sent") << Opt("soup") << "" << OptAnswers(ReviewAnswers{}) << Opt() << Opt()
                                                << QByteArray(R"({"mode":"text","text":"soup"})");
        // "servings" before "oven" is not alphabetical, so this row fails if the answers are ever
        // sorted on their way into the body.
        QTest::newRow("answers in order")
            << Opt("soup") << "kids" << OptAnswers(ReviewAnswers{{"servings", "4"}, {"oven", "no"}}) << Opt() << Opt()
            << QByteArray(
                   R"({"mode":"text","text":"soup","userContext":"kids","answers":{"servings":"4","oven":"no"}})");
        // Without a media type the image is declared as image/jpeg. The three spaces of text are
        // kept, as in the review.
        QTest::newRow("image without media type")
            << Opt("   ") << "" << OptAnswers() << Opt("QUJD") << Opt()
            << QByteArray(R"({"mode":"image","image":{"data":"QUJD","mediaType":"image/jpeg"},"text":"   "})");
    }
    // Checks the body and also the effect of a successful import: usageChanged is emitted exactly
    // once. malformedAnswersFail holds the other half, that a rejected answer emits nothing.
    void extractBodies() {
        QFETCH(Opt, text);
        QFETCH(QString, context);
        QFETCH(OptAnswers, answers);
        QFETCH(Opt, image);
        QFETCH(Opt, mediaType);
        QFETCH(QByteArray, body);
        ServiceFixture f;
        RecipeImportService service(*f.connection);
        // A spy records only what is emitted after it is made, so it has to exist before the
        // request starts.
        QSignalSpy usage(f.connection.get(), &BackendConnection::usageChanged);
        const ImportedRecipe recipe = awaitTask(service.extract(text, context, answers, image, mediaType));
        QCOMPARE(recipe.name(), QStringLiteral("Lentil soup"));
        QCOMPARE(f.backend.requests("/v1/recipe/extract").value(0).body, body);
        QCOMPARE(usage.count(), 1); // the import badge is fetched again
    }

    // Reads a review in which the optional parts vary: a null note beside a written one, and a
    // question with a default beside one without. canExtract is false here, the opposite of the
    // answer reviewBodies relies on.
    void reviewAnswers() {
        ServiceFixture f;
        f.backend.setReply(
            "/v1/recipe/review",
            FakeReply::json(200, R"({"fields":[{"name":"title","status":"found","note":null},)"
                                 R"({"name":"steps","status":"partial","note":"two missing"}],)"
                                 R"("questions":[{"id":"q1","question":"How many servings?","default":"4"},)"
                                 R"({"id":"q2","question":"Oven?"}],"confidence":"medium","canExtract":false})"));
        RecipeImportService service(*f.connection);
        const ReviewResult result = awaitTask(service.review(QString("x"), ""));
        QCOMPARE(result.canExtract, false);
        QCOMPARE(result.questions.size(), 2);
        // The extra parentheses keep the commas of the braced value from being taken as separators
        // between macro arguments.
        QCOMPARE(result.questions[0], (ReviewQuestion{"q1", "How many servings?", QString("4")}));
        QCOMPARE(result.questions[1], (ReviewQuestion{"q2", "Oven?", std::nullopt}));
    }

    // Each row is an answer that must be refused, with the key the error has to name. A wrong part
    // inside a list is reported by its own key, such as "id" or "status"; a body that is no JSON
    // at all is reported as "$".
    void malformedAnswersFail_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        QTest::newRow("review without confidence")
            << QByteArray("/v1/recipe/review") << QByteArray(R"({"fields":[],"questions":[],"canExtract":true})")
            << "confidence";
        QTest::newRow("question id a number")
            << QByteArray("/v1/recipe/review")
            << QByteArray(R"({"fields":[],"questions":[{"id":1,"question":"?"}],"confidence":"low","canExtract":true})")
            << "id";
        QTest::newRow("canExtract as text")
            << QByteArray("/v1/recipe/review")
            << QByteArray(R"({"fields":[],"questions":[],"confidence":"low","canExtract":"yes"})") << "canExtract";
        QTest::newRow("field without status")
            << QByteArray("/v1/recipe/review")
            << QByteArray(R"({"fields":[{"name":"a"}],"questions":[],"confidence":"low","canExtract":true})")
            << "status";
        QTest::newRow("extraction without warnings")
            << QByteArray("/v1/recipe/extract") << QByteArray(R"({"recipe":{}})") << "warnings";
        // The bad element sits inside the list, yet the error names the list's key, the same one
        // as when the list is missing.
        QTest::newRow("warning not a text")
            << QByteArray("/v1/recipe/extract") << QByteArray(R"({"recipe":{},"warnings":[1]})") << "warnings";
        QTest::newRow("empty answer") << QByteArray("/v1/recipe/extract") << QByteArray("") << "$";
        QTest::newRow("html") << QByteArray("/v1/recipe/review") << QByteArray("<html></html>") << "$";
    }
    // Every reply goes out with status 200, so the failure can come only from checking the body.
    // The path chooses which of the two service calls is made.
    void malformedAnswersFail() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        ServiceFixture f;
        f.backend.setReply(path, FakeReply::json(200, body));
        RecipeImportService service(*f.connection);
        QSignalSpy usage(f.connection.get(), &BackendConnection::usageChanged);
        try {
            if (path.endsWith("review"))
                (void)awaitTask(service.review(QString("x"), ""));
            else
                (void)awaitTask(service.extract(QString("x"), ""));
            // QFAIL returns from the test, so the usage check below is reached only after a
            // JsonError was caught. An exception of another type is not caught here and fails the
            // test as well.
            QFAIL("no failure");
        } catch (const strictjson::JsonError& e) {
            QCOMPARE(QString::fromStdString(e.key()), key);
        }
        // A refused answer must not announce a change of usage.
        QCOMPARE(usage.count(), 0);
    }

    // Kinds are stored as int so that the rows need no metatype for the enum; the test converts
    // the error's kind in the same way.
    void failedRequestsCarryTheirStatus_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expectedStatus"); // -1: no answer
        QTest::newRow("daily limit") << QByteArray() << 429 << int(HttpError::Kind::BadStatus) << 429;
        QTest::newRow("server error") << QByteArray() << 500 << int(HttpError::Kind::BadStatus) << 500;
        // An empty BACKEND_URL fails before any answer, so the 200 set for the reply must not show
        // up: the error carries no status, which value_or turns into -1.
        QTest::newRow("no backend") << QByteArray("BACKEND_URL=\n") << 200 << int(HttpError::Kind::InvalidUrl) << -1;
    }
    void failedRequestsCarryTheirStatus() {
        QFETCH(QByteArray, env);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(int, expectedStatus);
        ServiceFixture f(env);
        f.backend.setReply("/v1/recipe/extract", FakeReply::json(status, R"({"error":{"code":"LIMIT"}})"));
        RecipeImportService service(*f.connection);
        try {
            (void)awaitTask(service.extract(QString("x"), ""));
            QFAIL("no failure");
        } catch (const HttpError& e) {
            QCOMPARE(int(e.kind()), kind);
            QCOMPARE(e.statusCode().value_or(-1), expectedStatus);
            // Only the rows that got an answer have a response. Its body must reach the caller
            // unchanged, so that the error code in it can still be read.
            if (e.response())
                QCOMPARE(e.response()->body, QByteArray(R"({"error":{"code":"LIMIT"}})"));
        }
    }

    // The reply is delayed by 900 ms, twice the limit of 450 ms, so the limit is passed by a wide
    // margin. The message must state the limit in force and not the time waited.
    void answerPastTheLimitFails() {
        ServiceFixture f({}, shortTimeouts(0.01)); // 450 ms
        FakeReply slow = FakeReply::json(200, FakeBackend::reviewBody);
        slow.delayMs = 900;
        f.backend.setReply("/v1/recipe/review", slow);
        RecipeImportService service(*f.connection);
        try {
            (void)awaitTask(service.review(QString("x"), ""));
            QFAIL("no failure");
        } catch (const HttpError& e) {
            QCOMPARE(e.kind(), HttpError::Kind::ReceiveTimeout);
            QCOMPARE(e.message(), QStringLiteral("Receive timed out after 450 ms"));
        }
    }

    // Shows that fromJson and the getters share the checking: fromJson accepts a recipe with odd
    // contents, and each getter judges its own value when it is called.
    void importedRecipeGetters() {
        // A null name reads like a missing one and gives "Untitled". Missing numbers stay absent
        // instead of becoming 0, while missing lists count as empty.
        ImportedRecipe empty = ImportedRecipe::fromJson(strictjson::parse(R"({"recipe":{"name":null},"warnings":[]})"));
        QCOMPARE(empty.name(), QStringLiteral("Untitled"));
        QCOMPARE(empty.tagline(), QString());
        QCOMPARE(empty.calories(), std::nullopt);
        QCOMPARE(empty.stepCount(), 0);
        QVERIFY(empty.steps().isEmpty());
        QCOMPARE(empty.ingredientCount(), 0);

        const ImportedRecipe full = ImportedRecipe::fromJson(strictjson::parse(
            R"({"recipe":{"name":"Chili","tagline":"Hot","calories":512.5,"proteinG":30,)"
            R"("ingredients":[{"name":"beans"},{"name":"corn"}],"steps":[{"text":"Cook"}]},"warnings":["guessed servings"]})"));
        QCOMPARE(full.name(), QStringLiteral("Chili"));
        QCOMPARE(full.tagline(), QStringLiteral("Hot"));
        // 512.5 keeps its fraction, and the whole number 30 below is read as a double too.
        QCOMPARE(full.calories(), std::optional<double>(512.5));
        QCOMPARE(full.proteinG(), std::optional<double>(30));
        QCOMPARE(full.ingredientCount(), 2);
        QCOMPARE(full.stepCount(), 1);
        QCOMPARE(full.warnings, QStringList{"guessed servings"});

        // A name of 7 and an ingredient that is plain text pass fromJson and throw only in their
        // getters. ingredientCount() still answers 1, because it counts the entries without
        // reading them.
        const ImportedRecipe wrong = ImportedRecipe::fromJson(
            strictjson::parse(R"({"recipe":{"name":7,"ingredients":["salt"]},"warnings":[]})"));
        QVERIFY_THROWS_EXCEPTION(strictjson::JsonError, (void)wrong.name());
        QVERIFY_THROWS_EXCEPTION(strictjson::JsonError, (void)wrong.ingredients());
        QCOMPARE(wrong.ingredientCount(), 1);
    }
};

// Supplies a main with a QCoreApplication, which gives the awaited requests an event loop without
// needing a display.
QTEST_GUILESS_MAIN(TstRecipeImport)
#include "tst_recipeimport.moc"
