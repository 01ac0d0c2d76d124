#pragma once
// The small decisions of the shared widgets and the view toolkit, kept out of
// QML so they can be tested: colours of disabled buttons, fallback letters,
// sheet snapping, staggered delays.

#include <QColor>
#include <QList>
#include <QString>

namespace ViewLogic {

// The pill of the shared button: the fill, at alpha 0.45 when disabled
// (whatever the fill's own alpha).
[[nodiscard]] QColor buttonPillColor(const QColor& fill, bool enabled);

// Letter size of a picture's fallback tile: 0.4 x the height, 0.4 x 44 without one.
[[nodiscard]] double fallbackLetterSize(double height);

// The fallback letter of an ingredient: its first character (grapheme) in upper
// case, or "·" for an empty name.
[[nodiscard]] QString avatarLetter(const QString& name);

// Where a dragged bottom sheet settles, as a fraction of the available height:
// one of `sizes`, or 0 when it closes. `velocity` is in fractions per second,
// positive upwards. A fling moves to the next size in its direction (a
// downward fling below the smallest size closes); otherwise the nearest size
// wins, and dropping below half the smallest size closes.
[[nodiscard]] double sheetSnap(double extent, double velocity, QList<double> sizes);

// Delay of the index-th item of a staggered entrance.
[[nodiscard]] int staggerDelay(int index, int baseMs, int stepMs);

// "1 step", "2 steps": the count, a blank and the noun, with "s" unless the count is 1.
[[nodiscard]] QString countLabel(int count, const QString& noun);

} // namespace ViewLogic
