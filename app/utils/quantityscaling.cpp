#include "utils/quantityscaling.h"

#include <QList>
#include <QRegularExpression>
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
    void skipSpace() {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }
    [[nodiscard]] QString remaining() const { return m_text.mid(m_pos); }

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

// One quantity of a text: a number or a range of two, and the text after it.
struct Term {
    Number first;
    std::optional<Number> last; // the end of a range
    QString separator;          // between the two ends, as written
    QString rest;               // trimmed
};

// A text read whole: its quantities and, between them, the "+" as written.
struct Quantity {
    QList<Term> terms;
    QStringList joins;
};

// The second end of a range after the first, written with a dash or " to ".
// Absent leaves the cursor where it was.
Outcome readRangeEnd(const QString& text, Cursor& c, Term& term) {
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
        term.last = last;
        term.separator = text.mid(afterFirst, numberAt - afterFirst);
    } else if (outcome == Outcome::Absent) {
        c.seek(afterFirst); // "2 - about a cup": a dash, then words
    }
    return outcome;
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

// Whether a word of the text after a number is itself a number ("(250", "2",
// "14-16"): a number that would stay as it is while the first one is scaled.
bool holdsLoneNumber(const QString& rest) {
    static const QString opening = QStringLiteral("([{");
    static const QString closing = QStringLiteral(")]},;:.");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString word : rest.split(blanks, Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && opening.contains(word.front()))
            word.remove(0, 1);
        while (!word.isEmpty() && closing.contains(word.back()))
            word.chop(1);
        if (word.isEmpty() || !(isAsciiDigit(word.front()) || glyphValue(word.front())))
            continue;
        if (std::none_of(word.cbegin(), word.cend(), [](QChar ch) { return ch.isLetter(); }))
            return true;
    }
    return false;
}

std::optional<Quantity> readQuantity(const QString& text) {
    Quantity quantity;
    Cursor c(text);
    for (;;) {
        Term term;
        if (readNumber(c, term.first) != Outcome::Read)
            return std::nullopt;
        if (readRangeEnd(text, c, term) == Outcome::Unreadable)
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
        if (holdsLoneNumber(term.rest))
            return std::nullopt;
        // "1 ,5 kg": the rest would be glued back on as decimals of the scaled number.
        if (term.rest.size() > 1 && term.rest.front() == u',' && isAsciiDigit(term.rest.at(1)))
            return std::nullopt;
        // "2 1/2v", "2 ½v": glued back on after a blank, a fraction at the start of
        // the rest would join the scaled number on the next reading.
        if (startsWithFraction(term.rest))
            return std::nullopt;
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

// The scaled text of a quantity read whole; none when a number does not scale to a finite one.
std::optional<QString> scaled(const Quantity& quantity, double factor) {
    const bool comma = std::any_of(quantity.terms.cbegin(), quantity.terms.cend(),
                                   [](const Term& t) { return t.first.comma || (t.last && t.last->comma); });
    QString out;
    bool finite = true;
    const auto number = [&](const Number& n) {
        const double value = n.value * factor;
        finite = finite && std::isfinite(value);
        QString text = finite ? formatNumber(value) : QString();
        return comma ? text.replace(u'.', u',') : text;
    };
    for (qsizetype i = 0; i < quantity.terms.size(); ++i) {
        const Term& term = quantity.terms.at(i);
        out += number(term.first);
        if (term.last)
            out += term.separator + number(*term.last);
        // "2, chopped" keeps its comma on the number.
        if (term.rest.startsWith(u',') || term.rest.startsWith(u';'))
            out += term.rest;
        else if (!term.rest.isEmpty())
            out += u' ' + term.rest;
        if (i < quantity.joins.size())
            out += quantity.joins.at(i);
    }
    return finite ? std::optional<QString>(out) : std::nullopt;
}

} // namespace

std::optional<Reading> read(const QString& text) {
    const std::optional<Quantity> quantity = readQuantity(text);
    if (!quantity || quantity->terms.size() != 1 || quantity->terms.front().last)
        return std::nullopt;
    const Term& term = quantity->terms.front();
    return Reading{term.first.value, term.rest, term.first.comma};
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
