#include "theme/appfonts.h"

#include "theme/apptheme.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QResource>

namespace AppFonts {

namespace {

// A font bundled uncompressed is handed over where it lies in the library: the
// font database reads the tables it needs from there instead of holding a copy
// of the whole file. (The icon font was given a family of its own by the
// build, "Material Icons Larderly", so that a system copy never stands in.)
int addFont(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

FontFamilies registerBundled() {
    FontFamilies found;
    // The system's faces are listed before the bundled ones are added: a bundled
    // face then stands in for a system face of the same family and style. The
    // other way round, the system's copy of Inter would be opened beside the
    // bundled one, and which of the two draws would depend on which thread
    // reached the font database first.
    (void)QFontDatabase::families();
    const QDir dir(QStringLiteral(":/assets/fonts"));
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (file.endsWith(QLatin1String(".txt")))
            continue;
        const int id = addFont(dir.filePath(file));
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

void makeTextTheDefault(const FontFamilies& families) {
    QFont font = QGuiApplication::font();
    font.setFamilies({families.text});
    QGuiApplication::setFont(font);
}

void addEmojiFallback(const FontFamilies& families) {
    for (const QString& family : {families.text, families.display})
        QFont::insertSubstitution(family, QStringLiteral("Noto Color Emoji"));
}

QList<FontSample> firstFrameSamples(const FontFamilies& families) {
    const AppTheme theme = AppTheme::of(AppPalette::linen(), families);
    // Letters and figures: shaping them loads what a first layout needs. Only
    // characters every bundled face has: one a face lacks would load the
    // fallback faces' engines as well, at every size warmed.
    const QString letters = QStringLiteral("Larderly 0123456789");
    QList<FontSample> samples;
    for (const AppTextStyle* style :
         {&theme.displayLarge, &theme.displayMedium, &theme.displaySmall, &theme.headlineLarge, &theme.headlineMedium,
          &theme.headlineSmall, &theme.titleLarge, &theme.titleMedium, &theme.titleSmall, &theme.bodyLarge,
          &theme.bodyMedium, &theme.bodySmall, &theme.labelLarge, &theme.labelMedium, &theme.labelSmall})
        samples.append({style->font(), letters});
    if (!families.icons.isEmpty()) {
        QFont icons(families.icons);
        icons.setPixelSize(int(theme.iconSize));
        samples.append({icons, QString(QChar(0xE88A))});
    }
    return samples;
}

void warm(const FontSample& sample) { (void)QFontMetricsF(sample.font).horizontalAdvance(sample.text); }

} // namespace AppFonts
