#include "utils/quantityscaling.h"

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

} // namespace

std::optional<Reading> read(const QString& text) {
    Cursor c(text);
    double value = 0;
    const QString whole = c.digits();
    if (whole.isEmpty()) {
        const std::optional<double> glyph = glyphValue(c.peek());
        if (!glyph)
            return std::nullopt;
        value = *glyph;
        c.seek(c.pos() + 1);
    } else if (c.peek() == u'.' && isAsciiDigit(c.peek(1))) {
        c.seek(c.pos() + 1);
        value = (whole + u'.' + c.digits()).toDouble();
    } else {
        value = whole.toDouble();
        bool broken = false;
        c.seek(0);
        if (const std::optional<double> fraction = slashFraction(c, broken)) {
            value = *fraction; // "1/2"
        } else if (broken) {
            return std::nullopt; // "1/0", "1/"
        } else {
            c.seek(whole.size());
            const qsizetype afterWhole = c.pos();
            c.skipSpace();
            if (const std::optional<double> glyph = glyphValue(c.peek())) {
                value += *glyph; // "1½", "1 ½"
                c.seek(c.pos() + 1);
            } else if (c.pos() > afterWhole) {
                if (const std::optional<double> part = slashFraction(c, broken))
                    value += *part; // "1 1/2"
                else if (broken)
                    return std::nullopt;
                else
                    c.seek(afterWhole);
            }
        }
    }
    // Digits beyond a double read as infinity (and one over another as NaN): no number.
    if (!std::isfinite(value))
        return std::nullopt;
    c.skipSpace();
    // A range ("1-2 cups") has no one number to scale.
    if (isDash(c.peek())) {
        Cursor after = c;
        after.seek(c.pos() + 1);
        after.skipSpace();
        if (isAsciiDigit(after.peek()) || glyphValue(after.peek()))
            return std::nullopt;
    }
    const QString rest = c.remaining();
    for (const QChar ch : rest)
        if (isLineBreak(ch))
            return std::nullopt;
    return Reading{value, rest.trimmed()};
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
    const std::optional<Reading> reading = read(text);
    if (!reading)
        return text;
    const double scaled = reading->value * (double(portions) / double(servings));
    if (!std::isfinite(scaled))
        return text;
    const QString number = formatNumber(scaled);
    return reading->rest.isEmpty() ? number : number + u' ' + reading->rest;
}

QString scaleForPlan(const QString& text, int servings, int portions) {
    if (servings == portions)
        return text;
    return scaleForRecipe(text, servings, portions);
}

} // namespace QuantityScaling
