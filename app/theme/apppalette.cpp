/*
 * Fills in the built-in colours and blends two palettes. The blend walks the member pointers from
 * roles(), so a colour missing from that list would not be blended and would come out as an
 * invalid QColor. The QVariant overload checks the type and passes on to the typed one.
 */
#include "theme/apppalette.h"

#include <algorithm>
#include <cmath>

AppPalette AppPalette::linen() {
    AppPalette p;
    p.name = QStringLiteral("Linen");
    p.brightness = Brightness::Light;
    p.background = QColor::fromRgba(0xFFF5F1E8);
    p.surface = QColor::fromRgba(0xFFFBF7EE);
    p.surfaceMuted = QColor::fromRgba(0xFFEFE9DB);
    p.card = QColor::fromRgba(0xFFFFFFFF);
    p.primary = QColor::fromRgba(0xFF556B2F);
    p.primaryDeep = QColor::fromRgba(0xFF3D4A1F);
    p.onPrimary = QColor::fromRgba(0xFFF5F1E8);
    p.accent = QColor::fromRgba(0xFFC77B3F);
    p.onAccent = QColor::fromRgba(0xFFFBF7EE);
    p.ink = QColor::fromRgba(0xFF2A2E22);
    p.inkSoft = QColor::fromRgba(0xFF5A5F4F);
    p.inkMuted = QColor::fromRgba(0xFF8D8F7F);
    p.line = QColor::fromRgba(0xFFE3DCC9);
    p.lineSoft = QColor::fromRgba(0xFFE8E4D4);
    p.paper = QColor::fromRgba(0xFFFFFDF7);
    // fromRgba keeps the alpha byte: 0x55 makes the shadow one-third opaque (85 of 255), while the
    // other roles are fully opaque.
    p.shadow = QColor::fromRgba(0x553D4A1F);
    p.fresh = QColor::fromRgba(0xFF7E9A4A);
    p.success = QColor::fromRgba(0xFF6B8E3D);
    p.warning = QColor::fromRgba(0xFFD2833A);
    p.danger = QColor::fromRgba(0xFFE87848);
    p.laneOven = QColor::fromRgba(0xFFC77B3F);
    p.laneStove = QColor::fromRgba(0xFF556B2F);
    p.lanePrep = QColor::fromRgba(0xFF8BA55F);
    p.laneRest = QColor::fromRgba(0xFFB9A986);
    p.highlight = QColor::fromRgba(0xFFC6D200);
    return p;
}

// The array always has roleCount entries: with a role left out of the list, the last entry would
// be a null member pointer that lerp then follows. Members, list and roleCount change together.
std::array<QColor AppPalette::*, AppPalette::roleCount> AppPalette::roles() {
    return {&AppPalette::background, &AppPalette::surface,     &AppPalette::surfaceMuted, &AppPalette::card,
            &AppPalette::primary,    &AppPalette::primaryDeep, &AppPalette::onPrimary,    &AppPalette::accent,
            &AppPalette::onAccent,   &AppPalette::ink,         &AppPalette::inkSoft,      &AppPalette::inkMuted,
            &AppPalette::line,       &AppPalette::lineSoft,    &AppPalette::paper,        &AppPalette::shadow,
            &AppPalette::fresh,      &AppPalette::success,     &AppPalette::warning,      &AppPalette::danger,
            &AppPalette::laneOven,   &AppPalette::laneStove,   &AppPalette::lanePrep,     &AppPalette::laneRest,
            &AppPalette::highlight};
}

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    // The fraction is dropped, not rounded: 10 to 21 at t = 0.5 gives 15.5, stored as 15. The
    // clamp covers a t outside 0..1: 200 to 250 at t = 2 gives 300, cut to 255.
    const auto channel = [t](int from, int to) {
        const double v = from + (to - from) * t;
        return std::clamp(static_cast<int>(std::trunc(v)), 0, 255);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

AppPalette AppPalette::lerp(const QVariant& other, double t) const {
    if (other.metaType() != QMetaType::fromType<AppPalette>())
        return *this;
    return lerp(other.value<AppPalette>(), t);
}

AppPalette AppPalette::lerp(const AppPalette& other, double t) const {
    AppPalette out;
    out.name = QStringLiteral("Linen");
    out.brightness = Brightness::Light;
    for (const auto role : roles())
        out.*role = lerpColor(this->*role, other.*role, t);
    return out;
}
