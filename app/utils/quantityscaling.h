#pragma once
// Scaling an ingredient's display quantity ("200 g", "¾ cup", "1 1/2 cups") from
// a recipe's servings to a number of portions. One reader of the leading
// quantity serves both the recipe views and the plan wizard; they differ only at
// equal servings and portions, where the recipe views still show the number in
// its normal form ("1.50 cups" reads "1.5 cups") and the wizard keeps the text.
//
// The leading quantity is a plain decimal ("2", "1.5"), a whole number and a
// fraction ("1½", "1 ½", "1 1/2"), a fraction glyph ("½") or a slash fraction
// ("1/2"). Anything else is returned as it is: no leading number ("to taste"),
// a range ("1-2"), a fraction over zero ("1/0"), a number too large for a
// double, a line break after the number, and every quantity of a recipe whose
// servings are 0 or less.
//
// The scaled number is written as an integer when it is within 0.000001 of one,
// else with one decimal, rounded to the nearest tenth of its exact value with
// exact halves going up (1.25 reads 1.3), and a trailing ".0" dropped. The text
// after the number keeps its own characters and loses surrounding blanks; one
// blank separates it from the number.

#include <QString>

#include <optional>

namespace QuantityScaling {

// A quantity text read as its leading number and the text after it.
struct Reading {
    double value = 0;
    QString rest; // trimmed
};

// The leading number of a quantity text; none when the text does not begin with one.
[[nodiscard]] std::optional<Reading> read(const QString& text);

// The number as the scaled quantity shows it (see above).
[[nodiscard]] QString formatNumber(double value);

// The recipe views' rule: every readable quantity is rewritten, also at equal
// servings and portions.
[[nodiscard]] QString scaleForRecipe(const QString& text, int servings, int portions);

// The plan wizard's rule: at equal servings and portions the text is kept as it is.
[[nodiscard]] QString scaleForPlan(const QString& text, int servings, int portions);

} // namespace QuantityScaling
