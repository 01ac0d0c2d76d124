#include "theme/apptextstyle.h"

#include <cmath>

QFont AppTextStyle::fontFor(double size, int fontWeight) const {
    QFont f(family);
    // Qt Quick text takes whole pixel sizes.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    f.setWeight(static_cast<QFont::Weight>(fontWeight));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}
