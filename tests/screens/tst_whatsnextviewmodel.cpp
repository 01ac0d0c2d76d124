// The "What's next?" sheet's view model over the real cart: one row per planned
// recipe the catalog holds (in plan order, with its portions), the count text
// and whether a session can start, rows following the cart in place, and the
// remove control.

#include "screens/recipedetail/whatsnextviewmodel.h"

#include "recipescreenfixture.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

Recipe recipe(const QString& id, const QString& name, std::optional<QString> imageUrl = std::nullopt) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.imageUrl = std::move(imageUrl);
    return r;
}

struct Rig : RecipeScreenFixture {
    Rig() {
        catalog.addImported(recipe("soup", "Tomato soup", QStringLiteral("assets/images/recipes/soup.png")));
        catalog.addImported(recipe("curry", "chicken curry"));
    }

    // A sheet as QML makes it: inputs first, then complete.
    std::unique_ptr<WhatsNextViewModel> open() {
        auto vm = std::make_unique<WhatsNextViewModel>();
        vm->setCart(&cart);
        vm->setRecipes(&recipes);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
        return vm;
    }
};

// "id:portions" per cart entry.
void fill(CartController& cart, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u':');
        cart.add(parts.at(0), parts.at(1).toInt());
    }
}

// "id name, portions, letter, picture" per row.
QStringList describe(const RecordListModel<WhatsNextItem>& model) {
    QStringList out;
    for (const WhatsNextItem& row : model.rows())
        out.append(QStringList{row.recipeId + u' ' + row.name, row.portionsText, row.fallbackLetter,
                               row.imageUrl.isEmpty() ? QStringLiteral("no picture") : row.imageUrl}
                       .join(QStringLiteral(", ")));
    return out;
}

} // namespace

class TestWhatsNextViewModel : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<bool>("canStart");
        QTest::newRow("empty plan") << QStringList{} << QStringList{} << "No recipes in plan" << false;
        QTest::newRow("one recipe, one portion")
            << QStringList{"curry:1"} << QStringList{"curry chicken curry, 1 portion, C, no picture"}
            << "1 recipe in plan" << true;
        QTest::newRow("in plan order") << QStringList{"curry:4", "soup:2"}
                                       << QStringList{"curry chicken curry, 4 portions, C, no picture",
                                                      "soup Tomato soup, 2 portions, T, assets/images/recipes/soup.png"}
                                       << "2 recipes in plan" << true;
        QTest::newRow("a recipe the catalog lacks is left out")
            << QStringList{"gone:3", "soup:2"}
            << QStringList{"soup Tomato soup, 2 portions, T, assets/images/recipes/soup.png"} << "1 recipe in plan"
            << true;
        QTest::newRow("only unknown recipes: nothing to start")
            << QStringList{"gone:3"} << QStringList{} << "No recipes in plan" << false;
    }
    void rows() {
        QFETCH(QStringList, cart);
        QFETCH(QStringList, rows);
        QFETCH(QString, countText);
        QFETCH(bool, canStart);
        Rig rig;
        fill(rig.cart, cart);
        auto vm = rig.open();
        QCOMPARE(describe(*vm->items()), rows);
        QCOMPARE(vm->countText(), countText);
        QCOMPARE(vm->canStart(), canStart);
    }

    // The sheet follows the plan while open: rows change in place, never reset.
    void followsTheCart() {
        Rig rig;
        fill(rig.cart, {"soup:2"});
        auto vm = rig.open();
        QAbstractItemModelTester tester(vm->items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(vm->items(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(vm.get(), &WhatsNextViewModel::itemsChanged);
        rig.cart.add("curry", 1);
        rig.cart.setMealPreps("soup", 3);
        QCOMPARE(describe(*vm->items()), (QStringList{"soup Tomato soup, 3 portions, T, assets/images/recipes/soup.png",
                                                      "curry chicken curry, 1 portion, C, no picture"}));
        QCOMPARE(vm->countText(), QStringLiteral("2 recipes in plan"));
        QVERIFY(changed.count() >= 2);
        QCOMPARE(resets.count(), 0);
    }

    // A row's remove control: a medium impact, then the recipe leaves the plan and the sheet.
    void removeTakesTheRecipeOutOfThePlan() {
        Rig rig;
        fill(rig.cart, {"soup:2", "curry:1"});
        auto vm = rig.open();
        vm->remove("soup");
        QCOMPARE(rig.haptics.events(), QStringList{"medium"});
        QVERIFY(!rig.cart.contains("soup"));
        QCOMPARE(describe(*vm->items()), QStringList{"curry chicken curry, 1 portion, C, no picture"});
        QCOMPARE(vm->countText(), QStringLiteral("1 recipe in plan"));
        vm->remove("curry");
        QCOMPARE(vm->items()->count(), 0);
        QVERIFY(!vm->canStart());
    }
};

QTEST_MAIN(TestWhatsNextViewModel)
#include "tst_whatsnextviewmodel.moc"
