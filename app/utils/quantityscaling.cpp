#include "utils/quantityscaling.h"

#include "utils/unitwords.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace QuantityScaling {

namespace {

// The value of a vulgar fraction character, or none.
std::optional<double> glyphValue(QChar c) {
    switch (c.unicode()) {
    case 0x00BD:
        return 1.0 / 2; // ½
    case 0x2153:
        return 1.0 / 3; // ⅓
    case 0x2154:
        return 2.0 / 3; // ⅔
    case 0x00BC:
        return 1.0 / 4; // ¼
    case 0x00BE:
        return 3.0 / 4; // ¾
    case 0x2155:
        return 1.0 / 5; // ⅕
    case 0x2156:
        return 2.0 / 5; // ⅖
    case 0x2157:
        return 3.0 / 5; // ⅗
    case 0x2158:
        return 4.0 / 5; // ⅘
    case 0x2159:
        return 1.0 / 6; // ⅙
    case 0x215A:
        return 5.0 / 6; // ⅚
    case 0x2150:
        return 1.0 / 7; // ⅐
    case 0x215B:
        return 1.0 / 8; // ⅛
    case 0x215C:
        return 3.0 / 8; // ⅜
    case 0x215D:
        return 5.0 / 8; // ⅝
    case 0x215E:
        return 7.0 / 8; // ⅞
    case 0x2151:
        return 1.0 / 9; // ⅑
    case 0x2152:
        return 1.0 / 10; // ⅒
    default:
        return std::nullopt;
    }
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSlash(QChar c) { return c == u'/' || c == QChar(0x2044); }
bool isDash(QChar c) { return c == u'-' || c == QChar(0x2013) || c == QChar(0x2014); }
bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

// Reads text[i...] as one piece of a quantity and advances i past it.
class Cursor {
public:
    explicit Cursor(const QString& text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    [[nodiscard]] QChar peek(qsizetype ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }
    [[nodiscard]] qsizetype pos() const { return m_pos; }
    void seek(qsizetype pos) { m_pos = pos; }

    // A run of ASCII digits as text (empty when there is none).
    QString digits() {
        const qsizetype start = m_pos;
        while (!atEnd() && isAsciiDigit(peek()))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }
    // Every Unicode blank, a no-break or thin space as much as a space.
    void skipSpace() {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// "n/d" at the cursor: the fraction's value, or none (cursor unmoved). A zero
// denominator is reported through `broken`.
std::optional<double> slashFraction(Cursor& c, bool& broken) {
    const qsizetype start = c.pos();
    const QString numerator = c.digits();
    if (numerator.isEmpty() || !isSlash(c.peek())) {
        c.seek(start);
        return std::nullopt;
    }
    c.seek(c.pos() + 1);
    const QString denominator = c.digits();
    if (denominator.isEmpty()) {
        broken = true;
        return std::nullopt;
    }
    const double d = denominator.toDouble();
    if (d == 0) {
        broken = true;
        return std::nullopt;
    }
    return numerator.toDouble() / d;
}

// Rounds to tenths, exact halves up, and writes one decimal.
QString oneDecimal(double value) {
    const double twenty = value * 20;
    // An exact half of a tenth: value × 20 is an odd integer with no rounding in
    // the product. printf would send such halves to the even tenth.
    const bool exactHalf = std::fma(value, 20, -twenty) == 0 && twenty == std::floor(twenty) &&
                           std::fmod(twenty, 2) == 1 && std::fabs(twenty) < 9e15;
    if (exactHalf) {
        const auto tenths = static_cast<std::int64_t>((twenty + 1) / 2);
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    return QString::asprintf("%.1f", value);
}

// One number as it was written.
struct Number {
    double value = 0;
    bool comma = false; // with a decimal comma
};

enum class Outcome {
    Absent,     // no number starts here (the cursor has not moved)
    Read,       // a number, the cursor after it
    Unreadable, // a number starts here but cannot be read: the text is not read whole
};

Outcome readNumber(Cursor& c, Number& out) {
    const qsizetype start = c.pos();
    const QString whole = c.digits();
    if (whole.isEmpty()) {
        const std::optional<double> glyph = glyphValue(c.peek());
        if (!glyph)
            return Outcome::Absent;
        out = {*glyph};
        c.seek(c.pos() + 1);
        return Outcome::Read;
    }
    if (c.peek() == u'.' && isAsciiDigit(c.peek(1))) {
        c.seek(c.pos() + 1);
        out = {(whole + u'.' + c.digits()).toDouble()};
    } else if (c.peek() == u',' && isAsciiDigit(c.peek(1))) {
        c.seek(c.pos() + 1);
        const QString decimals = c.digits();
        // "1,000": thousands or a decimal with three places; nobody can tell.
        if (decimals.size() > 2)
            return Outcome::Unreadable;
        out = {(whole + u'.' + decimals).toDouble(), true};
    } else if (isSlash(c.peek())) {
        c.seek(start);
        bool broken = false;
        const std::optional<double> fraction = slashFraction(c, broken); // "1/2"
        if (!fraction)
            return Outcome::Unreadable; // "1/0", "1/"
        out = {*fraction};
    } else {
        out = {whole.toDouble()};
        const qsizetype afterWhole = c.pos();
        c.skipSpace();
        bool broken = false;
        if (const std::optional<double> glyph = glyphValue(c.peek())) {
            out.value += *glyph; // "1½", "1 ½"
            c.seek(c.pos() + 1);
        } else if (c.pos() == afterWhole) {
            // A whole number alone.
        } else if (const std::optional<double> part = slashFraction(c, broken)) {
            out.value += *part; // "1 1/2"
        } else if (broken) {
            return Outcome::Unreadable;
        } else {
            c.seek(afterWhole);
        }
    }
    // A vulgar fraction right after a whole reading ("1/2½", "0.5½") belongs to no
    // number we can read: the text stays as written.
    if (glyphValue(c.peek()))
        return Outcome::Unreadable;
    // Digits beyond a double read as infinity (and one over another as NaN): no number.
    return std::isfinite(out.value) ? Outcome::Read : Outcome::Unreadable;
}

// A number or a range of two, as written.
struct Amount {
    Number first;
    std::optional<Number> last; // the end of a range
    QString separator;          // between the two ends, as written
};

// An amount in the text after a quantity's number that says the same quantity
// again ("250" in "1 cup (250 ml)"), and so scales with it.
struct Restated {
    qsizetype at = 0; // in the text after the number
    qsizetype length = 0;
    Amount amount;
};

// One quantity of a text: its amount, and the text after it.
struct Term {
    Amount lead;
    QString rest; // trimmed
    QList<Restated> restated;
};

// A text read whole: its quantities and, between them, the "+" as written.
struct Quantity {
    QList<Term> terms;
    QStringList joins;
};

// The second end of a range after the first, written with a dash or " to ".
// Absent leaves the cursor where it was.
Outcome readRangeEnd(const QString& text, Cursor& c, Amount& amount) {
    const qsizetype afterFirst = c.pos();
    c.skipSpace();
    qsizetype afterSeparator = -1;
    if (isDash(c.peek())) {
        afterSeparator = c.pos() + 1;
    } else if (c.pos() > afterFirst && text.mid(c.pos(), 2).compare(QLatin1String("to"), Qt::CaseInsensitive) == 0 &&
               c.peek(2).isSpace()) {
        afterSeparator = c.pos() + 2;
    }
    if (afterSeparator < 0) {
        c.seek(afterFirst);
        return Outcome::Absent;
    }
    c.seek(afterSeparator);
    c.skipSpace();
    const qsizetype numberAt = c.pos();
    Number last;
    const Outcome outcome = readNumber(c, last);
    if (outcome == Outcome::Read) {
        amount.last = last;
        amount.separator = text.mid(afterFirst, numberAt - afterFirst);
    } else if (outcome == Outcome::Absent) {
        c.seek(afterFirst); // "2 - about a cup": a dash, then words
    }
    return outcome;
}

Outcome readAmount(const QString& text, Cursor& c, Amount& amount) {
    const Outcome outcome = readNumber(c, amount.first);
    if (outcome != Outcome::Read)
        return outcome;
    return readRangeEnd(text, c, amount) == Outcome::Unreadable ? Outcome::Unreadable : Outcome::Read;
}

// Whether a text begins with what would continue a number glued before it: a
// fraction (a glyph, or digits and a slash: "1/2v") or the end of a range ("to 1").
bool startsWithFraction(const QString& text) {
    if (text.isEmpty())
        return false;
    if (glyphValue(text.front()))
        return true;
    qsizetype i = 0;
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    while (i > 0 && i < text.size() && text.at(i).isSpace())
        ++i;
    if (i > 0 && i < text.size() && isSlash(text.at(i)))
        return true;
    // "to 1", "- 2": after a blank, the end of a range.
    qsizetype j = 0;
    if (text.startsWith(QLatin1String("to"), Qt::CaseInsensitive))
        j = 2;
    else if (text.front() == u'-' || text.front() == QChar(0x2013))
        j = 1;
    if (j == 0)
        return false;
    while (j < text.size() && text.at(j).isSpace())
        ++j;
    return j < text.size() && (isAsciiDigit(text.at(j)) || glyphValue(text.at(j)));
}

// Whether a number of the text after a quantity's number starts at i: a digit
// or a fraction glyph that does not go on from a word or a number ("B12",
// "3.5", "1,000", "1/2", "14-16").
bool startsNumber(const QString& rest, qsizetype i) {
    if (!isAsciiDigit(rest.at(i)) && !glyphValue(rest.at(i)))
        return false;
    if (i == 0)
        return true;
    const QChar before = rest.at(i - 1);
    if (before.isLetterOrNumber() || before == u'.' || before == u',' || isSlash(before))
        return false;
    return !(isDash(before) && i > 1 && rest.at(i - 2).isLetterOrNumber());
}

// Whether an amount that ends at `end` stands apart from what follows it, so
// that writing it anew cannot join it to a number, a decimal or a fraction after it.
bool endsApart(const QString& rest, qsizetype end) {
    if (end >= rest.size())
        return true;
    const QChar next = rest.at(end);
    if (next.isNumber() || isSlash(next))
        return false;
    if ((next == u'.' || next == u',') && end + 1 < rest.size() && rest.at(end + 1).isNumber())
        return false;
    qsizetype after = end;
    while (after < rest.size() && rest.at(after).isSpace())
        ++after;
    return after == end || after == rest.size() || !rest.at(after).isNumber();
}

// Whether the amount at i gives the size of what is counted rather than the
// quantity again: right after the quantity's number ("1 (15 oz) can",
// "2 14-oz cans"), after a container word ("1 can (400 g)") or after a
// multiplication sign ("1 x 400 g tin", "2 × 400 g").
bool isPackageSize(const QString& rest, qsizetype i) {
    static const QString opening = QStringLiteral("([{");
    qsizetype j = i;
    while (j > 0 && (rest.at(j - 1).isSpace() || opening.contains(rest.at(j - 1))))
        --j;
    if (j == 0)
        return true;
    j = i;
    while (j > 0 && !rest.at(j - 1).isLetterOrNumber()) {
        if (rest.at(j - 1) == QChar(0x00D7))
            return true;
        --j;
    }
    qsizetype wordStart = j;
    while (wordStart > 0 && rest.at(wordStart - 1).isLetter())
        --wordStart;
    const QStringView word = QStringView(rest).mid(wordStart, j - wordStart);
    return word.compare(u"x", Qt::CaseInsensitive) == 0 || UnitWords::isContainer(word);
}

// Where the unit after an amount that ends at `end` stops ("250 ml", "8 fl oz",
// "450g", "14-oz"); -1 when no unit follows it.
qsizetype unitEnd(const QString& rest, qsizetype end) {
    qsizetype found = -1;
    qsizetype at = end;
    if (at < rest.size() && isDash(rest.at(at)))
        ++at;
    for (;;) {
        while (at < rest.size() && rest.at(at).isSpace())
            ++at;
        qsizetype wordEnd = at;
        while (wordEnd < rest.size() && rest.at(wordEnd).isLetter())
            ++wordEnd;
        if (wordEnd == at || (wordEnd < rest.size() && rest.at(wordEnd).isNumber()) ||
            !UnitWords::isUnit(QStringView(rest).mid(at, wordEnd - at)))
            return found;
        found = wordEnd;
        at = wordEnd;
    }
}

// Whether the amount from `at` to `end` gives the quantity's other choice
// ("or 2" in "1 or 2 eggs"): right after the quantity, and no percentage or
// part of a word ("or 2% milk", "or 5-spice").
bool isLeadAlternative(const QString& rest, qsizetype at, qsizetype end) {
    if (QStringView(rest).left(at).trimmed().compare(u"or", Qt::CaseInsensitive) != 0)
        return false;
    if (end < rest.size() && isDash(rest.at(end)))
        return false;
    const QStringView after = QStringView(rest).mid(end).trimmed();
    return !after.startsWith(u'%');
}

// Whether what stands between two amounts makes the second another way of
// writing the first ("400 g / 14 oz", "400 g or 14 oz").
bool isAlternativeGap(QStringView gap) {
    gap = gap.trimmed();
    return gap == u"/" || gap == u"=" || gap == u"," || gap.compare(u"or", Qt::CaseInsensitive) == 0;
}

// The amounts of the text after a quantity's number that restate the quantity:
// those read whole and standing apart, with a unit after them ("(250 ml)",
// "plus 2 tbsp", "about 900 g") or the quantity's other choice ("1 or 2"). A
// package size stays as written, and so does the same size in another unit
// after it ("(400 g / 14 oz)"); so do a number without a unit (a percentage, a
// type, part of a name: "2% milk", "type 405", "5-spice") and an amount that
// cannot be read.
QList<Restated> restatedAmounts(const QString& rest) {
    QList<Restated> out;
    Cursor c(rest);
    qsizetype i = 0;
    qsizetype packageEnd = -1; // where the last package size and its unit end
    while (i < rest.size()) {
        if (!startsNumber(rest, i)) {
            ++i;
            continue;
        }
        c.seek(i);
        Amount amount;
        if (readAmount(rest, c, amount) != Outcome::Read) {
            ++i;
            continue;
        }
        const qsizetype end = c.pos();
        const qsizetype units = unitEnd(rest, end);
        if (isPackageSize(rest, i) ||
            (packageEnd >= 0 && isAlternativeGap(QStringView(rest).mid(packageEnd, i - packageEnd)))) {
            packageEnd = units >= 0 ? units : end;
        } else {
            packageEnd = -1;
            if (endsApart(rest, end) && (units >= 0 || isLeadAlternative(rest, i, end)))
                out.append({i, end - i, amount});
        }
        i = end;
    }
    return out;
}

std::optional<Quantity> readQuantity(const QString& text) {
    Quantity quantity;
    Cursor c(text);
    for (;;) {
        Term term;
        if (readAmount(text, c, term.lead) != Outcome::Read)
            return std::nullopt;
        // The text after the numbers runs to a "+" that adds another quantity.
        const qsizetype restStart = c.pos();
        qsizetype plus = -1;
        for (qsizetype i = restStart; i < text.size() && plus < 0; ++i) {
            if (text.at(i) != u'+')
                continue;
            Cursor next(text);
            next.seek(i + 1);
            next.skipSpace();
            Number ignored;
            if (readNumber(next, ignored) != Outcome::Absent)
                plus = i;
        }
        const QString rawRest = text.mid(restStart, (plus < 0 ? text.size() : plus) - restStart);
        if (std::any_of(rawRest.cbegin(), rawRest.cend(), isLineBreak))
            return std::nullopt;
        term.rest = rawRest.trimmed();
        // "1 ,5 kg": the rest would be glued back on as decimals of the scaled number.
        if (term.rest.size() > 1 && term.rest.front() == u',' && isAsciiDigit(term.rest.at(1)))
            return std::nullopt;
        // "2 1/2v", "2 ½v": glued back on after a blank, a fraction at the start of
        // the rest would join the scaled number on the next reading.
        if (startsWithFraction(term.rest))
            return std::nullopt;
        term.restated = restatedAmounts(term.rest);
        quantity.terms.append(term);
        if (plus < 0)
            return quantity;
        // The join as written: the blanks before the "+", the "+" and those after it.
        const qsizetype restEnd = restStart + rawRest.size();
        qsizetype joinStart = restEnd;
        while (joinStart > restStart && text.at(joinStart - 1).isSpace())
            --joinStart;
        c.seek(plus + 1);
        c.skipSpace();
        quantity.joins.append(text.mid(joinStart, c.pos() - joinStart));
    }
}

bool hasComma(const Amount& amount) { return amount.first.comma || (amount.last && amount.last->comma); }

// Writes the numbers of a quantity multiplied by one factor, with the decimal
// comma when the quantity has one; remembers whether every one stayed finite.
class NumberWriter {
public:
    explicit NumberWriter(bool comma) : m_comma(comma) {}

    [[nodiscard]] QString number(double value) {
        m_finite = m_finite && std::isfinite(value);
        QString text = m_finite ? formatNumber(value) : QString();
        return m_comma ? text.replace(u'.', u',') : text;
    }
    [[nodiscard]] QString amount(const Amount& amount, double factor) {
        QString text = number(amount.first.value * factor);
        if (amount.last)
            text += amount.separator + number(amount.last->value * factor);
        return text;
    }
    // The text after a number with the amounts that restate it multiplied too.
    [[nodiscard]] QString rest(const QString& rest, const QList<Restated>& restated, double factor) {
        QString out;
        qsizetype from = 0;
        for (const Restated& r : restated) {
            out += QStringView(rest).mid(from, r.at - from);
            out += amount(r.amount, factor);
            from = r.at + r.length;
        }
        out += QStringView(rest).mid(from);
        return out;
    }
    [[nodiscard]] bool finite() const { return m_finite; }

private:
    bool m_comma;
    bool m_finite = true;
};

// The number and the text after it: one blank between them, none before a
// comma or a semicolon ("2, chopped" keeps its comma on the number).
QString joined(const QString& number, const QString& rest) {
    if (rest.startsWith(u',') || rest.startsWith(u';'))
        return number + rest;
    return rest.isEmpty() ? number : number + u' ' + rest;
}

bool hasComma(const Term& term) {
    return hasComma(term.lead) || std::any_of(term.restated.cbegin(), term.restated.cend(),
                                              [](const Restated& r) { return hasComma(r.amount); });
}

// The scaled text of a quantity read whole; none when a number does not scale to a finite one.
std::optional<QString> scaled(const Quantity& quantity, double factor) {
    NumberWriter writer(
        std::any_of(quantity.terms.cbegin(), quantity.terms.cend(), [](const Term& t) { return hasComma(t); }));
    QString out;
    for (qsizetype i = 0; i < quantity.terms.size(); ++i) {
        const Term& term = quantity.terms.at(i);
        out += joined(writer.amount(term.lead, factor), writer.rest(term.rest, term.restated, factor));
        if (i < quantity.joins.size())
            out += quantity.joins.at(i);
    }
    return writer.finite() ? std::optional<QString>(out) : std::nullopt;
}

// Where the unit word of a quantity's rest stands: its first word, after a
// package size in brackets ("(15 oz) can"); none when the rest starts otherwise.
std::optional<std::pair<qsizetype, qsizetype>> unitWord(const QString& rest) {
    static const QString opening = QStringLiteral("([{");
    static const QString closing = QStringLiteral(")]}");
    qsizetype start = 0;
    if (!rest.isEmpty() && opening.contains(rest.front())) {
        const qsizetype close = rest.indexOf(closing.at(opening.indexOf(rest.front())));
        if (close < 0)
            return std::nullopt;
        start = close + 1;
        while (start < rest.size() && rest.at(start).isSpace())
            ++start;
    }
    qsizetype end = start;
    while (end < rest.size() && rest.at(end).isLetter())
        ++end;
    static const QString after = QStringLiteral(",;:.)]}");
    if (end == start || (end < rest.size() && !rest.at(end).isSpace() && !after.contains(rest.at(end))))
        return std::nullopt;
    return std::pair{start, end - start};
}

} // namespace

std::optional<Reading> read(const QString& text) {
    const std::optional<Quantity> quantity = readQuantity(text);
    if (!quantity || quantity->terms.size() != 1 || quantity->terms.front().lead.last)
        return std::nullopt;
    const Term& term = quantity->terms.front();
    return Reading{term.lead.first.value, term.rest, hasComma(term)};
}

std::optional<QString> write(const Reading& reading, double value) {
    NumberWriter writer(reading.decimalComma);
    const QString number = writer.number(value);
    // A reading of nothing gives no proportion: what restates it stays as written.
    const double ratio = reading.value == 0 ? 1.0 : value / reading.value;
    QString rest = writer.rest(reading.rest, restatedAmounts(reading.rest), ratio);
    if (!writer.finite())
        return std::nullopt;
    if (value > 1 && number != QLatin1String("1")) {
        if (const auto word = unitWord(rest)) {
            if (const auto plural = UnitWords::plural(QStringView(rest).mid(word->first, word->second)))
                rest.replace(word->first, word->second, *plural);
        }
    }
    return joined(number, rest);
}

QString formatNumber(double value) {
    const double whole = std::trunc(value);
    if (std::fabs(value - whole) < 0.000001)
        return QString::number(whole, 'f', 0);
    QString text = oneDecimal(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString scaleForRecipe(const QString& text, int servings, int portions) {
    if (servings <= 0)
        return text;
    const std::optional<Quantity> quantity = readQuantity(text);
    if (!quantity)
        return text;
    return scaled(*quantity, double(portions) / double(servings)).value_or(text);
}

QString scaleForPlan(const QString& text, int servings, int portions) {
    if (servings == portions)
        return text;
    return scaleForRecipe(text, servings, portions);
}

} // namespace QuantityScaling
