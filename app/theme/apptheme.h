#pragma once
// The whole look built from a palette: the fifteen text styles and the looks of
// icons and dividers. Display and headline styles use the serif display face,
// the others the sans-serif text face.

#include "theme/appfonts.h"
#include "theme/apppalette.h"
#include "theme/apptextstyle.h"

struct AppTheme {
    AppPalette palette;
    AppTextStyle displayLarge, displayMedium, displaySmall;
    AppTextStyle headlineLarge, headlineMedium, headlineSmall;
    AppTextStyle titleLarge, titleMedium, titleSmall;
    AppTextStyle bodyLarge, bodyMedium, bodySmall;
    AppTextStyle labelLarge, labelMedium, labelSmall;
    double iconSize = 22;
    QColor iconColor;
    QColor dividerColor;
    double dividerThickness = 1;

    [[nodiscard]] static AppTheme of(const AppPalette& palette, const FontFamilies& fonts);
};
