#include "theme/appfonts.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace AppFonts {

FontFamilies registerBundled() {
    FontFamilies found;
    const QDir dir(QStringLiteral(":/assets/fonts"));
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (file.endsWith(QLatin1String(".txt")))
            continue;
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            qWarning().noquote() << "[theme] cannot load font" << file;
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (family.startsWith(QLatin1String("Fraunces")) && found.display.isEmpty())
                found.display = family;
            else if (family == QLatin1String("Inter"))
                found.text = family;
            else if (family.startsWith(QLatin1String("Material Icons")))
                found.icons = family;
        }
    }
    if (found.display.isEmpty()) {
        qWarning().noquote() << "[theme] Fraunces is not bundled; display text uses a serif face";
        found.display = QStringLiteral("serif");
    }
    if (found.text.isEmpty()) {
        qWarning().noquote() << "[theme] Inter is not bundled; text uses a sans-serif face";
        found.text = QStringLiteral("sans-serif");
    }
    if (found.icons.isEmpty())
        qWarning().noquote() << "[theme] the Material icon font is not bundled; icons stay blank";
    return found;
}

void addEmojiFallback(const FontFamilies& families) {
    for (const QString& family : {families.text, families.display})
        QFont::insertSubstitution(family, QStringLiteral("Noto Color Emoji"));
}

} // namespace AppFonts
