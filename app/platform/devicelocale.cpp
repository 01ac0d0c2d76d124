#include "devicelocale.h"

#include <QLocale>

DeviceLocale DeviceLocale::system() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {QStringLiteral("en"), QString()};
    // The locale's own name keeps only what was set ("de" stays without a region).
    const QStringList parts = locale.name().split(QLatin1Char('_'));
    return {QLocale::languageToCode(locale.language()), parts.size() > 1 ? parts.constLast() : QString()};
}
