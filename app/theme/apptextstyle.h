#pragma once
// One of the theme's text styles: face, size, weight, line height and colour.
// Views use a style by role and state only what they change.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class AppTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(appTextStyle)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(double pixelSize MEMBER pixelSize)
    Q_PROPERTY(int weight MEMBER weight)
    // Line height as a multiple of the size; 0 keeps the face's own line height.
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    QString family;
    double pixelSize = 14;
    int weight = 400;
    double height = 0;
    double letterSpacing = 0;
    QColor color;

    [[nodiscard]] QFont font() const { return fontFor(pixelSize, weight); }
    // The same face and spacing with another size and weight (views that change them).
    Q_INVOKABLE [[nodiscard]] QFont fontFor(double size, int fontWeight) const;
    // The same with its own letter spacing (pixels).
    Q_INVOKABLE [[nodiscard]] QFont fontFor(double size, int fontWeight, double spacing) const;
    // The same, slanted or not.
    Q_INVOKABLE [[nodiscard]] QFont fontFor(double size, int fontWeight, double spacing, bool italic) const;
    // The line height in pixels for a size, 0 when the style keeps the face's own.
    Q_INVOKABLE [[nodiscard]] double lineHeightFor(double size) const { return height > 0 ? size * height : 0; }

    friend bool operator==(const AppTextStyle&, const AppTextStyle&) = default;
};

Q_DECLARE_METATYPE(AppTextStyle)
