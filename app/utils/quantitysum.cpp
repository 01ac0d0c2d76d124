/*
 * Keeps a running list of parts: numeric ones keyed by their unit text, the rest held as plain
 * text. `combined` feeds two texts through `Total::add`, which splits them for `addPiece`; a piece
 * that reads as an amount goes on to the three-argument `add`, which callers can also use
 * directly. `text` then writes the parts in the order they were first met.
 */
#include "utils/quantitysum.h"

#include "utils/unitwords.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace QuantitySum {

namespace {

// The text after a number as amounts are matched on: lower case, every plural
// unit word as its singular ("Cloves garlic" → "clove garlic").
QString unitKey(const QString& rest) {
    QString key = rest.toLower();
    qsizetype i = 0;
    while (i < key.size()) {
        if (!key.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < key.size() && key.at(end).isLetter())
            ++end;
        if (const std::optional<QString> one = UnitWords::singular(QStringView(key).mid(i, end - i))) {
            key.replace(i, end - i, *one);
            // The singular may differ in length, so the scan resumes after what was put in: "cups"
            // at 2 to 6 becomes "cup" and the scan goes on from 5.
            end = i + one->size();
        }
        i = end;
    }
    return key;
}

// `isNumber` also accepts characters such as "½", not just the digits 0 to 9.
bool holdsNumber(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isNumber(); });
}

} // namespace

void Total::add(const QString& text) {
    static const QRegularExpression join(QStringLiteral("\\s+\\+\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& piece : text.split(join))
        addPiece(piece.trimmed());
}

void Total::addPiece(const QString& piece) {
    if (piece.isEmpty())
        return;
    if (const std::optional<QuantityScaling::Reading> reading = QuantityScaling::read(piece)) {
        add(piece, *reading, reading->value);
        return;
    }
    // Only number-free texts are matched, and exactly: "To taste" and "to taste" both stay.
    const bool seen = !holdsNumber(piece) && std::any_of(m_parts.cbegin(), m_parts.cend(), [&piece](const Part& p) {
        return !p.numeric && p.text == piece;
    });
    if (!seen)
        m_parts.append(Part{QString(), false, piece, {}, 0, 0});
}

void Total::add(const QString& text, const QuantityScaling::Reading& reading, double value) {
    const QString key = unitKey(reading.rest);
    const auto found =
        std::find_if(m_parts.begin(), m_parts.end(), [&key](const Part& p) { return p.numeric && p.unitKey == key; });
    if (found == m_parts.end()) {
        m_parts.append(Part{key, true, text, reading, value, 1});
        return;
    }
    found->sum += value;
    ++found->count;
}

QString Total::text() const {
    QStringList texts;
    for (const Part& part : m_parts) {
        // A lone amount shows as it was given, not rewritten from its sum.
        if (!part.numeric || part.count == 1)
            texts.append(part.text);
        else
            texts.append(QuantityScaling::write(part.first, part.sum).value_or(part.text));
    }
    return texts.join(QStringLiteral(" + "));
}

std::optional<QString> combined(const std::optional<QString>& present, const std::optional<QString>& added) {
    if (!added || added->trimmed().isEmpty())
        return present;
    if (!present || present->trimmed().isEmpty())
        return added;
    // `present` goes in first, so its wording and order lead the total.
    Total total;
    total.add(*present);
    total.add(*added);
    return total.text();
}

} // namespace QuantitySum
