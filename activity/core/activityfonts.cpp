#include "activityfonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace {
struct Registered {
    QString sans;
    QString serif;
};

// Registers every bundled face whose file name starts with `prefix`; answers the family.
QString registerFaces(const QString& prefix) {
    QString family;
    const QDir dir(QStringLiteral(":/activity/fonts"));
    for (const QString& file : dir.entryList({prefix + QStringLiteral("-*")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty())
            family = families.constFirst();
    }
    return family;
}

Registered registerBundledFaces() {
    Registered r;
    r.sans = registerFaces(QStringLiteral("Inter"));
    r.serif = registerFaces(QStringLiteral("Fraunces"));
    if (r.sans.isEmpty())
        r.sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (r.serif.isEmpty())
        r.serif = QStringLiteral("serif");
    // Titles and timer labels come from recipe names, which may hold emoji: the
    // bundled faces have none, so the colour emoji face is tried first for them.
    for (const QString& family : {r.sans, r.serif})
        QFont::insertSubstitution(family, QStringLiteral("Noto Color Emoji"));
    return r;
}

double pointSize(ActivityTextStyle style) {
    switch (style) {
    case ActivityTextStyle::Caption2:
        return 11;
    case ActivityTextStyle::Caption:
        return 12;
    case ActivityTextStyle::Subheadline:
        return 15;
    case ActivityTextStyle::Headline:
        return 17;
    case ActivityTextStyle::Title2:
        return 22;
    case ActivityTextStyle::Body:
        return 17;
    }
    return 17;
}
} // namespace

ActivityFonts ActivityFonts::load() {
    // The font database is process-wide; registering the files once is enough.
    static const Registered registered = registerBundledFaces();
    ActivityFonts fonts;
    fonts.m_sans = registered.sans;
    fonts.m_serif = registered.serif;
    return fonts;
}

QFont ActivityFonts::font(ActivityTextStyle style, ActivityDesign design, std::optional<QFont::Weight> weight,
                          double tracking) const {
    QFont f(design == ActivityDesign::Serif ? m_serif : m_sans);
    // Logical pixels stand in for the phone's points.
    f.setPixelSize(qRound(pointSize(style)));
    f.setWeight(weight.value_or(style == ActivityTextStyle::Headline ? QFont::DemiBold : QFont::Normal));
    if (tracking != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
