/*
 * Derives the text styles, icon look and divider look from one palette and one set of families.
 * style() only packs its arguments, so each row reads as size, weight, line-height multiple,
 * letter spacing and colour. The result holds its own values and keeps no link to the inputs.
 */
#include "theme/apptheme.h"

namespace {

AppTextStyle style(const QString& family, double size, int weight, double height, double spacing, const QColor& color) {
    AppTextStyle s;
    s.family = family;
    s.pixelSize = size;
    s.weight = weight;
    s.height = height;
    s.letterSpacing = spacing;
    s.color = color;
    return s;
}

} // namespace

AppTheme AppTheme::of(const AppPalette& palette, const FontFamilies& fonts) {
    AppTheme t;
    t.palette = palette;
    const QColor ink = palette.ink;
    const QString& d = fonts.display;
    const QString& x = fonts.text;
    // The display face is set at weight 500 with -0.5 letter spacing throughout.
    t.displayLarge = style(d, 56, 500, 1.05, -0.5, ink);
    t.displayMedium = style(d, 44, 500, 1.08, -0.5, ink);
    t.displaySmall = style(d, 34, 500, 1.1, -0.5, ink);
    t.headlineLarge = style(d, 28, 500, 1.15, -0.5, ink);
    t.headlineMedium = style(d, 22, 500, 1.2, -0.5, ink);
    t.headlineSmall = style(d, 18, 500, 1.25, -0.5, ink);
    t.titleLarge = style(x, 17, 600, 0, 0, ink);
    t.titleMedium = style(x, 15, 600, 0, 0, ink);
    t.titleSmall = style(x, 13, 600, 0, 0, ink);
    // lineHeightFor(16) gives 16 * 1.45 = 23.2 pixels for this style; the title and label rows,
    // with height 0, keep the face's own line height.
    t.bodyLarge = style(x, 16, 400, 1.45, 0, ink);
    t.bodyMedium = style(x, 14, 400, 1.45, 0, ink);
    t.bodySmall = style(x, 12, 400, 1.4, 0, palette.inkSoft);
    t.labelLarge = style(x, 14, 600, 0, 0, ink);
    t.labelMedium = style(x, 12, 600, 0, 0, ink);
    t.labelSmall = style(x, 11, 600, 0, 0.8, ink);
    t.iconSize = 22;
    t.iconColor = ink;
    t.dividerColor = palette.line;
    t.dividerThickness = 1;
    return t;
}
