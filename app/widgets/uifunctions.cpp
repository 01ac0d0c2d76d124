/*
 * Turns plain values into the texts, colours, sizes and delays that views show. The methods are
 * static and keep no results between calls, so they can be called in any order. Where one builds
 * on another, as buttonPillColor() does on withAlpha(), it is a plain call.
 */
#include "widgets/uifunctions.h"

#include "data/ingredientimage.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

QString UiFunctions::formatElapsed(std::chrono::milliseconds elapsed) {
    // Part seconds are cut off, so 4999 ms reads 00:04.
    const qint64 total = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    const qint64 hours = total / 3600;
    const qint64 minutes = (total / 60) % 60;
    const qint64 seconds = total % 60;
    const QString mmss =
        QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(mmss) : mmss;
}

QString UiFunctions::formatTime(int hour, int minute) {
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(shown)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString UiFunctions::daysLabel(int daysLeft) {
    if (daysLeft <= 0)
        return QStringLiteral("Eat today");
    if (daysLeft == 1)
        return QStringLiteral("Expires tomorrow");
    return QStringLiteral("Expires in %1 days").arg(daysLeft);
}

QString UiFunctions::countLabel(int count, const QString& noun) {
    // Noun and ending go in by one arg() call, so a percent sign with a digit in the noun is not
    // taken for a place marker.
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? QString() : QStringLiteral("s"));
}

QString UiFunctions::sentences(const QStringList& parts) {
    QString out;
    for (const QString& part : parts) {
        const QString line = part.simplified();
        if (line.isEmpty())
            continue;
        if (!out.isEmpty()) {
            static const QString ends = QStringLiteral(".…!?:");
            // Looks at the text so far, so the last part gets no full stop added.
            if (!ends.contains(out.back()))
                out += u'.';
            out += u' ';
        }
        out += line;
    }
    return out;
}

QColor UiFunctions::buttonPillColor(const QColor& fill, bool enabled) { return enabled ? fill : withAlpha(fill, 0.45); }

QColor UiFunctions::withAlpha(const QColor& color, double alpha) {
    QColor c = color;
    c.setAlphaF(float(alpha));
    return c;
}

double UiFunctions::fallbackLetterSize(double height) { return 0.4 * (height > 0 ? height : 44); }

QString UiFunctions::avatarLetter(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("·");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = finder.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

QString UiFunctions::recipeInitial(const QString& name) {
    if (name.isEmpty())
        return {};
    // Half a surrogate pair is no character, so both units are taken.
    return name.left(name.at(0).isHighSurrogate() ? 2 : 1);
}

// The leading :: picks the global function; without it this method would call itself.
QString UiFunctions::ingredientImageUrl(const QString& name) { return ::ingredientImageUrl(name); }

double UiFunctions::sheetSnap(double extent, double velocity, QList<double> sizes) {
    if (sizes.isEmpty())
        sizes = {1.0};
    // The fling loops, first() and last() rely on ascending order; the list is a copy, so the
    // caller's stays as it was.
    std::sort(sizes.begin(), sizes.end());
    constexpr double fling = 0.8; // of the height per second
    if (velocity > fling) {
        // The margin keeps a sheet resting at 0.5 from matching 0.5 again through rounding: with
        // sizes 0.5 and 0.9 it goes to 0.9.
        for (double s : sizes)
            if (s > extent + 1e-9)
                return s;
        return sizes.last();
    }
    if (velocity < -fling) {
        for (auto it = sizes.crbegin(); it != sizes.crend(); ++it)
            if (*it < extent - 1e-9)
                return *it;
        return 0;
    }
    // With sizes 0.5 and 1.0, an extent of 0.2 closes, 0.3 gives 0.5, and the tie at 0.75 goes to
    // the smaller.
    if (extent < sizes.first() / 2)
        return 0;
    return *std::min_element(sizes.cbegin(), sizes.cend(),
                             [extent](double a, double b) { return std::abs(a - extent) < std::abs(b - extent); });
}

double UiFunctions::columnWidth(double windowWidth) { return std::clamp(windowWidth, 0.0, maxColumnWidth); }

int UiFunctions::staggerDelay(int index, int baseMs, int stepMs) { return baseMs + std::max(0, index) * stepMs; }

double UiFunctions::fittingFontSize(double size, double naturalWidth, double room) {
    if (naturalWidth <= room || naturalWidth <= 0)
        return size;
    // For size 20 and width 200, a room of 150 gives 15; a room of 100 would give 10 but stops at
    // 13.
    const double smallest = std::round(size * 0.65);
    return std::max(smallest, std::floor(size * std::max(0.0, room) / naturalWidth));
}

double UiFunctions::steadyTextWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    double widestAdvance = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        const double advance = metrics.horizontalAdvance(QChar(digit));
        if (advance > widestAdvance) {
            widestAdvance = advance;
            widest = QChar(digit);
        }
    }
    // If 8 is the widest digit, 1:11 is measured as 8:88.
    QString steady = text;
    for (QChar& c : steady)
        if (c.isDigit())
            c = widest;
    return metrics.horizontalAdvance(steady);
}
