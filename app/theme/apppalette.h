#pragma once
// The app's named colours. Views name a colour only by its role here, so the
// whole look can change with one value. The app ships one palette, "Linen".

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

#include <array>

class AppPalette {
    Q_GADGET
    QML_VALUE_TYPE(appPalette)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(Brightness brightness MEMBER brightness)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor surfaceMuted MEMBER surfaceMuted)
    Q_PROPERTY(QColor card MEMBER card)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor primaryDeep MEMBER primaryDeep)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor onAccent MEMBER onAccent)
    Q_PROPERTY(QColor ink MEMBER ink)
    Q_PROPERTY(QColor inkSoft MEMBER inkSoft)
    Q_PROPERTY(QColor inkMuted MEMBER inkMuted)
    Q_PROPERTY(QColor line MEMBER line)
    Q_PROPERTY(QColor lineSoft MEMBER lineSoft)
    Q_PROPERTY(QColor paper MEMBER paper)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor fresh MEMBER fresh)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor warning MEMBER warning)
    Q_PROPERTY(QColor danger MEMBER danger)
    Q_PROPERTY(QColor laneOven MEMBER laneOven)
    Q_PROPERTY(QColor laneStove MEMBER laneStove)
    Q_PROPERTY(QColor lanePrep MEMBER lanePrep)
    Q_PROPERTY(QColor laneRest MEMBER laneRest)
    Q_PROPERTY(QColor highlight MEMBER highlight)

public:
    enum class Brightness { Light, Dark };
    Q_ENUM(Brightness)

    static constexpr int roleCount = 25;

    QString name;
    Brightness brightness = Brightness::Light;
    QColor background, surface, surfaceMuted, card, primary, primaryDeep, onPrimary, accent, onAccent, ink, inkSoft,
        inkMuted, line, lineSoft, paper, shadow, fresh, success, warning, danger, laneOven, laneStove, lanePrep,
        laneRest, highlight;

    // The built-in palette.
    [[nodiscard]] static AppPalette linen();

    // Every colour role, in declaration order, for code that treats them alike.
    [[nodiscard]] std::array<QColor AppPalette::*, roleCount> static roles();

    // Blends towards `other` role by role (t = 0 gives this palette, 1 gives other).
    // The result is always named "Linen" and light. A value that is not a palette
    // (another kind of theme extension, or nothing) leaves this palette unchanged.
    [[nodiscard]] AppPalette lerp(const QVariant& other, double t) const;
    [[nodiscard]] AppPalette lerp(const AppPalette& other, double t) const;

    friend bool operator==(const AppPalette&, const AppPalette&) = default;
};

// The toolkit's linear colour interpolation: each ARGB channel moves from a to b
// by t and is cut to a whole value in 0..255.
[[nodiscard]] QColor lerpColor(const QColor& a, const QColor& b, double t);

Q_DECLARE_METATYPE(AppPalette)
