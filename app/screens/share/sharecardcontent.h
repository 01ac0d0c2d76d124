#pragma once
// What a shared recipe card shows, prepared from the recipe once: the card is
// drawn from these values alone, so a card still being captured does not
// depend on the sheet that asked for it.

#include "data/recipe.h"

#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

struct ShareCardContent {
    Q_GADGET
    QML_VALUE_TYPE(shareCardContent)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tagline MEMBER tagline)
    // A bundled asset ("qrc:/assets/…"), or empty: cards carry no other pictures.
    Q_PROPERTY(QString imageSource MEMBER imageSource)
    Q_PROPERTY(QString minutesText MEMBER minutesText)
    // Empty without calories.
    Q_PROPERTY(QString caloriesText MEMBER caloriesText)
    // The macro pills in order protein, carbohydrates, fat, present values only:
    // values ("12 g") and letters ("P") side by side.
    Q_PROPERTY(QStringList macroValues MEMBER macroValues)
    Q_PROPERTY(QStringList macroLetters MEMBER macroLetters)

public:
    QString name;
    QString tagline;
    QString imageSource;
    QString minutesText;
    QString caloriesText;
    QStringList macroValues;
    QStringList macroLetters;

    [[nodiscard]] static ShareCardContent from(const Recipe& recipe);
    friend bool operator==(const ShareCardContent&, const ShareCardContent&) = default;
};
