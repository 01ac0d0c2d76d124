#pragma once
// Scaling an ingredient's display quantity ("200 g", "¾ cup", "1 1/2 cups",
// "2 to 3 cloves") from a recipe's servings to a number of portions. One reader
// serves both the recipe views and the plan wizard; they differ only at equal
// servings and portions, where the recipe views still show the numbers in their
// normal form ("1.50 cups" reads "1.5 cups") and the wizard keeps the text.
//
// A number is a plain decimal ("2", "1.5", "0,5": a comma followed by one or
// two digits is a decimal comma), a whole number and a fraction ("1½", "1 ½",
// "1 1/2"), a fraction glyph ("½") or a slash fraction ("1/2"). A quantity is
// a number, or a range of two ("1-2", "1 – 2", "2 to 3"), followed by the text
// after it; several quantities may be added up with "+" ("¼ cup + 2 tbsp").
// Every quantity of it is scaled, or none: a text that is not read whole comes
// back as it is. Not read are a text without a leading number ("to taste"),
// "1,000" (a thousands separator or a decimal comma: nobody can tell), a
// fraction over zero ("1/0"), a number too large for a double, a line break
// after the number, decimals set apart from their number ("1 ,5 kg"), and
// every quantity of a recipe whose servings are 0 or less.
//
// The text after a quantity's number may hold numbers of its own. One that
// gives the size of what is counted stays as written: right after the number
// ("1 (15 oz) can", "2 14-oz cans"), after a container word ("1 can (400 g)")
// or after "x" or "×" ("1 x 400 g tin"), and so does the same size in another
// unit after it ("1 can (400 g / 14 oz)"). One with a unit after it says the
// quantity again and scales with it ("2 cups (500 ml)" doubled reads "4 cups
// (1000 ml)", "plus 2 tbsp", "about 900 g"), as does the quantity's other
// choice ("1 or 2 cloves" reads "2 or 4 cloves"). Any other number is no
// amount and stays as written: a percentage ("1 cup 2% milk"), part of a name
// ("5-spice powder", "00 flour"), a type ("flour (type 405)"), a length or a
// temperature; so does one that cannot be read ("(about 1,000 g)") or that
// runs into another number, while the quantity scales.
// Blanks are any Unicode spaces, no-break and thin ones included.
//
// A scaled number is written as an integer when it is within 0.000001 of one,
// else with one decimal, rounded to the nearest tenth of its exact value with
// exact halves going up (1.25 reads 1.3), and a trailing ".0" dropped; with a
// decimal comma when the text wrote one ("1,5 kg" doubled reads "3 kg", halved
// "0,8 kg"). The text after a number keeps its own characters, its amounts'
// digits apart, and loses surrounding blanks; one blank separates it from the
// number, none when it begins with a comma or a semicolon ("2, chopped"). Range
// and sum separators stay as they were written.

#include <QString>

#include <optional>

namespace QuantityScaling {

// A quantity text that is one number and the text after it.
struct Reading {
    double value = 0;
    QString rest; // trimmed, as written
    // The number, or an amount after it that restates it, was written with a
    // decimal comma ("0,5").
    bool decimalComma = false;
};

// The number of a text that is exactly one readable number and the text after
// it; none for anything else (no leading number, a range, a sum, a text that
// is not read whole: see above).
[[nodiscard]] std::optional<Reading> read(const QString& text);

// The reading written with another number, as a total of several lines is:
// the amounts after it that restate it in proportion (as written when the
// reading's number is 0), and its unit word ("cup", or "can" in "(15 oz) can")
// in the plural the units table gives it when the number written is above 1
// ("2 cups"; "2 tbsp" has none). None when a number is not finite.
[[nodiscard]] std::optional<QString> write(const Reading& reading, double value);

// The number as the scaled quantity shows it (see above), with a decimal point.
[[nodiscard]] QString formatNumber(double value);

// The recipe views' rule: every readable quantity is rewritten, also at equal
// servings and portions.
[[nodiscard]] QString scaleForRecipe(const QString& text, int servings, int portions);

// The plan wizard's rule: at equal servings and portions the text is kept as it is.
[[nodiscard]] QString scaleForPlan(const QString& text, int servings, int portions);

} // namespace QuantityScaling
