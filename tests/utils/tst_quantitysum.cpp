// Adding up quantity texts, as a grocery item's needed amount grows each time
// the item is asked for again: sums by unit, the numbers as written, joins of
// other units, absent amounts, totals that keep adding up, texts kept.

#include "utils/quantitysum.h"

#include <QTest>

class TestQuantitySum : public QObject {
    Q_OBJECT

private slots:
    void combined_data() {
        // Amounts asked for one after another, from none ("-": none).
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("needed");
        QTest::newRow("same unit summed") << QStringList{"3 pint", "2.5 pint"} << "5.5 pints";
        QTest::newRow("a unit-less amount") << QStringList{"3", "2.5"} << "5.5";
        QTest::newRow("tenths without float noise") << QStringList{"0.1", "0.2"} << "0.3";
        QTest::newRow("units differ: joined") << QStringList{"3", "2.5 pint"} << "3 + 2.5 pint";
        QTest::newRow("case and plural agree") << QStringList{"1 cup", "2 Cups"} << "3 cups";
        QTest::newRow("repeated joins add into their parts")
            << QStringList{"3", "2.5 pint", "1 pint", "2"} << "5 + 3.5 pints";
        QTest::newRow("a joined total written before adds up")
            << QStringList{"1 cup + 2 tbsp", "1 tbsp", "1 cup"} << "2 cups + 3 tbsp";
        QTest::newRow("decimal comma kept") << QStringList{"0,5 kg", "1 kg"} << "1,5 kg";
        QTest::newRow("a restated amount follows")
            << QStringList{"1 cup (250 ml)", "1 cup (250 ml)"} << "2 cups (500 ml)";
        QTest::newRow("none, then an amount") << QStringList{"-", "2.5 pint"} << "2.5 pint";
        QTest::newRow("an amount, then none") << QStringList{"3", "-"} << "3";
        QTest::newRow("a blank adds nothing") << QStringList{"3", "  "} << "3";
        QTest::newRow("never an amount") << QStringList{"-", "-"} << "-";
        QTest::newRow("a text without a number, once") << QStringList{"to taste", "to taste"} << "to taste";
        QTest::newRow("a range is never dropped")
            << QStringList{"1-2 cloves", "1-2 cloves", "1 clove"} << "1-2 cloves + 1-2 cloves + 1 clove";
    }
    void combined() {
        QFETCH(QStringList, amounts);
        QFETCH(QString, needed);
        const auto optional = [](const QString& text) {
            return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
        };
        std::optional<QString> total;
        for (const QString& amount : amounts)
            total = QuantitySum::combined(total, optional(amount));
        QCOMPARE(total.value_or(QStringLiteral("-")), needed);
    }
};

QTEST_APPLESS_MAIN(TestQuantitySum)
#include "tst_quantitysum.moc"
