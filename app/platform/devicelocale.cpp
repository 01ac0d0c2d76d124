#include "devicelocale.h"

#include <QLocale>

namespace {

// The locale name that decides units, by the precedence of the C library.
QString measurementLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

DeviceLocale DeviceLocale::system() {
    const QLocale locale = QLocale::system();
    const bool c = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    // QLocale fills in a likely region ("en" reads as en_US), so the region comes
    // from the name as it was set; the C locale's names hold none.
    return {c ? QStringLiteral("en") : QLocale::languageToCode(locale.language()),
            regionOfName(measurementLocaleName())};
}

QString DeviceLocale::regionOfName(const QString& name) {
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const qsizetype separator = base.indexOf(QLatin1Char('_'));
    return separator < 0 ? QString() : base.mid(separator + 1);
}
