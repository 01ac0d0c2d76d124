/*
 * Builds fonts from a style; the two- and four-argument overloads both go through the
 * three-argument one, which alone rounds the size.
 */
#include "theme/apptextstyle.h"

#include <cmath>

QFont AppTextStyle::fontFor(double size, int fontWeight) const { return fontFor(size, fontWeight, letterSpacing); }

// A size of 13.5 becomes 14 and 0.2 becomes 1, since a pixel size must be above zero.
QFont AppTextStyle::fontFor(double size, int fontWeight, double spacing) const {
    QFont f(family);
    // Qt Quick text takes whole pixel sizes.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    f.setWeight(static_cast<QFont::Weight>(fontWeight));
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

QFont AppTextStyle::fontFor(double size, int fontWeight, double spacing, bool italic) const {
    QFont f = fontFor(size, fontWeight, spacing);
    f.setItalic(italic);
    return f;
}
