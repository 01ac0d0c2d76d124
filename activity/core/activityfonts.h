#pragma once
// Type of the activity's views. The phone's system faces become the faces the
// app bundles: the sans Inter for the default design and the serif Fraunces for
// the serif design, at the sizes of the phone's text styles (default content size).
// Emoji in titles and labels come from the system's colour emoji face (Debian's
// fonts-noto-color-emoji). Digits that must not jitter while a clock runs are laid
// out in fixed-width cells (see ActivityTextLine), since the faces' digits are
// proportional.

#include <QFont>
#include <QString>

#include <optional>

enum class ActivityTextStyle { Caption2, Caption, Subheadline, Headline, Title2, Body };
enum class ActivityDesign { Default, Serif };

class ActivityFonts {
public:
    // Registers the bundled faces with the font database (once per process) and
    // names the families to use; falls back to the platform's faces when a file
    // is missing.
    [[nodiscard]] static ActivityFonts load();

    // The style's size and weight (headline is semibold, the others regular),
    // optionally with another weight and with tracking in points.
    [[nodiscard]] QFont font(ActivityTextStyle style, ActivityDesign design = ActivityDesign::Default,
                             std::optional<QFont::Weight> weight = std::nullopt, double tracking = 0.0) const;

    [[nodiscard]] const QString& sansFamily() const { return m_sans; }
    [[nodiscard]] const QString& serifFamily() const { return m_serif; }

private:
    QString m_sans;
    QString m_serif;
};
