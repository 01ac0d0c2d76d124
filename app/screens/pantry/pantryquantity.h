#pragma once
// Amounts in the pantry's item sheets. An item at home keeps a whole count and
// a unit; an item on the grocery list keeps its needed amount as text
// ("1 ½ cup", "500 g"). The sheets edit a decimal value and a unit; these are
// the conversions between the two forms, so that what a sheet writes it reads
// back the same: quarters as glyphs, other fractions as decimals.

#include <QString>
#include <QStringList>

#include <optional>

namespace PantryQuantity {

// Counts the pantry stores: at least 1, at most this.
inline constexpr int maxCount = 9999;

struct Amount {
    double value = 0;
    QString unit;
    friend bool operator==(const Amount&, const Amount&) = default;
};

// The step of the sheets' minus and plus for a value in a unit: grams by their
// size, kilograms and pounds by halves, millilitres by their size, spoons and
// cups by quarters, anything else by one.
[[nodiscard]] double stepFor(double value, const QString& unit);
// A number as the field shows it: "2", "1.5", "0.25", "0.33" (two decimals at most).
[[nodiscard]] QString numStr(double value);
// The whole part's text ("" for none) and the quarter glyph ("¼", "½", "¾" or "").
struct Split {
    QString whole;
    QString glyph;
    friend bool operator==(const Split&, const Split&) = default;
};
[[nodiscard]] Split splitValue(double value);
// The needed-quantity text of a value: "1 ½ cup", "¼ tsp", "2", "0.3 g".
[[nodiscard]] QString formatQtyStr(double value, const QString& unit);
// The parts the sheet shows side by side; the in-home sheet leaves out "piece".
[[nodiscard]] QStringList displayParts(double value, const QString& unit, bool hidePiece);
// Reads a needed-quantity text: "1 1/2 cups", "3/4 cup", "500g", "2", and the
// glyph forms it writes itself ("1 ½ cups", "1½ cups", "½ cup"). None for text
// that is no amount above 0.
[[nodiscard]] std::optional<Amount> parseQty(const QString& text);
// A number typed into a sheet: trimmed, "," read as "."; none unless it is a
// finite number above 0; above the largest count it is that count.
[[nodiscard]] std::optional<double> parseTyped(const QString& text);
// The whole count a value stores: halves away from zero, within 1 … maxCount.
[[nodiscard]] int countOf(double value);
// The count "Mark as bought" stores for a needed quantity: its value as a
// count, or 1 when it does not read.
[[nodiscard]] int boughtCount(const QString& neededQty);

} // namespace PantryQuantity
