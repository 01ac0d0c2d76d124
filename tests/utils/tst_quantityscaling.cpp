// Scaling of display quantities: the recipe views' rule and the plan wizard's,
// over plain decimals, decimal commas, fraction glyphs, mixed and slash
// fractions, ranges and sums, amounts after the number (package sizes that
// stay, amounts that restate the quantity and scale), Unicode blanks, the texts
// that must come back untouched, and a total written from a reading.

#include "utils/quantityscaling.h"

#include <QTest>

class TestQuantityScaling : public QObject {
    Q_OBJECT

private slots:
    void recipeRule_data();
    void recipeRule();
    void planRule_data();
    void planRule();
    void numberText_data();
    void numberText();
    void reading_data();
    void reading();
    void blanks_data();
    void blanks();
    void total_data();
    void total();
};

namespace {
void columns() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("servings");
    QTest::addColumn<int>("portions");
    QTest::addColumn<QString>("expected");
}
} // namespace

void TestQuantityScaling::recipeRule_data() {
    columns();
    // The detail card's worked examples.
    QTest::newRow("grams up") << "200 g" << 4 << 6 << "300 g";
    QTest::newRow("three quarters") << "¾ cup" << 4 << 6 << "1.1 cup";
    QTest::newRow("bare number") << "2" << 4 << 6 << "3";
    QTest::newRow("no number") << "salt to taste" << 4 << 6 << "salt to taste";
    QTest::newRow("quarter doubled") << "¼ tsp" << 4 << 8 << "0.5 tsp";
    QTest::newRow("onions") << "2 onions" << 4 << 5 << "2.5 onions";
    QTest::newRow("cloves") << "4 cloves" << 4 << 5 << "5 cloves";
    // Equal servings and portions still normalise.
    QTest::newRow("equal trailing zero") << "1.50 cups" << 4 << 4 << "1.5 cups";
    QTest::newRow("equal point zero") << "2.0" << 4 << 4 << "2";
    QTest::newRow("equal half glyph") << "½ cup" << 4 << 4 << "0.5 cup";
    QTest::newRow("equal two blanks") << "3  eggs" << 4 << 4 << "3 eggs";
    QTest::newRow("equal mixed glyph") << "1½ cups" << 2 << 2 << "1.5 cups";
    // A glyph right after a fraction or a decimal is no number of ours: rewriting
    // "0/2½" as "0 ½" would make a mixed number of it on the next pass.
    QTest::newRow("fraction then glyph") << "0/2½s" << 4 << 4 << "0/2½s";
    QTest::newRow("decimal then glyph") << "0.5½g" << 4 << 8 << "0.5½g";
    QTest::newRow("rest starts with a fraction") << "1 1/1 1/2v" << 9 << 9 << "1 1/1 1/2v";
    QTest::newRow("rest starts with a range end") << "2to 1x" << 4 << 4 << "2to 1x";
    // Mixed, slash and other glyph fractions.
    QTest::newRow("digit and glyph") << "1½ cups" << 2 << 4 << "3 cups";
    QTest::newRow("digit blank glyph") << "1 ½ cups" << 2 << 4 << "3 cups";
    QTest::newRow("mixed slash") << "1 1/2 cups" << 2 << 4 << "3 cups";
    QTest::newRow("slash") << "1/2 cup" << 1 << 3 << "1.5 cup";
    QTest::newRow("fraction slash") << "3⁄4 cup" << 1 << 2 << "1.5 cup";
    QTest::newRow("third") << "⅓ cup" << 1 << 3 << "1 cup";
    QTest::newRow("two thirds") << "⅔ cup" << 2 << 3 << "1 cup";
    QTest::newRow("eighth") << "⅛ tsp" << 1 << 4 << "0.5 tsp";
    QTest::newRow("number then words") << "2 large eggs, beaten" << 2 << 3 << "3 large eggs, beaten";
    QTest::newRow("number then other number") << "2 14-oz cans" << 2 << 4 << "4 14-oz cans";
    // Decimal commas: one or two digits after the comma, written back with a comma.
    QTest::newRow("comma at own portions") << "0,5 kg" << 4 << 4 << "0,5 kg";
    QTest::newRow("comma trailing zero") << "1,50 kg" << 4 << 4 << "1,5 kg";
    QTest::newRow("comma two digits") << "1,25 l" << 1 << 2 << "2,5 l";
    QTest::newRow("comma to a whole") << "0,5 kg" << 1 << 2 << "1 kg";
    QTest::newRow("comma halves up") << "0,25 kg" << 1 << 3 << "0,8 kg";
    QTest::newRow("comma then words") << "2, chopped" << 1 << 2 << "4, chopped";
    QTest::newRow("comma then words, own portions") << "2 , chopped" << 2 << 2 << "2, chopped";
    // Both ends of a range, the separator as written.
    QTest::newRow("range") << "1-2 cloves" << 2 << 4 << "2-4 cloves";
    QTest::newRow("range en dash spaced") << "1 – 2 cups" << 2 << 4 << "2 – 4 cups";
    QTest::newRow("range to") << "2 to 3 cloves" << 2 << 3 << "3 to 4.5 cloves";
    QTest::newRow("range glyphs") << "½-¾ cup" << 1 << 2 << "1-1.5 cup";
    QTest::newRow("range commas") << "0,5-1 kg" << 2 << 3 << "0,8-1,5 kg";
    QTest::newRow("range at own portions") << "2 - 3 cloves" << 4 << 4 << "2 - 3 cloves";
    QTest::newRow("to taste is no range") << "1 to taste" << 1 << 2 << "2 to taste";
    // Every term of a sum.
    QTest::newRow("sum") << "¼ cup + 2 tbsp" << 1 << 2 << "0.5 cup + 4 tbsp";
    QTest::newRow("sum of three, tight") << "1 cup+2 tbsp +1 tsp" << 1 << 3 << "3 cup+6 tbsp +3 tsp";
    QTest::newRow("plus then words") << "2 cups + more to taste" << 1 << 2 << "4 cups + more to taste";
    // Unread texts stay as they are, rather than half-scaled.
    QTest::newRow("thousands or decimal") << "1,000 g" << 1 << 2 << "1,000 g";
    QTest::newRow("thousands at own portions") << "1,000 g" << 2 << 2 << "1,000 g";
    QTest::newRow("range to thousands") << "500-1,000 g" << 1 << 2 << "500-1,000 g";
    QTest::newRow("sum with thousands") << "1 kg + 1,500 g" << 1 << 2 << "1 kg + 1,500 g";
    QTest::newRow("range over zero") << "1-1/0 cup" << 1 << 2 << "1-1/0 cup";
    QTest::newRow("blank before decimals") << "1 ,5 kg" << 1 << 2 << "1 ,5 kg";
    QTest::newRow("line break in a sum") << "1 cup\n+ 2 tbsp" << 1 << 2 << "1 cup\n+ 2 tbsp";
    QTest::newRow("over zero") << "1/0 cup" << 2 << 4 << "1/0 cup";
    QTest::newRow("slash without denominator") << "1/ cup" << 2 << 4 << "1/ cup";
    QTest::newRow("mixed over zero") << "1 1/0 cup" << 2 << 4 << "1 1/0 cup";
    QTest::newRow("line break in rest") << "2 cups\nsifted" << 2 << 4 << "2 cups\nsifted";
    QTest::newRow("empty") << "" << 2 << 4 << "";
    QTest::newRow("leading blank") << " 2 cups" << 2 << 4 << " 2 cups";
    QTest::newRow("servings zero") << "2 cups" << 0 << 4 << "2 cups";
    QTest::newRow("servings negative") << "2 cups" << -1 << 4 << "2 cups";
    // A dash that starts a word is no range.
    QTest::newRow("dash word") << "2 - about a cup" << 1 << 2 << "4 - about a cup";
    // Amounts after the number: a package size stays as written...
    QTest::newRow("size in brackets after the number") << "1 (15 oz) can" << 1 << 2 << "2 (15 oz) can";
    QTest::newRow("size after a container") << "1 can (15 oz) chickpeas" << 1 << 3 << "3 can (15 oz) chickpeas";
    QTest::newRow("size after a plural container") << "2 Jars, 340 g" << 2 << 3 << "3 Jars, 340 g";
    QTest::newRow("size after x") << "1 x 400 g tin" << 1 << 2 << "2 x 400 g tin";
    QTest::newRow("size after ×") << "2×400 g tins" << 1 << 2 << "4 ×400 g tins";
    QTest::newRow("size range after a container") << "1 bag (1-2 kg)" << 1 << 2 << "2 bag (1-2 kg)";
    // ...and any other restates the quantity and scales with it.
    QTest::newRow("restated in brackets") << "2 cups (500 ml) stock" << 1 << 2 << "4 cups (1000 ml) stock";
    QTest::newRow("restated after words") << "1 lb chicken (about 450 g)" << 2 << 4 << "2 lb chicken (about 900 g)";
    QTest::newRow("restated range") << "1 cup (250-300 ml)" << 1 << 2 << "2 cup (500-600 ml)";
    QTest::newRow("restated glyph") << "1 cup (½ pint)" << 1 << 3 << "3 cup (1.5 pint)";
    QTest::newRow("or") << "1 or 2 cloves" << 1 << 2 << "2 or 4 cloves";
    QTest::newRow("words then a number") << "2 cups plus 2 tbsp" << 1 << 2 << "4 cups plus 4 tbsp";
    QTest::newRow("restated in a sum") << "1 cup (250 ml) + 2 tbsp" << 1 << 2 << "2 cup (500 ml) + 4 tbsp";
    QTest::newRow("restated, decimal comma") << "1,5 kg (3.3 lb)" << 1 << 2 << "3 kg (6,6 lb)";
    QTest::newRow("restated, own portions") << "1 cup (250.0 ml)" << 2 << 2 << "1 cup (250 ml)";
    // A number that is no amount stays as written: a percentage, part of a
    // name, a type, a length; so does every unit of a package size.
    QTest::newRow("percentage") << "1 cup 2% milk" << 2 << 4 << "2 cup 2% milk";
    QTest::newRow("percentage after a blank") << "2 tbsp 70 % dark chocolate" << 2 << 4 << "4 tbsp 70 % dark chocolate";
    QTest::newRow("part of a name") << "1 tsp 5-spice powder" << 2 << 4 << "2 tsp 5-spice powder";
    QTest::newRow("flour grade") << "1 cup 00 flour" << 2 << 4 << "2 cup 00 flour";
    QTest::newRow("type") << "2 cups flour (type 405)" << 2 << 4 << "4 cups flour (type 405)";
    QTest::newRow("length") << "1 piece ginger (5 cm)" << 2 << 4 << "2 piece ginger (5 cm)";
    QTest::newRow("package in two units") << "1 can (400 g / 14 oz)" << 2 << 4 << "2 can (400 g / 14 oz)";
    QTest::newRow("package in two units, or") << "1 x 400 g or 14 oz tin" << 1 << 3 << "3 x 400 g or 14 oz tin";
    QTest::newRow("package then restated") << "1 can (400 g), about 2 cups" << 1 << 2 << "2 can (400 g), about 4 cups";
    // ...while one with a unit or the quantity's other choice restates it.
    QTest::newRow("restated in two units") << "1 cup (250 ml / 8 fl oz)" << 1 << 2 << "2 cup (500 ml / 16 fl oz)";
    QTest::newRow("restated, glued unit") << "1 lb (about 450g)" << 1 << 2 << "2 lb (about 900g)";
    QTest::newRow("other choice") << "1 or 2 large eggs" << 2 << 4 << "2 or 4 large eggs";
    QTest::newRow("other choice, a percentage") << "1 or 2% milk" << 1 << 2 << "2 or 2% milk";
    // What cannot be read after the number stays; the quantity still scales.
    QTest::newRow("thousands restated") << "1 lb (about 1,000 g)" << 1 << 2 << "2 lb (about 1,000 g)";
    QTest::newRow("number in a word") << "1 cup B-12" << 1 << 2 << "2 cup B-12";
    QTest::newRow("fraction over zero restated") << "1 cup (1/0 l)" << 1 << 2 << "2 cup (1/0 l)";
    // Nor is a quantity half-scaled when an amount after it would scale beyond a double.
    const QString nearMax = "1 cup (" + QString(308, u'9') + " ml)";
    QTest::newRow("restated beyond a double") << nearMax << 1 << 20 << nearMax;
}

void TestQuantityScaling::recipeRule() {
    QFETCH(QString, text);
    QFETCH(int, servings);
    QFETCH(int, portions);
    QFETCH(QString, expected);
    QCOMPARE(QuantityScaling::scaleForRecipe(text, servings, portions), expected);
}

void TestQuantityScaling::planRule_data() {
    columns();
    // The plan wizard's worked examples.
    QTest::newRow("cups") << "2 cups" << 4 << 6 << "3 cups";
    QTest::newRow("grams down") << "200 g" << 4 << 3 << "150 g";
    QTest::newRow("two thirds of a cup") << "1 cup" << 3 << 2 << "0.7 cup";
    QTest::newRow("half tsp") << "½ tsp" << 2 << 4 << "1 tsp";
    QTest::newRow("blank inserted") << "12oz" << 2 << 1 << "6 oz";
    QTest::newRow("2.04 reads 2") << "1.02 l" << 1 << 2 << "2 l";
    QTest::newRow("words") << "pinch of salt" << 2 << 4 << "pinch of salt";
    QTest::newRow("equal keeps glyphs") << "1½ cups" << 4 << 4 << "1½ cups";
    QTest::newRow("equal keeps zeros") << "1.50 cups" << 4 << 4 << "1.50 cups";
    QTest::newRow("third of a cup") << "1 cup" << 3 << 1 << "0.3 cup";
    QTest::newRow("eggs") << "3 eggs" << 2 << 1 << "1.5 eggs";
    QTest::newRow("quarter goes up") << "1 cup" << 4 << 1 << "0.3 cup";
    QTest::newRow("one and a quarter goes up") << "5 cups" << 4 << 1 << "1.3 cups";
    QTest::newRow("three quarters goes up") << "3 cups" << 4 << 1 << "0.8 cups";
    QTest::newRow("a pinch") << "a pinch" << 2 << 4 << "a pinch";
    QTest::newRow("half alone") << "½" << 2 << 4 << "1";
    // 0.7 is stored as 0.69999…, so half of it is below 0.35 and goes down.
    QTest::newRow("stored value below the half") << "0.7 l" << 2 << 1 << "0.3 l";
    // Ranges, sums and decimal commas scale whole here too; at equal servings
    // and portions the text stays as written.
    QTest::newRow("comma kept at equal") << "0,50 kg" << 4 << 4 << "0,50 kg";
    QTest::newRow("comma halved") << "1,5 kg" << 2 << 1 << "0,8 kg";
    QTest::newRow("range to, one and a half") << "2 to 3 cloves" << 2 << 3 << "3 to 4.5 cloves";
    QTest::newRow("range en dash") << "2–3 tbsp" << 1 << 2 << "4–6 tbsp";
    QTest::newRow("sum") << "¼ cup + 2 tbsp" << 1 << 2 << "0.5 cup + 4 tbsp";
    QTest::newRow("thousands") << "1,000 g" << 1 << 2 << "1,000 g";
    // Amounts after the number, as the recipe views take them.
    QTest::newRow("restated") << "1 lb chicken (about 450 g)" << 1 << 2 << "2 lb chicken (about 900 g)";
    QTest::newRow("package size") << "1 (15 oz) can" << 2 << 4 << "2 (15 oz) can";
    QTest::newRow("restated kept at equal") << "2 cups (500.0 ml)" << 4 << 4 << "2 cups (500.0 ml)";
}

void TestQuantityScaling::planRule() {
    QFETCH(QString, text);
    QFETCH(int, servings);
    QFETCH(int, portions);
    QFETCH(QString, expected);
    QCOMPARE(QuantityScaling::scaleForPlan(text, servings, portions), expected);
}

void TestQuantityScaling::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Exact halves of a tenth go up; values just below a half (0.35 is stored
    // as 0.34999…) go down; whole numbers lose their decimals.
    QTest::newRow("0.25") << 0.25 << "0.3";
    QTest::newRow("0.75") << 0.75 << "0.8";
    QTest::newRow("1.25") << 1.25 << "1.3";
    QTest::newRow("2.25") << 2.25 << "2.3";
    QTest::newRow("0.35") << 0.35 << "0.3";
    QTest::newRow("1.05") << 1.05 << "1.1";
    QTest::newRow("2.96") << 2.96 << "3";
    QTest::newRow("2.7") << 2.7 << "2.7";
    QTest::newRow("near whole") << 3.0000004 << "3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("large") << 123456789.0 << "123456789";
}

void TestQuantityScaling::numberText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QuantityScaling::formatNumber(value), expected);
}

void TestQuantityScaling::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("rest");
    QTest::newRow("mixed slash") << "1 1/2 cups" << true << 1.5 << "cups";
    QTest::newRow("glyph alone") << "½" << true << 0.5 << "";
    QTest::newRow("words") << "to taste" << false << 0.0 << "";
    QTest::newRow("decimal comma") << "0,5 kg" << true << 0.5 << "kg";
    // Only a text that is one number reads as one.
    QTest::newRow("range") << "2 to 3 cloves" << false << 0.0 << "";
    QTest::newRow("sum") << "¼ cup + 2 tbsp" << false << 0.0 << "";
    QTest::newRow("thousands") << "1,000 g" << false << 0.0 << "";
    QTest::newRow("amount after") << "1 cup (250 ml)" << true << 1.0 << "cup (250 ml)";
    QTest::newRow("no-break blank trimmed") << "2 cups\u202F" << true << 2.0 << "cups";
    // A number beyond a double is no number to scale: it read as infinity, and
    // such a number over another as NaN.
    const QString huge(400, u'9');
    QTest::newRow("whole beyond a double") << huge + " g" << false << 0.0 << "";
    QTest::newRow("beyond a double over beyond a double") << huge + "/" + huge + " g" << false << 0.0 << "";
    QTest::newRow("over a number beyond a double") << "1/" + huge + " g" << true << 0.0 << "g";
}

void TestQuantityScaling::reading() {
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    QFETCH(QString, rest);
    const std::optional<QuantityScaling::Reading> reading = QuantityScaling::read(text);
    QCOMPARE(reading.has_value(), reads);
    if (reading) {
        QCOMPARE(reading->value, value);
        QCOMPARE(reading->rest, rest);
    }
}

// A no-break, thin or narrow no-break space stands wherever a space may: the
// reading of the numbers and the split of the text after them agree on it.
void TestQuantityScaling::blanks_data() {
    columns();
    struct Case {
        const char* name;
        const char16_t* text;
        int servings;
        int portions;
        const char16_t* expected;
    };
    // "_" stands for the blank under test.
    static const Case cases[] = {
        {"restated after a blank", u"1 cup_(250 ml)", 1, 2, u"2 cup_(500 ml)"},
        {"size after the number", u"1_(15_oz) can", 1, 2, u"2 (15_oz) can"},
        {"size after a container", u"1 can_(400_g)", 1, 2, u"2 can_(400_g)"},
        {"size after the number, blank inside", u"1 (_15 oz) can", 1, 2, u"2 (_15 oz) can"},
        {"size after a container, blank inside", u"1 can (_400 g)", 1, 2, u"2 can (_400 g)"},
        {"size after x", u"1_x_400 g tin", 1, 2, u"2 x_400 g tin"},
        {"range", u"2_to_3 cloves", 1, 2, u"4_to_6 cloves"},
        {"restated range", u"2 cups (250_to_300 ml)", 1, 2, u"4 cups (500_to_600 ml)"},
        {"mixed number", u"1_½ cups", 2, 4, u"3 cups"},
        {"restated mixed number", u"1 cup (2_1/2 pints)", 1, 2, u"2 cup (5 pints)"},
        {"sum", u"¼ cup_+_2 tbsp", 1, 2, u"0.5 cup_+_4 tbsp"},
        {"number then another", u"1 cup (2_3 ml)", 1, 2, u"2 cup (2_6 ml)"},
        {"percentage", u"1 cup_2_% milk", 1, 2, u"2 cup_2_% milk"},
    };
    static const char16_t blanks[] = {0x00A0, 0x2009, 0x202F};
    for (const char16_t blank : blanks) {
        for (const Case& c : cases) {
            QString text = QString::fromUtf16(c.text);
            QString expected = QString::fromUtf16(c.expected);
            QTest::addRow("%s, U+%04X", c.name, unsigned(blank))
                << text.replace(u'_', QChar(blank)) << c.servings << c.portions << expected.replace(u'_', QChar(blank));
        }
    }
}

void TestQuantityScaling::blanks() {
    QFETCH(QString, text);
    QFETCH(int, servings);
    QFETCH(int, portions);
    QFETCH(QString, expected);
    QCOMPARE(QuantityScaling::scaleForRecipe(text, servings, portions), expected);
    QCOMPARE(QuantityScaling::scaleForPlan(text, servings, portions), expected);
}

// A total of several lines, written as its first line would be at that number.
void TestQuantityScaling::total_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plural above 1") << "1 cup" << 2.0 << "2 cups";
    QTest::newRow("capitalised") << "1 Cup" << 3.0 << "3 Cups";
    QTest::newRow("capitals") << "1 CUP" << 1.5 << "1.5 CUPS";
    QTest::newRow("one stays singular") << "½ cup" << 1.0 << "1 cup";
    QTest::newRow("written as one") << "1 cup" << 1.02 << "1 cup";
    QTest::newRow("below one") << "¼ cup" << 0.75 << "0.8 cup";
    QTest::newRow("plural already") << "1 cups" << 2.0 << "2 cups";
    QTest::newRow("no plural known") << "1 tbsp" << 2.0 << "2 tbsp";
    QTest::newRow("the first word only") << "1 large egg" << 2.0 << "2 large egg";
    QTest::newRow("a whole word only") << "1 cupful" << 2.0 << "2 cupful";
    QTest::newRow("irregular, then words") << "1 leaf, torn" << 3.0 << "3 leaves, torn";
    QTest::newRow("container after its size") << "1 (15 oz) can" << 2.0 << "2 (15 oz) cans";
    QTest::newRow("container before its size") << "1 can (400 g)" << 2.0 << "2 cans (400 g)";
    QTest::newRow("restated in proportion") << "1 cup (250 ml)" << 3.0 << "3 cups (750 ml)";
    QTest::newRow("decimal comma") << "0,5 kg" << 0.75 << "0,8 kg";
    QTest::newRow("from nothing, restated as written") << "0 cup (250 ml)" << 0.0 << "0 cup (250 ml)";
    QTest::newRow("bare number") << "2" << 4.0 << "4";
    QTest::newRow("not finite") << "1 cup" << qInf() << "<none>";
}

void TestQuantityScaling::total() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const std::optional<QuantityScaling::Reading> reading = QuantityScaling::read(text);
    QVERIFY(reading);
    QCOMPARE(QuantityScaling::write(*reading, value).value_or(QStringLiteral("<none>")), expected);
}

QTEST_APPLESS_MAIN(TestQuantityScaling)
#include "tst_quantityscaling.moc"
