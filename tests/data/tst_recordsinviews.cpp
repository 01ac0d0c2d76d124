// Records as views read them: optional fields are null only when absent (a zero
// or an empty text is a value), and nested records and lists of records read by
// property, not as opaque values.

#include "data/cartentry.h"
#include "data/pantryitem.h"
#include "data/recipe.h"
#include "data/scanjob.h"
#include "data/userprofile.h"

#include <QQmlEngine>
#include <QtTest>

// Records are made with designated initialisers that leave the other members
// at their defaults, on purpose; GCC 12 warns of each member left out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

class TstRecordsInViews : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test slot by name: it runs the _data slot once to fill the
    // table, then the test once for each row. Both bodies stand after the helpers that build their
    // records.
    void readsFromScript_data();
    void readsFromScript();
};

namespace {
// The two optionals go in untouched, so a caller can tell std::nullopt (absent) from 0 or an empty
// QString (present).
Recipe recipeWith(std::optional<int> calories, std::optional<QString> imageUrl) {
    Recipe recipe;
    recipe.id = QStringLiteral("r1");
    recipe.calories = calories;
    recipe.imageUrl = imageUrl;
    recipe.difficulty = RecipeDifficulty::hard;
    recipe.ingredients = {Ingredient{.name = QStringLiteral("rice")}, Ingredient{.name = QStringLiteral("salt")}};
    // One step with a timer set to 0 and one left at its default let a single row check both
    // sides: steps[0].timerSeconds must be 0 and steps[1].timerSeconds must be null.
    RecipeStep step;
    step.timerSeconds = 0;
    recipe.steps = {step, RecipeStep{}};
    return recipe;
}

ScanJob readyJob(std::optional<double> weight) {
    // imagePath is left unset, which its row expects to read as null. The empty barcode adds
    // nothing after the last comma of "barcode,ready,Milk,250,true,".
    ScanJob job;
    job.id = QStringLiteral("j1");
    job.status = ScanJobStatus::ready;
    job.kind = ScanJobKind::barcode;
    job.barcode = QString();
    ScanResult result;
    result.name = QStringLiteral("Milk");
    result.weightG = weight;
    job.result = result;
    return job;
}

UserProfile scheduledProfile() {
    UserProfile profile;
    // Set but empty, while prepStyle stays unset: the row needs goal to read as '' and prepStyle
    // as null.
    profile.goal = QString();
    profile.cookSchedule = {CookScheduleEntry{6, 9, 30}};
    profile.mealReminders.lunchHour = 13;
    return profile;
}
} // namespace

void TstRecordsInViews::readsFromScript_data() {
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    // Each case is a row name, the record, an expression over r and the value it must give.
    const auto cases = std::initializer_list<std::tuple<const char*, QVariant, const char*, QVariant>>{
        {"absent calories are null", QVariant::fromValue(recipeWith(std::nullopt, std::nullopt)),
         "r.calories === null && r.imageUrl === null", true},
        {"zero calories are a value", QVariant::fromValue(recipeWith(0, QString())), "r.calories === 0", true},
        {"empty picture is a value", QVariant::fromValue(recipeWith(0, QString())), "r.imageUrl === ''", true},
        {"difficulty by name", QVariant::fromValue(recipeWith(0, std::nullopt)), "r.difficulty", "hard"},
        {"ingredients by index", QVariant::fromValue(recipeWith(0, std::nullopt)),
         "r.ingredients.length + ':' + r.ingredients[1].name", "2:salt"},
        {"zero timer is a value, none is null", QVariant::fromValue(recipeWith(0, std::nullopt)),
         "r.steps[0].timerSeconds === 0 && r.steps[1].timerSeconds === null", true},
        {"needed quantity absent", QVariant::fromValue(PantryItem{.count = 2, .slug = QStringLiteral("egg")}),
         "r.neededQty === null && r.qtyDisplay === '2'", true},
        {"needed quantity empty",
         QVariant::fromValue(PantryItem{.slug = QStringLiteral("egg"), .neededQty = QString()}), "r.neededQty === ''",
         true},
        {"scan job names and nested result", QVariant::fromValue(readyJob(250.0)),
         "[r.kind, r.status, r.result.name, r.result.weightG, r.imagePath === null, r.barcode].join(',')",
         "barcode,ready,Milk,250,true,"},
        {"nested result without weight", QVariant::fromValue(readyJob(std::nullopt)), "r.result.weightG === null",
         true},
        {"job without result", QVariant::fromValue(ScanJob::placeholder()), "r.result === null", true},
        {"profile nested records", QVariant::fromValue(scheduledProfile()),
         "[r.goal === '', r.prepStyle === null, r.cookSchedule[0].weekday, r.cookSchedule[0].minute, "
         "r.mealReminders.lunchHour].join(',')",
         "true,true,6,30,13"},
        {"cart entry", QVariant::fromValue(CartEntry{QStringLiteral("r2"), 3}), "r.recipeId + r.mealPreps", "r23"},
    };
    for (const auto& [name, record, expression, expected] : cases)
        QTest::newRow(name) << record << QString::fromUtf8(expression) << expected;
}

void TstRecordsInViews::readsFromScript() {
    QFETCH(QVariant, record);
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    QQmlEngine engine;
    // The expression is spliced into the body of a function whose parameter is r, so the record is
    // passed as an argument and the engine's global object stays untouched.
    QJSValue read = engine.evaluate(QStringLiteral("(function(r) { return %1; })").arg(expression));
    // A syntax error in an expression makes evaluate() return an error object, which is not
    // callable, so a mistyped row stops here.
    QVERIFY(read.isCallable());
    const QJSValue value = read.call({engine.toScriptValue(record)});
    // An exception thrown in script, such as reading a property of undefined, comes back as an
    // error value; its text becomes the failure message.
    QVERIFY2(!value.isError(), qPrintable(value.toString()));
    QCOMPARE(value.toVariant(), expected);
}

QTEST_MAIN(TstRecordsInViews)
#include "tst_recordsinviews.moc"
