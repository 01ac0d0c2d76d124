/*
 * Converts between the decimal value and unit that are edited and the text and whole counts that
 * are stored. splitValue is the shared base for writing: formatQtyStr joins its parts into one
 * text and displayParts returns them apart. parseQty reads such text back, so a change to the
 * written form needs a matching pattern there. countOf turns a value into a count, and boughtCount
 * chains parseQty and countOf.
 */
#include "screens/pantry/pantryquantity.h"

#include <QRegularExpression>

#include <cmath>

namespace PantryQuantity {

namespace {

// The unit in lower case without dots, as the step rules compare it.
QString plainUnit(const QString& unit) { return unit.toLower().remove(QLatin1Char('.')); }

// The default stands for ¾, so callers may pass only the three glyphs that parseQty's pattern lets
// through.
double glyphValue(QChar glyph) {
    switch (glyph.unicode()) {
    case 0x00BC:
        return 0.25;
    case 0x00BD:
        return 0.5;
    default:
        return 0.75; // ¾
    }
}

} // namespace

// The step follows the size of the value given: 99 g steps by 10, 100 g by 50 and 500 g by 100.
double stepFor(double value, const QString& unit) {
    const QString u = plainUnit(unit);
    static const QStringList grams{"g", "gr", "gram", "grams"};
    static const QStringList halves{"kg", "lb", "lbs", "oz"};
    static const QStringList millilitres{"ml", "milliliter", "milliliters"};
    static const QStringList quarters{"cup", "tbsp", "tablespoon", "tsp", "teaspoon", "fl"};
    if (grams.contains(u))
        return value >= 500 ? 100 : value >= 100 ? 50 : value >= 20 ? 10 : 5;
    if (halves.contains(u))
        return 0.5;
    if (millilitres.contains(u))
        return value >= 200 ? 50 : value >= 50 ? 25 : 10;
    // Matches parts of words, so "cups" and "tablespoons" count too. "fl. oz" arrives as "fl oz",
    // which misses the exact "oz" above and gets 0.25 here.
    for (const QString& word : quarters)
        if (u.contains(word))
            return 0.25;
    return 1;
}

QString numStr(double value) {
    // The bound keeps the value within what qint64 can hold.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'f', 2);
    // Two decimals are always written, so this stops at the point at the latest: 10.001 goes from
    // "10.00" to "10." and then to "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// 1.5 gives "1" and "½", while 0.5 gives an empty whole part, so no "0" is written before the
// glyph. For 0 both parts are empty, and callers are left with the unit alone.
Split splitValue(double value) {
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    const QString wholeText = whole == 0 ? QString() : numStr(whole);
    static const struct {
        double at;
        const char16_t* glyph;
    } quarters[] = {{0.25, u"¼"}, {0.5, u"½"}, {0.75, u"¾"}};
    // The tolerance lets a value such as 0.245 show as ¼, while 0.33 matches no quarter.
    for (const auto& quarter : quarters)
        if (std::abs(fraction - quarter.at) < 0.01)
            return {wholeText, QString::fromUtf16(quarter.glyph)};
    if (fraction < 0.01)
        return {wholeText, {}};
    // Other fractions stay decimals, so "0.3" reads back as 0.3, not 0.
    return {numStr(value), {}};
}

QString formatQtyStr(double value, const QString& unit) {
    const Split split = splitValue(value);
    QStringList parts;
    if (!split.whole.isEmpty())
        parts << split.whole;
    if (!split.glyph.isEmpty())
        parts << split.glyph;
    if (!unit.isEmpty())
        parts << unit;
    return parts.join(QLatin1Char(' '));
}

QStringList displayParts(double value, const QString& unit, bool hidePiece) {
    const Split split = splitValue(value);
    QStringList parts;
    if (!split.whole.isEmpty())
        parts << split.whole;
    if (!split.glyph.isEmpty())
        parts << split.glyph;
    // Only the exact text "piece" is hidden; "pieces" or "Piece" stays.
    if (!unit.isEmpty() && !(hidePiece && unit == QLatin1String("piece")))
        parts << unit;
    return parts;
}

// Tries the plain number last, because it would also match the other forms: "3/4 cup" would read
// as 3 with the unit "/4 cup". Whatever follows the amount becomes the unit unchecked, so "2 large
// eggs" gives 2 and "large eggs".
std::optional<Amount> parseQty(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression glyph(QStringLiteral("^(?:(\\d+)\\s*)?([¼½¾])\\s*(.*)$"));
    static const QRegularExpression mixed(QStringLiteral("^(\\d+)\\s+(\\d+)/(\\d+)\\s*(.*)$"));
    static const QRegularExpression fraction(QStringLiteral("^(\\d+)/(\\d+)\\s*(.*)$"));
    static const QRegularExpression number(QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*(.*)$"));
    double value = 0;
    QString unit;
    if (const auto m = glyph.match(t); m.hasMatch()) {
        // With no whole number the first capture is empty and converts to 0, so "½ cup" gives 0.5.
        value = m.captured(1).toDouble() + glyphValue(m.captured(2).at(0));
        unit = m.captured(3);
    } else if (const auto m = mixed.match(t); m.hasMatch()) {
        value = m.captured(1).toDouble() + m.captured(2).toDouble() / m.captured(3).toDouble();
        unit = m.captured(4);
    } else if (const auto m = fraction.match(t); m.hasMatch()) {
        value = m.captured(1).toDouble() / m.captured(2).toDouble();
        unit = m.captured(3);
    } else if (const auto m = number.match(t); m.hasMatch()) {
        value = m.captured(1).toDouble();
        unit = m.captured(2);
    } else {
        return std::nullopt;
    }
    // A zero denominator gives infinity or NaN: no amount.
    if (!std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return Amount{value, unit.trimmed()};
}

std::optional<double> parseTyped(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return std::min(value, double(maxCount));
}

int countOf(double value) {
    if (!std::isfinite(value))
        return 1;
    const double rounded = std::round(value); // halves away from zero
    // Clamped while still a double, since converting one beyond int's range is undefined. 0.4
    // rounds to 0 and becomes 1.
    return int(std::clamp(rounded, 1.0, double(maxCount)));
}

// The unit is dropped: "500 g" gives 500, and "½ cup" rounds up to 1.
int boughtCount(const QString& neededQty) {
    const std::optional<Amount> amount = parseQty(neededQty);
    return amount ? countOf(amount->value) : 1;
}

} // namespace PantryQuantity
