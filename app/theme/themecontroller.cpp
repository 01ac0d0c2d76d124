/*
 * The theme is rebuilt whole and stored before changed() is emitted, so views re-reading it get
 * the new values.
 */
#include "theme/themecontroller.h"

ThemeController::ThemeController(FontFamilies fonts, AppPalette palette, QObject* parent)
    : QObject(parent), m_fonts(std::move(fonts)), m_theme(AppTheme::of(palette, m_fonts)) {}

void ThemeController::setPalette(const AppPalette& palette) {
    if (palette == m_theme.palette)
        return;
    m_theme = AppTheme::of(palette, m_fonts);
    emit changed();
}
