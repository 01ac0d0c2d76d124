/*
 * Exposes one stored AppTheme to QML through read-only properties. The getters copy values out of
 * that theme, and the themed properties share a single notify signal, so one palette change
 * refreshes all of them together. The font families are kept apart from the theme because each
 * rebuild needs them again; they are fixed at construction.
 */
#pragma once
// Holds the current palette and the theme built from it, for every view.
// Views read colours as Theme.palette.<role> and text as Theme.<style>; both
// re-evaluate when the palette changes. Nothing in the app changes it today,
// but the theme is rebuilt whenever it does.

#include "theme/apptheme.h"

#include <QObject>

class ThemeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppPalette palette READ palette NOTIFY changed)
    Q_PROPERTY(AppTextStyle displayLarge READ displayLarge NOTIFY changed)
    Q_PROPERTY(AppTextStyle displayMedium READ displayMedium NOTIFY changed)
    Q_PROPERTY(AppTextStyle displaySmall READ displaySmall NOTIFY changed)
    Q_PROPERTY(AppTextStyle headlineLarge READ headlineLarge NOTIFY changed)
    Q_PROPERTY(AppTextStyle headlineMedium READ headlineMedium NOTIFY changed)
    Q_PROPERTY(AppTextStyle headlineSmall READ headlineSmall NOTIFY changed)
    Q_PROPERTY(AppTextStyle titleLarge READ titleLarge NOTIFY changed)
    Q_PROPERTY(AppTextStyle titleMedium READ titleMedium NOTIFY changed)
    Q_PROPERTY(AppTextStyle titleSmall READ titleSmall NOTIFY changed)
    Q_PROPERTY(AppTextStyle bodyLarge READ bodyLarge NOTIFY changed)
    Q_PROPERTY(AppTextStyle bodyMedium READ bodyMedium NOTIFY changed)
    Q_PROPERTY(AppTextStyle bodySmall READ bodySmall NOTIFY changed)
    Q_PROPERTY(AppTextStyle labelLarge READ labelLarge NOTIFY changed)
    Q_PROPERTY(AppTextStyle labelMedium READ labelMedium NOTIFY changed)
    Q_PROPERTY(AppTextStyle labelSmall READ labelSmall NOTIFY changed)
    Q_PROPERTY(double iconSize READ iconSize NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(QString displayFamily READ displayFamily CONSTANT)
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    // A controller made without a palette starts with linen(), and its theme is complete before
    // the first getter can run.
    explicit ThemeController(FontFamilies fonts, AppPalette palette = AppPalette::linen(), QObject* parent = nullptr);

    // The reference stays valid as long as the controller, but setPalette assigns into the same
    // object, so its contents change under a caller who keeps it. Copy it to hold on to an old
    // look. It is also the way to dividerThickness, which has no property.
    [[nodiscard]] const AppTheme& theme() const { return m_theme; }
    [[nodiscard]] AppPalette palette() const { return m_theme.palette; }
    // Replaces the palette and rebuilds the theme; notifies only on a change.
    void setPalette(const AppPalette& palette);

    [[nodiscard]] AppTextStyle displayLarge() const { return m_theme.displayLarge; }
    [[nodiscard]] AppTextStyle displayMedium() const { return m_theme.displayMedium; }
    [[nodiscard]] AppTextStyle displaySmall() const { return m_theme.displaySmall; }
    [[nodiscard]] AppTextStyle headlineLarge() const { return m_theme.headlineLarge; }
    [[nodiscard]] AppTextStyle headlineMedium() const { return m_theme.headlineMedium; }
    [[nodiscard]] AppTextStyle headlineSmall() const { return m_theme.headlineSmall; }
    [[nodiscard]] AppTextStyle titleLarge() const { return m_theme.titleLarge; }
    [[nodiscard]] AppTextStyle titleMedium() const { return m_theme.titleMedium; }
    [[nodiscard]] AppTextStyle titleSmall() const { return m_theme.titleSmall; }
    [[nodiscard]] AppTextStyle bodyLarge() const { return m_theme.bodyLarge; }
    [[nodiscard]] AppTextStyle bodyMedium() const { return m_theme.bodyMedium; }
    [[nodiscard]] AppTextStyle bodySmall() const { return m_theme.bodySmall; }
    [[nodiscard]] AppTextStyle labelLarge() const { return m_theme.labelLarge; }
    [[nodiscard]] AppTextStyle labelMedium() const { return m_theme.labelMedium; }
    [[nodiscard]] AppTextStyle labelSmall() const { return m_theme.labelSmall; }
    // AppTheme::of sets the same size for every palette, so a palette change re-evaluates this
    // binding but yields the same 22.
    [[nodiscard]] double iconSize() const { return m_theme.iconSize; }
    [[nodiscard]] QColor iconColor() const { return m_theme.iconColor; }
    [[nodiscard]] QColor dividerColor() const { return m_theme.dividerColor; }
    // The three families are read from m_fonts and declared CONSTANT, so bindings to them are not
    // notified. A setter for the fonts would have to change that as well.
    [[nodiscard]] QString displayFamily() const { return m_fonts.display; }
    [[nodiscard]] QString textFamily() const { return m_fonts.text; }
    // Empty when no icon font was registered.
    [[nodiscard]] QString iconFamily() const { return m_fonts.icons; }

signals:
    void changed();

private:
    // Must stay declared before m_theme: members are initialised in declaration order, and the
    // constructor builds m_theme from m_fonts.
    FontFamilies m_fonts;
    // Also holds the current palette; setPalette compares against that one, so there is no second
    // copy to keep in step.
    AppTheme m_theme;
};
