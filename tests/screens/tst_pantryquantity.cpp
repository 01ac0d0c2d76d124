// Amounts of the pantry's item sheets: step sizes, the number and needed-
// quantity texts, what a needed quantity reads as (the glyph forms the sheets
// write included), typed numbers, and the counts Save and Mark as bought
// store. A round trip over quarters and units: what is written reads back.

#include "screens/pantry/pantryquantity.h"

#include <QTest>

using namespace PantryQuantity;

// Follows an amount through the pantry's conversions: a number and unit become text or display
// parts, a text becomes a number and unit again, and a number becomes the whole count that is
// stored. Tables cover the single conversions, and a loop then joins writing and reading to show
// that they agree. Reading can refuse a text, which an empty optional reports, so those slots
// check for a value before they look at it. A change to the written form therefore has to be
// matched in the reader.
class TestPantryQuantity : public QObject {
    Q_OBJECT

private slots:
    void stepFor_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("step");
        // For grams the step shrinks with the amount: 100 at 500, 50 at 250, 10 at 20 and 5 at 10.
        // The rows fix these points and not the exact borders between them.
        QTest::newRow("grams 500") << 500.0 << "g" << 100.0;
        QTest::newRow("grams 250") << 250.0 << "grams" << 50.0;
        // Units are recognised in several spellings: upper case, a closing dot and long forms all
        // count, as "Gr.", "LBS", "fl. oz" and "milliliters" show.
        QTest::newRow("grams 20") << 20.0 << "Gr." << 10.0;
        QTest::newRow("grams 10") << 10.0 << "g" << 5.0;
        QTest::newRow("kg") << 3.0 << "kg" << 0.5;
        QTest::newRow("lbs") << 1.0 << "LBS" << 0.5;
        QTest::newRow("ml 200") << 200.0 << "ml" << 50.0;
        QTest::newRow("ml 50") << 50.0 << "milliliters" << 25.0;
        // Small volumes do not follow the gram steps: 10 ml moves by 10, while 10 g moves by 5.
        QTest::newRow("ml 10") << 10.0 << "ml" << 10.0;
        QTest::newRow("cups") << 1.0 << "cups" << 0.25;
        QTest::newRow("fl oz") << 1.0 << "fl. oz" << 0.25;
        QTest::newRow("tsp") << 1.0 << "tsp" << 0.25;
        QTest::newRow("pieces") << 1.0 << "" << 1.0;
        // Litres move by whole units like pieces and cans, not by halves like kilograms.
        QTest::newRow("litre") << 1.0 << "l" << 1.0;
        QTest::newRow("can") << 4.0 << "can" << 1.0;
    }
    void stepFor() {
        QFETCH(double, value);
        QFETCH(QString, unit);
        // Inside this slot the bare name would find the slot itself, so the namespace has to be
        // written out. The same holds for parseQty and parseTyped below. QTEST compares with the
        // column of the given name and needs no QFETCH for it.
        QTEST(PantryQuantity::stepFor(value, unit), "step");
    }

    void texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("numStr");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("whole") << 2.0 << ""
                               << "2"
                               << "2" << QStringList{"2"};
        QTest::newRow("mixed half") << 1.5 << "cup"
                                    << "1.5"
                                    << "1 ½ cup" << QStringList{"1", "½", "cup"};
        QTest::newRow("quarter alone") << 0.25 << "tsp"
                                       << "0.25"
                                       << "¼ tsp" << QStringList{"¼", "tsp"};
        QTest::newRow("three quarters") << 1.75 << "cups"
                                        << "1.75"
                                        << "1 ¾ cups" << QStringList{"1", "¾", "cups"};
        // The two texts treat the same value differently: numStr rounds to two decimals, 2.26,
        // while the formatted text takes a fraction this close to a quarter as ¼.
        QTest::newRow("near a quarter") << 2.259 << "cup"
                                        << "2.26"
                                        << "2 ¼ cup" << QStringList{"2", "¼", "cup"};
        QTest::newRow("third") << 0.33 << ""
                               << "0.33"
                               << "0.33" << QStringList{"0.33"};
        // 0.3 is 0.05 away from a quarter and must stay a decimal. Snapping it to ¼ would change
        // the amount, and the round trip below would no longer get 0.3 back.
        QTest::newRow("tenths stay") << 0.3 << "g"
                                     << "0.3"
                                     << "0.3 g" << QStringList{"0.3", "g"};
        QTest::newRow("1.4 kg") << 1.4 << "kg"
                                << "1.4"
                                << "1.4 kg" << QStringList{"1.4", "kg"};
        QTest::newRow("piece shown") << 2.0 << "piece"
                                     << "2"
                                     << "2 piece" << QStringList{"2", "piece"};
    }
    void texts() {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QTEST(numStr(value), "numStr");
        // In these rows the formatted text equals the display parts joined by blanks, so a change
        // to one of the two functions usually calls for the same change in the other.
        QTEST(formatQtyStr(value, unit), "formatted");
        QTEST(displayParts(value, unit, false), "parts");
    }

    void inHomeHidesPiece() {
        // With the last argument true the unit "piece" is left out and the number stands alone.
        QCOMPARE(displayParts(3, "piece", true), QStringList{"3"});
        QCOMPARE(displayParts(3, "piece", false), (QStringList{"3", "piece"}));
    }

    void parseQty_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("mixed") << "1 1/2 cups" << true << 1.5 << "cups";
        QTest::newRow("fraction") << "3/4 cup" << true << 0.75 << "cup";
        QTest::newRow("glued unit") << "500g" << true << 500.0 << "g";
        QTest::newRow("bare") << "2" << true << 2.0 << "";
        QTest::newRow("decimal") << " 0.3 g " << true << 0.3 << "g";
        QTest::newRow("glyph after whole") << "1 ½ cups" << true << 1.5 << "cups";
        // The glyph may follow the whole number with or without a blank; in both cases the two are
        // added, 1 + 0.5.
        QTest::newRow("glyph glued") << "1½ cups" << true << 1.5 << "cups";
        QTest::newRow("glyph alone") << "½ cup" << true << 0.5 << "cup";
        QTest::newRow("three quarters") << "2 ¾" << true << 2.75 << "";
        QTest::newRow("words") << "a pinch" << false << 0.0 << "";
        QTest::newRow("empty") << "  " << false << 0.0 << "";
        // Zero is refused like unreadable text, so an amount that was read is never 0 in these
        // rows.
        QTest::newRow("zero") << "0 g" << false << 0.0 << "";
        // A denominator of 0 must be caught before dividing, since 1/0 would give infinity and 0/0
        // no number at all.
        QTest::newRow("zero denominator") << "1/0 cup" << false << 0.0 << "";
        QTest::newRow("0/0") << "0/0" << false << 0.0 << "";
    }
    void parseQty() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        const std::optional<Amount> amount = PantryQuantity::parseQty(text);
        QCOMPARE(amount.has_value(), reads);
        // Refused texts end here: there is no amount to look into, and reading an empty optional
        // is undefined behaviour.
        if (!reads)
            return;
        QFETCH(double, value);
        QCOMPARE(amount->value, value);
        QTEST(amount->unit, "unit");
    }

    // What the to-buy sheet writes, it reads back: every quarter up to 20 in every unit.
    void roundTripOverQuartersAndUnits() {
        // The list includes the empty unit and "fl oz", whose blank must not cut the unit short
        // when the text is read back.
        const QStringList units{"", "piece", "g", "kg", "cup", "cups", "tbsp", "tsp", "can", "fl oz", "ml"};
        for (int quarters = 1; quarters <= 80; ++quarters) {
            // Quarters are exact in binary, so what is read back can match without a rounding
            // error. 80 quarters make 20, and 7 quarters make 1.75, written with ¾.
            const double value = quarters / 4.0;
            for (const QString& unit : units) {
                const QString text = formatQtyStr(value, unit);
                const std::optional<Amount> back = PantryQuantity::parseQty(text);
                // The loops have no row names, so the message carries the text that could not be
                // read.
                QVERIFY2(back.has_value(), qPrintable(text));
                QCOMPARE(back->value, value);
                QCOMPARE(back->unit, unit);
            }
        }
        // These values lie off the quarters and must come back as decimals. 2.05 is close to a
        // whole number and 12.6 close to a half, yet neither may be rounded to it.
        for (const double value : {0.3, 1.4, 2.05, 12.6}) {
            const std::optional<Amount> back = PantryQuantity::parseQty(formatQtyStr(value, "g"));
            QVERIFY(back.has_value());
            QCOMPARE(back->value, value);
        }
    }

    void parseTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // A decimal comma is read like a point.
        QTest::newRow("comma") << "1,5" << true << 1.5;
        QTest::newRow("blanks") << " 2 " << true << 2.0;
        QTest::newRow("zero") << "0" << false << 0.0;
        QTest::newRow("negative") << "-2" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Qt's number parsing accepts "inf" and "nan" as numbers, so a successful conversion alone
        // is not enough to accept a typed text.
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        // Too large a number is accepted and cut to 9999, while zero and negative numbers are
        // refused and not raised to some minimum.
        QTest::newRow("huge") << "1e300" << true << 9999.0;
        QTest::newRow("above the cap") << "12000" << true << 9999.0;
    }
    void parseTyped() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const std::optional<double> value = PantryQuantity::parseTyped(text);
        QCOMPARE(value.has_value(), accepted);
        if (accepted)
            QTEST(*value, "value");
    }

    void counts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("half up") << 0.5 << 1;
        // Halves round away from zero, so 2.5 gives 3; rounding to the even neighbour would give
        // 2.
        QTest::newRow("2.5 away from zero") << 2.5 << 3;
        QTest::newRow("1.4") << 1.4 << 1;
        // 0.25 rounds to 0 and is then raised to 1, the smallest count. At the other end 12000 is
        // cut to 9999.
        QTest::newRow("below 1") << 0.25 << 1;
        QTest::newRow("cap") << 12000.0 << 9999;
    }
    void counts() {
        QFETCH(double, value);
        QTEST(countOf(value), "count");
    }

    void boughtCounts_data() {
        QTest::addColumn<QString>("needed");
        QTest::addColumn<int>("count");
        QTest::newRow("2000 g capped as Save") << "2000 g" << 2000;
        QTest::newRow("large") << "20000 g" << 9999;
        // The count comes from the number, whatever the unit: 1.5 cups round up to 2, and 2000 g
        // stay 2000.
        QTest::newRow("glyph") << "1 ½ cups" << 2;
        // A text without a readable amount counts as 1, so marking such an item as bought still
        // stores something.
        QTest::newRow("unreadable") << "a bag" << 1;
        QTest::newRow("0.3 g") << "0.3 g" << 1;
    }
    void boughtCounts() {
        QFETCH(QString, needed);
        QTEST(boughtCount(needed), "count");
    }
};

QTEST_GUILESS_MAIN(TestPantryQuantity)
#include "tst_pantryquantity.moc"
