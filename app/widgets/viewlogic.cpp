/*
 * Answers small layout and label questions for widgets from the arguments alone, with no state
 * between calls. UiFunctions has methods of the same names that compute the same results in their
 * own code, so a rule changed here does not change there.
 */
#include "widgets/viewlogic.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace ViewLogic {

QColor buttonPillColor(const QColor& fill, bool enabled) {
    if (enabled)
        return fill;
    QColor c = fill;
    c.setAlphaF(0.45f);
    return c;
}

double fallbackLetterSize(double height) { return 0.4 * (height > 0 ? height : 44); }

QString avatarLetter(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("·");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    // Counts code units up to the end of the first grapheme, so a letter with a combining accent
    // stays whole.
    const qsizetype end = finder.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

double sheetSnap(double extent, double velocity, QList<double> sizes) {
    if (sizes.isEmpty())
        sizes = {1.0};
    std::sort(sizes.begin(), sizes.end());
    constexpr double fling = 0.8; // of the height per second
    if (velocity > fling) {
        for (double s : sizes)
            if (s > extent + 1e-9)
                return s;
        return sizes.last();
    }
    // With sizes 0.5 and 0.9, a downward fling from 0.9 gives 0.5; from 0.5 it finds nothing
    // smaller and closes.
    if (velocity < -fling) {
        for (auto it = sizes.crbegin(); it != sizes.crend(); ++it)
            if (*it < extent - 1e-9)
                return *it;
        return 0;
    }
    if (extent < sizes.first() / 2)
        return 0;
    return *std::min_element(sizes.cbegin(), sizes.cend(),
                             [extent](double a, double b) { return std::abs(a - extent) < std::abs(b - extent); });
}

// Negative indexes wait baseMs like index 0; index 3 with 100 and 40 gives 220.
int staggerDelay(int index, int baseMs, int stepMs) { return baseMs + std::max(0, index) * stepMs; }

QString countLabel(int count, const QString& noun) {
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace ViewLogic
