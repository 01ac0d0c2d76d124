#pragma once
// The device's language and region codes as the phone reports them (raw: they
// may still use deprecated codes such as "iw" or "BU"). The region is empty when
// the locale names none.

#include <QString>

struct DeviceLocale {
    QString languageCode; // "en", "de", ...
    QString regionCode;   // "US", "GB", ... or empty

    // The desktop's locale; the C locale reads as English without a region.
    [[nodiscard]] static DeviceLocale system();
};
