#pragma once
// The device's language and region codes as the phone reports them (raw: they
// may still use deprecated codes such as "iw" or "BU"). The region is empty when
// the locale names none.

#include <QString>

struct DeviceLocale {
    QString languageCode; // "en", "de", ...
    QString regionCode;   // "US", "GB", ... or empty

    // The desktop's locale; the C locale reads as English without a region. The
    // region is the one the locale's name sets ("en_GB.UTF-8"), never one
    // guessed from the language: "en" alone has none.
    [[nodiscard]] static DeviceLocale system();
    // The region part of a POSIX locale name: "de_AT.UTF-8@euro" gives "AT",
    // "en", "C.UTF-8" and "" give the empty text.
    [[nodiscard]] static QString regionOfName(const QString& name);
};
