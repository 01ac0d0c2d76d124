// The batch review over the real scan queue (fake backend) and pantry: drafts
// built once from ready jobs, edits and their limits, suggestions, the first
// card's discard, and confirming into queue and pantry: the same product twice,
// a blank name, a count of 0 from the backend, a name typed over, all discarded.

#include "screens/scan/batchreviewviewmodel.h"

#include "../state/dbfixture.h"
#include "data/ingredientimage.h"
#include "recordinghaptics.h"
#include "servicefixture.h"
#include "services/backendservice.h"
#include "viewmodelinputs.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray answer(const QList<QByteArray>& items) {
    QByteArray out = R"({"items":[)";
    for (qsizetype i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]}";
}
QByteArray product(const QString& name, const QString& slug, int count, double confidence, const QString& extra = {}) {
    return QStringLiteral(R"({"name":"%1","count":%2,"unit":"pcs","daysFresh":5,"slug":"%3","confidence":%4%5})")
        .arg(name)
        .arg(count)
        .arg(slug)
        .arg(confidence)
        .arg(extra)
        .toUtf8();
}

struct Rig {
    ServiceFixture f;
    TempAppDirectories dirs;
    DbFixture db;
    BackendService service{*f.connection, f.analytics};
    ScanQueueController queue{service, f.preferences, f.clock, dirs};
    PantryController pantry{*db.database};
    CatalogService ingredients{*f.connection, f.preferences, dirs};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    std::unique_ptr<BatchReviewViewModel> vm;

    // One photo recognised as these products.
    explicit Rig(const QList<QByteArray>& products) {
        f.backend.setReply("/v1/pantry/recognize", FakeReply::json(200, answer(products)));
        QVERIFY(waitUntil([this] { return queue.isLoaded() && pantry.isLoaded(); }));
        ingredients.parseAndCache(strictjson::parse(
            R"([{"slug":"tomato","name":"Tomato","unit":"piece","daysFresh":6,"aliases":[]},
                {"slug":"tomato-paste","name":"Tomato paste","unit":"jar","daysFresh":90,"aliases":[]}])"));
        const QString photo = dirs.documentsPath() + "/scan_1.jpg";
        QFile(photo).open(QIODevice::WriteOnly);
        queue.enqueuePhoto(photo);
        QVERIFY(waitUntil([this, &products] { return queue.readyCount() == products.size(); }));
        vm = std::make_unique<BatchReviewViewModel>();
        setInput(vm.get(), "queue", &queue);
        setInput(vm.get(), "pantry", &pantry);
        setInput(vm.get(), "ingredients", &ingredients);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
    }
    ReviewDraft row(int i) const { return vm->drafts()->rows().at(i); }
};

} // namespace

class TestBatchReviewViewModel : public QObject {
    Q_OBJECT

private slots:
    void oneScanToConfirmation() {
        Rig rig({product("Tomato", "tomato", 2, 0.749)});
        QCOMPARE(rig.vm->title(), QStringLiteral("Review 1 scan"));
        QCOMPARE(rig.vm->buttonLabel(), QStringLiteral("Add 1 to pantry"));
        const ReviewDraft d = rig.row(0);
        QCOMPARE(d.confidenceText, QStringLiteral("AI · 75%"));
        QVERIFY(d.flagged);
        QVERIFY(d.isFirst);
        QCOMPARE(d.unitChoice, QStringLiteral("pcs"));
        rig.vm->confirmAll();
        QVERIFY(rig.vm->confirmed());
        QCOMPARE(rig.vm->confirmedText(), QStringLiteral("1 item added\nto your pantry"));
        QCOMPARE(rig.pantry.bySlug("tomato")->count, 2);
        QCOMPARE(rig.queue.jobs().first().status, ScanJobStatus::confirmed);
    }

    // A scanned product still on the grocery list goes into the home with the
    // scanned count; the amount the list needed is kept, never dropped.
    void aScanOfAnItemOnTheList() {
        Rig rig({product("Tomato", "tomato", 2, 0.9)});
        rig.pantry.add(PantryItem{0, "piece", "Tomato", "tomato", 6, QStringLiteral("3 + 2.5 pint")});
        rig.vm->confirmAll();
        const QList<DbPantryItem> rows = awaitTask(rig.db.database->allPantryItems());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().count, 2);
        QCOMPARE(rows.first().neededQty, QStringLiteral("3 + 2.5 pint"));
    }

    void confidenceAtTheEdge() {
        Rig rig({product("Leek", "leek", 1, 0.75)});
        QCOMPARE(rig.row(0).confidenceText, QStringLiteral("AI · 75%"));
        QVERIFY(!rig.row(0).flagged);
    }

    void sameSlugTwiceAndLimits() {
        Rig rig({product("Egg", "egg", 6, 0.9), product("Eggs", "egg", 0, 0.9, R"(,"weightG":412.6)")});
        QCOMPARE(rig.vm->title(), QStringLiteral("Review 2 scans"));
        // A count of 0 from the backend starts at 1: nothing lands on the grocery list.
        QCOMPARE(rig.row(1).count, 1);
        QCOMPARE(rig.row(1).weightText, QStringLiteral("413"));
        rig.vm->stepCount(1, -1);
        QCOMPARE(rig.row(1).count, 1);
        rig.vm->stepDays(1, +1);
        QCOMPARE(rig.row(1).daysFresh, 6);
        // Clearing the weight drops its section.
        rig.vm->setWeight(1, "");
        QVERIFY(!rig.row(1).hasWeight);
        // Only the first card discards.
        rig.vm->discard(1);
        QVERIFY(!rig.row(1).discarded);
        rig.vm->confirmAll();
        QCOMPARE(rig.pantry.bySlug("egg")->count, 7);
        QCOMPARE(rig.pantry.items().size(), 1);
        QCOMPARE(rig.vm->confirmedText(), QStringLiteral("2 items added\nto your pantry"));
    }

    // The weight field's text: whole grams are a weight; a sign makes none,
    // as any text that is no weight does (the section goes).
    void weight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("grams") << "250" << true;
        QTest::newRow("below zero") << "-5" << false;
        QTest::newRow("no number") << "abc" << false;
    }
    void weight() {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        Rig rig({product("Rice", "rice", 1, 0.9, R"(,"weightG":500)")});
        rig.vm->setWeight(0, text);
        QCOMPARE(rig.row(0).hasWeight, kept);
        rig.vm->confirmAll();
        const std::optional<double> stored = rig.queue.jobs().first().result->weightG;
        QCOMPARE(stored, kept ? std::optional<double>(text.toDouble()) : std::nullopt);
    }

    void namesAndSuggestions() {
        Rig rig({product("Tomatoes", "tomatoes", 1, 0.9), product("Mystery", "", 1, 0.9),
                 product("Cucumber", "cucumber", 1, 0.9)});
        // Blank: no suggestions; text goes to the search as typed.
        rig.vm->setName(0, "   ");
        QVERIFY(rig.row(0).suggestions.isEmpty());
        rig.vm->setName(0, "tom");
        QCOMPARE(rig.row(0).suggestions.size(), 2);
        // A suggestion: catalog name, slug, unit and days; the count stays.
        rig.vm->applySuggestion(0, 1);
        QCOMPARE(rig.row(0).name, QStringLiteral("Tomato paste"));
        QCOMPARE(rig.row(0).unitChoice, QStringLiteral("pcs")); // "jar" is not one of the field's units
        QCOMPARE(rig.row(0).daysFresh, 90);
        QVERIFY(rig.row(0).suggestions.isEmpty());
        // A blank name is "Unnamed", under a key of its own when the result had no slug.
        rig.vm->setName(1, "  ");
        // A name typed over the recognised one takes its own key.
        rig.vm->setName(2, "  Gherkin ");
        rig.vm->confirmAll();
        QCOMPARE(rig.pantry.bySlug("tomato-paste")->daysLeft, 90);
        QCOMPARE(rig.pantry.bySlug(itemKey("Unnamed"))->name, QStringLiteral("Unnamed"));
        QCOMPARE(rig.queue.jobs().at(1).result->name, QStringLiteral("Unnamed"));
        QCOMPARE(rig.pantry.bySlug("gherkin")->name, QStringLiteral("Gherkin"));
        QVERIFY(!rig.pantry.bySlug("cucumber"));
    }

    void sameNameRetypedKeepsItsSlug() {
        Rig rig({product("Cucumber", "cucumber-en", 1, 0.9)});
        rig.vm->setName(0, " CUCUMBER");
        rig.vm->confirmAll();
        QVERIFY(rig.pantry.bySlug("cucumber-en"));
    }

    void discardAll() {
        Rig rig({product("Tomato", "tomato", 1, 0.9)});
        rig.vm->discard(0);
        QVERIFY(rig.row(0).discarded);
        QCOMPARE(rig.vm->buttonLabel(), QStringLiteral("Discard all"));
        rig.vm->undo(0);
        QCOMPARE(rig.vm->buttonLabel(), QStringLiteral("Add 1 to pantry"));
        rig.vm->discard(0);
        rig.vm->confirmAll();
        QCOMPARE(rig.vm->confirmedText(), QStringLiteral("0 items added\nto your pantry"));
        QCOMPARE(rig.queue.jobs().first().status, ScanJobStatus::discarded);
        QVERIFY(rig.pantry.items().isEmpty());
    }

    void draftsAreBuiltOnce() {
        Rig rig({product("Tomato", "tomato", 1, 0.9)});
        rig.queue.enqueuePhoto(rig.dirs.documentsPath() + "/scan_1.jpg");
        QVERIFY(waitUntil([&] { return rig.queue.readyCount() == 2; }));
        QCOMPARE(rig.vm->drafts()->count(), 1);
    }
};

QTEST_MAIN(TestBatchReviewViewModel)
#include "tst_batchreviewviewmodel.moc"
