// The recipe import's pure decisions: the user context, the length rule, the
// badge, the failure texts, review answers and the staggered entrance, the
// preview's figures and instructions, and the rules for the photo copy's name.

#include "screens/import/importrules.h"
#include "services/mediatype.h"
#include "state/recipeimporter.h"

#include "platform/httpclient.h"

#include <QTest>

using strictjson::Json;

// The data tables hold optional values as columns, and a column's type must be known to Qt's
// meta-type system. The macro specialises a Qt template, so it has to stand at global scope and
// before the class that uses the types.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestImportRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and then calls profileContext() once for each row. A field
    // without content gives no line at all, while the household size has its line in each row,
    // even for the empty profile.
    void profileContext_data() {
        QTest::addColumn<std::optional<QString>>("goal");
        QTest::addColumn<QStringList>("diets");
        QTest::addColumn<QStringList>("allergies");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<int>("household");
        QTest::addColumn<QString>("context");
        QTest::newRow("empty profile: one line")
            << std::optional<QString>() << QStringList{} << QStringList{} << QStringList{} << 2 << "Household size: 2";
        // An optional that holds an empty text is another input than no optional. Both must drop
        // the goal line, so testing has_value() alone would not be enough.
        QTest::newRow("empty goal is left out") << std::optional<QString>(QString()) << QStringList{} << QStringList{}
                                                << QStringList{} << 1 << "Household size: 1";
        // Pins the order of the lines, the ", " between the entries of a list and the missing line
        // break after the last line.
        QTest::newRow("every field, in the profile's order")
            << std::optional<QString>("lose_weight") << QStringList{"vegan", "halal"} << QStringList{"nuts"}
            << QStringList{"cilantro", "olives"} << 4
            << "Goal: lose_weight\nDietary restrictions: vegan, halal\nAllergies: nuts\n"
               "Excluded ingredients: cilantro, olives\nHousehold size: 4";
    }

    // Compares the whole text, so a changed label, separator or order fails here even if the facts
    // in it stay the same.
    void profileContext() {
        QFETCH(std::optional<QString>, goal);
        QFETCH(QStringList, diets);
        QFETCH(QStringList, allergies);
        QFETCH(QStringList, excluded);
        QFETCH(int, household);
        QFETCH(QString, context);
        UserProfile profile;
        profile.goal = goal;
        profile.dietaryRestrictions = diets;
        profile.allergies = allergies;
        profile.excludedIngredients = excluded;
        profile.householdSize = household;
        QCOMPARE(ImportRules::profileContext(profile), context);
    }

    // The rule counts what is left after the blanks at both ends are cut, and needs at least 5
    // characters. "  soup  " is 8 characters long but counts as 4, so it is refused.
    void lengthRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enough");
        QTest::newRow("4 characters") << "soup" << false;
        QTest::newRow("blanks only") << "     \n\t   " << false;
        QTest::newRow("4 characters between blanks") << "  soup  " << false;
        QTest::newRow("5 characters") << "soups" << true;
    }

    void lengthRule() {
        QFETCH(QString, text);
        QFETCH(bool, enough);
        QCOMPARE(ImportRules::isLongEnough(text), enough);
    }

    // What remains is the limit less today's count, held between 0 and the limit. The warning
    // comes on at 1 and at 0; the row with 2 left marks the other side of that border.
    void badge_data() {
        QTest::addColumn<bool>("hasStats");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("today");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("name");
        // 5 - 7 would give -2; the badge stops at 0 and still shows, since a used-up limit is what
        // the user needs to see.
        QTest::newRow("limit 5, 7 today: 0 in warning")
            << true << 5 << 7 << true << 0 << true << "0 imports left today";
        QTest::newRow("limit 5, 3 today: 2") << true << 5 << 3 << true << 2 << false << "2 imports left today";
        // One left takes the singular "import"; 0 and 2 take the plural.
        QTest::newRow("limit 5, 4 today: 1 in warning") << true << 5 << 4 << true << 1 << true << "1 import left today";
        // Without statistics the limit of 5 is not used. The three columns after "shown" are
        // fillers here, as badge() does not compare them.
        QTest::newRow("no statistics: nothing") << false << 5 << 0 << false << 0 << false << "";
        QTest::newRow("negative limit counts as 0") << true << -3 << 0 << true << 0 << true << "0 imports left today";
        // 5 - (-2) would give 7, more than the limit allows, so the figure is cut to 5.
        QTest::newRow("negative today stays within the limit")
            << true << 5 << -2 << true << 5 << false << "5 imports left today";
    }

    void badge() {
        QFETCH(bool, hasStats);
        QFETCH(int, limit);
        QFETCH(int, today);
        QFETCH(bool, shown);
        QFETCH(int, remaining);
        QFETCH(bool, warning);
        QFETCH(QString, name);
        const ImportRules::Badge badge = ImportRules::badge(hasStats, limit, today);
        QCOMPARE(badge.shown, shown);
        // A hidden badge promises nothing about its other fields, so they are compared only when
        // it is shown.
        if (shown) {
            QCOMPARE(badge.remaining, remaining);
            QCOMPARE(badge.warning, warning);
            QCOMPARE(badge.name, name);
        }
    }

    // The text depends on the page and on the status. 429 has its own words, "scan" on the two
    // input pages and "import" on the review page; the other cases fall back to the page's general
    // failure text.
    void failureTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<QString>("text");
        using P = ImportRules::Page;
        QTest::newRow("text page, 429") << int(P::Text) << std::optional<int>(429)
                                        << "Daily scan limit reached. Try again tomorrow.";
        QTest::newRow("image page, 429") << int(P::Image) << std::optional<int>(429)
                                         << "Daily scan limit reached. Try again tomorrow.";
        QTest::newRow("review page, 429")
            << int(P::Review) << std::optional<int>(429) << "Daily import limit reached. Try again tomorrow.";
        QTest::newRow("text page, 500") << int(P::Text) << std::optional<int>(500)
                                        << "Could not reach server. Check your connection.";
        // An empty optional means that no HTTP answer came. It must lead to the general text, just
        // as a 500 does on the other pages.
        QTest::newRow("image page, no answer") << int(P::Image) << std::optional<int>() << "Could not reach server.";
        QTest::newRow("review page, 500") << int(P::Review) << std::optional<int>(500) << "Import failed. Try again.";
    }

    void failureTexts() {
        QFETCH(int, page);
        QFETCH(std::optional<int>, status);
        QFETCH(QString, text);
        // The page travels through the table as an int and is cast back here, which spares the
        // enum a meta-type declaration.
        QCOMPARE(ImportRules::failureText(ImportRules::Page(page), status), text);
    }

    // The status is dug out of a stored exception, and only an HTTP error that carries an answer
    // yields one. The empty result is what failureTexts() feeds in for "no answer".
    void failureStatus() {
        HttpResponse answer;
        answer.status = 429;
        QCOMPARE(
            ImportRules::failureStatus(std::make_exception_ptr(HttpError(HttpError::Kind::BadStatus, "x", answer))),
            std::optional<int>(429));
        // A timeout is an HttpError too, but it has no answer and so no status to report.
        QCOMPARE(ImportRules::failureStatus(std::make_exception_ptr(HttpError(HttpError::Kind::ReceiveTimeout, "x"))),
                 std::optional<int>());
        // An exception of an unrelated type must end as an empty optional and not escape from the
        // function.
        QCOMPARE(ImportRules::failureStatus(std::make_exception_ptr(strictjson::JsonError("recipe", "bad"))),
                 std::optional<int>());
    }

    // The content decides first, then the file name, and JPEG is the answer when neither says PNG.
    void mediaType_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        // The length of 12 covers the 8 bytes of the PNG signature and 4 filler characters, so
        // only the start of the data can identify it.
        const QByteArray png("\x89PNG\r\n\x1A\n0000", 12);
        // Matches no picture signature, which leaves the decision to the name in the rows that use
        // it.
        const QByteArray unknown("hello world!");
        QTest::newRow("X.PNG with PNG bytes") << png << "/tmp/X.PNG"
                                              << "image/png";
        // The bytes outrank the name: a PNG that was renamed to .jpg is still sent as PNG.
        QTest::newRow("PNG bytes named .jpg") << png << "/tmp/x.jpg"
                                              << "image/png";
        QTest::newRow("jpg") << unknown << "/tmp/x.jpg"
                             << "image/jpeg";
        // An extension without a type of its own here gets the JPEG fallback rather than an empty
        // type or an error.
        QTest::newRow("heic by name only") << unknown << "/tmp/x.heic"
                                           << "image/jpeg";
        QTest::newRow("no dot") << unknown << "/tmp/photo"
                                << "image/jpeg";
        // The extension is compared without regard to case.
        QTest::newRow("upper-case PNG by name") << unknown << "/tmp/x.PNG"
                                                << "image/png";
    }

    void mediaType() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(photoMediaType(bytes, path), type);
    }

    // The q_portions question is answered by picking an option, the other ones by typing. The rows
    // give the edits made after the start, so "initial" shows the state before them and "sent" the
    // state after.
    void answers_data() {
        QTest::addColumn<QString>("questionsJson");
        QTest::addColumn<QStringList>("selections"); // "id=option" chosen after the start
        QTest::addColumn<QStringList>("typed");      // "id=text"
        QTest::addColumn<QStringList>("initial");    // the starting answer of each question
        QTest::addColumn<QStringList>("sent");       // "id=answer"; empty: no answers at all
        // No default is given here, so the starting answer "2" has to come from the rule itself.
        const QString portions = R"([{"id":"q_portions","question":"How many?"}])";
        QTest::newRow("q_portions without default starts on 2 and sends it")
            << portions << QStringList{} << QStringList{} << QStringList{"2"} << QStringList{"q_portions=2"};
        QTest::newRow("q_portions default 4 is selected")
            << R"([{"id":"q_portions","question":"How many?","default":"4"}])" << QStringList{} << QStringList{}
            << QStringList{"4"} << QStringList{"q_portions=4"};
        // The starting answer is still "2", because it is read before the selection is applied.
        QTest::newRow("another pill") << portions << QStringList{"q_portions=8"} << QStringList{} << QStringList{"2"}
                                      << QStringList{"q_portions=8"};
        QTest::newRow("free text trimmed")
            << R"([{"id":"q_time","question":"Time?","default":"30 min"}])" << QStringList{}
            << QStringList{"q_time=  45 min \t"} << QStringList{"30 min"} << QStringList{"q_time=45 min"};
        // Only blanks remain, so the one entry falls away. The result must then be no answers at
        // all, not an empty list of them.
        QTest::newRow("cleared default sends no entry; none at all")
            << R"([{"id":"q_time","question":"Time?","default":"30 min"}])" << QStringList{}
            << QStringList{"q_time=   "} << QStringList{"30 min"} << QStringList{};
        // q_b keeps its default and q_portions its starting 2, while q_a has neither a default nor
        // a text and is left out without disturbing the order of the others.
        QTest::newRow("order of the questions kept, empty ones left out")
            << R"([{"id":"q_b","question":"B?","default":"b"},{"id":"q_portions","question":"P?"},)"
               R"({"id":"q_a","question":"A?"}])"
            << QStringList{} << QStringList{"q_b=b", "q_a="} << QStringList{"b", "2", ""}
            << QStringList{"q_b=b", "q_portions=2"};
    }

    // Plays the review page by hand: fills both maps with the starting values, applies the row's
    // edits, then asks for the answers. Both maps hold each question, so the rule itself must pick
    // the right one: for q_time typed as "45 min", the selected map still says "30 min".
    void answers() {
        QFETCH(QString, questionsJson);
        QFETCH(QStringList, selections);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, initial);
        QFETCH(QStringList, sent);
        QList<ReviewQuestion> questions;
        for (const Json& q : strictjson::parse(questionsJson.toUtf8()))
            questions.append(ReviewQuestion::fromJson(q));
        QHash<QString, QString> selected;
        QHash<QString, QString> texts;
        QStringList starts;
        for (const ReviewQuestion& q : questions) {
            // Collected before the edits below, or a selection would show up as a starting answer.
            starts.append(ImportRules::initialAnswer(q));
            selected.insert(q.id, ImportRules::initialAnswer(q));
            texts.insert(q.id, q.defaultAnswer.value_or(QString()));
        }
        QCOMPARE(starts, initial);
        // section('=', 1) takes everything after the first "=", blanks included, so trimming stays
        // the job of the rule under test.
        for (const QString& s : selections)
            selected.insert(s.section('=', 0, 0), s.section('=', 1));
        for (const QString& t : typed)
            texts.insert(t.section('=', 0, 0), t.section('=', 1));
        const std::optional<ReviewAnswers> result = ImportRules::answers(questions, selected, texts);
        QCOMPARE(result.has_value(), !sent.isEmpty());
        QStringList got;
        // An absent result is read as an empty list, so "got" stays empty and the comparison below
        // works for both outcomes.
        for (const auto& [id, answer] : result.value_or(ReviewAnswers{}))
            got.append(id + '=' + answer);
        QCOMPARE(got, sent);
    }

    // The rows fit a question start of 0.10 + 0.13 per question before it, a button start of 0.15
    // + 0.13 per question but at most 0.85, and a length of 0.45 cut off at 1. Question 2 thus
    // runs from 0.36 to 0.81.
    void intervals_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::newRow("title") << 0.0 << 0.0 << 0.45;
        QTest::newRow("question 0") << ImportRules::questionStart(0) << 0.10 << 0.55;
        QTest::newRow("question 1") << ImportRules::questionStart(1) << 0.23 << 0.68;
        QTest::newRow("question 2") << ImportRules::questionStart(2) << 0.36 << 0.81;
        QTest::newRow("button after 3 questions") << ImportRules::buttonStart(3) << 0.54 << 0.99;
        // 0.15 + 6 * 0.13 would be 0.93; the cap of 0.85 leaves the button some time to appear
        // however many questions there are.
        QTest::newRow("button after 6 questions") << ImportRules::buttonStart(6) << 0.85 << 1.0;
        QTest::newRow("button after 12 questions") << ImportRules::buttonStart(12) << 0.85 << 1.0;
        QTest::newRow("question 6 ends at 1") << ImportRules::questionStart(6) << 0.88 << 1.0;
        // 0.10 + 7 * 0.13 is 1.01, past the end of the entrance, so both ends fall on 1 and the
        // interval is empty.
        QTest::newRow("the 8th question at [1, 1]") << ImportRules::questionStart(7) << 1.0 << 1.0;
    }

    // The starts are sums of decimal fractions, which a double does not hold exactly, and a
    // relative comparison would not help where 0 is expected. A fixed tolerance covers both.
    void intervals() {
        QFETCH(double, start);
        QFETCH(double, begin);
        QFETCH(double, end);
        const ImportRules::Interval interval = ImportRules::interval(start);
        QVERIFY2(qAbs(interval.begin - begin) < 1e-9, qPrintable(QString::number(interval.begin)));
        QVERIFY2(qAbs(interval.end - end) < 1e-9, qPrintable(QString::number(interval.end)));
    }

    void entranceValue() {
        // Spans 0.10 to 0.55, so the 0.325 used below is exactly its middle, where a linear
        // movement would give 0.5.
        const ImportRules::Interval q0 = ImportRules::interval(0.10);
        QCOMPARE(ImportRules::entranceValue(q0, 0.0), 0.0);
        QCOMPARE(ImportRules::entranceValue(q0, 0.10), 0.0);
        QCOMPARE(ImportRules::entranceValue(q0, 0.55), 1.0);
        // Ease-out: past half its value at half its time.
        QVERIFY(ImportRules::entranceValue(q0, 0.325) > 0.6);
        QVERIFY(ImportRules::entranceValue(q0, 0.325) < 0.9);
        // An empty interval at 1 shows only once the entrance ends.
        const ImportRules::Interval late = ImportRules::interval(ImportRules::questionStart(7));
        // With a width of 0 the usual division by the length has no meaning; this pair pins the
        // jump from 0 to 1 instead.
        QCOMPARE(ImportRules::entranceValue(late, 0.999), 0.0);
        QCOMPARE(ImportRules::entranceValue(late, 1.0), 1.0);
    }

    // Calories and protein get a cell only if the recipe has them, while the two counts are shown
    // in each row, with 0 for a missing list.
    void previewCells_data() {
        QTest::addColumn<QString>("recipeJson");
        QTest::addColumn<QStringList>("cells");
        // 512.7 becomes 512 and not 513, so the fraction is cut and not rounded. The counts are
        // plain list lengths, for which even empty objects count.
        QTest::newRow("fractions dropped") << R"({"calories":512.7,"proteinG":38.2,"ingredients":[{},{}],"steps":[{}]})"
                                           << QStringList{"Cal=512", "Protein=38g", "Ingredients=2", "Steps=1"};
        QTest::newRow("no calories, no protein") << R"({"name":"x"})" << QStringList{"Ingredients=0", "Steps=0"};
        // A protein of 0 is a figure and keeps its cell; only a missing one drops it.
        QTest::newRow("protein only") << R"({"proteinG":0})" << QStringList{"Protein=0g", "Ingredients=0", "Steps=0"};
    }

    // Sets the raw recipe JSON without ImportedRecipe::fromJson, so the figures are tested apart
    // from the checks made when a reply is read.
    void previewCells() {
        QFETCH(QString, recipeJson);
        QFETCH(QStringList, cells);
        ImportedRecipe recipe;
        recipe.recipe = strictjson::parse(recipeJson.toUtf8());
        QStringList got;
        for (const FigureCell& cell : ImportRules::previewCells(recipe))
            got.append(cell.label + '=' + cell.value);
        QCOMPARE(got, cells);
    }

    // Ingredient ids in a step are replaced by names, one ingredient after the other in list
    // order, each working on the text the one before it left.
    void resolveInstruction_data() {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("ingredientsJson");
        QTest::addColumn<QString>("resolved");
        const QString feta = R"([{"id":"ing_2","name":"Feta"}])";
        // The brackets go together with the id. Were the bare id replaced first, "(Feta)" would
        // remain.
        QTest::newRow("bracketed id") << "Crumble (ing_2) over the top" << feta << "Crumble Feta over the top";
        QTest::newRow("bare id") << "Crumble ing_2 over the top" << feta << "Crumble Feta over the top";
        QTest::newRow("case-sensitive") << "Crumble ING_2 over" << feta << "Crumble ING_2 over";
        QTest::newRow("missing name leaves the id") << "Add (ing_1)"
                                                    << R"([{"id":"ing_1"}])"
                                                    << "Add (ing_1)";
        // The number 7 is not turned into a text; the id stays as if there were no name.
        QTest::newRow("name of another type counts as missing") << "Add ing_1"
                                                                << R"([{"id":"ing_1","name":7}])"
                                                                << "Add ing_1";
        // The search knows no word borders. Rice first takes "(ing_1)", then the bare "ing_1"
        // inside "(ing_10)", which gives "(Rice0)"; nothing is left for Beans to match.
        QTest::newRow("ing_1 beside ing_10, list order as given")
            << "Mix (ing_1) and (ing_10)"
            << R"([{"id":"ing_1","name":"Rice"},{"id":"ing_10","name":"Beans"}])"
            << "Mix Rice and (Rice0)";
        // The first ingredient turns "ing_a" into "ing_b", the second turns that into "Salt". In
        // the other list order "ing_b" would remain.
        QTest::newRow("later ingredients work on the result")
            << "Stir ing_a"
            << R"([{"id":"ing_a","name":"ing_b"},{"id":"ing_b","name":"Salt"}])"
            << "Stir Salt";
    }

    void resolveInstruction() {
        QFETCH(QString, instruction);
        QFETCH(QString, ingredientsJson);
        QFETCH(QString, resolved);
        QList<Json> ingredients;
        for (const Json& i : strictjson::parse(ingredientsJson.toUtf8()))
            ingredients.append(i);
        QCOMPARE(ImportRules::resolveInstruction(instruction, ingredients), resolved);
    }

    // The extension comes from the file's own name, in lower case. One that is empty, too long or
    // holds other characters than expected is replaced by "jpg".
    void photoExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        // Cutting at the last dot of the whole path would give "b/img", with a separator in it.
        QTest::newRow("dot only in a folder name") << "/tmp/a.b/img"
                                                   << "jpg";
        QTest::newRow("upper case") << "/tmp/x.JPEG"
                                    << "jpeg";
        QTest::newRow("too long") << "/tmp/x.verylong"
                                  << "jpg";
        QTest::newRow("empty") << "/tmp/x."
                               << "jpg";
        QTest::newRow("png") << "/tmp/x.png"
                             << "png";
        QTest::newRow("odd characters") << "/tmp/x.p-g"
                                        << "jpg";
    }

    void photoExtension() {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(ImportedRecipeFiles::photoExtension(path), extension);
    }

    // An id serves as the name of the photo's copy, so it must be a single plain name of 1 to 100
    // characters that cannot lead to another folder.
    void plainFileName_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("plain");
        QTest::newRow("slug") << "greek-chicken_bowls.2" << true;
        QTest::newRow("parent") << "../e" << false;
        QTest::newRow("separator") << "a/b" << false;
        // "." and ".." are made of a character that the first row allows, so they need a rule of
        // their own.
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "a b" << false;
        // This row and the next sit on both sides of the length limit.
        QTest::newRow("100 characters") << QString(100, 'a') << true;
        QTest::newRow("101 characters") << QString(101, 'a') << false;
        QTest::newRow("backslash") << "a\\b" << false;
    }

    void plainFileName() {
        QFETCH(QString, id);
        QFETCH(bool, plain);
        QCOMPARE(ImportedRecipeFiles::isPlainFileName(id), plain);
    }

    // The addresses are removed in place, from the recipe and from its steps, whatever they look
    // like: an absolute path, a relative one, http or https.
    void stripImageUrls() {
        // Built in code: moc reads "//" in a raw string as a comment.
        Json recipe = Json::object();
        recipe["id"] = "a";
        recipe["imageUrl"] = "/etc/passwd";
        recipe["steps"] = Json::array({Json{{"instruction", "x"}, {"imageUrl", "assets/x.png"}},
                                       Json{{"imageUrl", "http:"
                                                         "//example.com/x.jpg"}},
                                       Json{{"imageUrl", "https:"
                                                         "//example.com/y.jpg"}},
                                       Json("odd")});
        ImportedRecipeFiles::stripImageUrls(recipe);
        // Steps that held nothing else stay as empty objects, so the number and order of the steps
        // do not change, and an entry that is no object passes through untouched. Comparing the
        // dumped text also proves that the other keys survive.
        QCOMPARE(strictjson::dump(recipe), std::string(R"({"id":"a","steps":[{"instruction":"x"},{},{},"odd"]})"));
    }
};

// Runs the slots under a QCoreApplication, without a display. The .moc file is included below
// because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestImportRules)
#include "tst_importrules.moc"
