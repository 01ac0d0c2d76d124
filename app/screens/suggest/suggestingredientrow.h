#pragma once
// An ingredient of the suggested recipe, in the list of those the pantry holds
// or of those still to buy: its name, "quantity · note", and its picture or
// letter.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct SuggestIngredientRow {
    Q_GADGET
    QML_VALUE_TYPE(suggestIngredientRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)

public:
    QString key; // the ingredient's place in the recipe
    QString name;
    QString detail; // "2 · boneless, skin off"; either part may be missing
    QString imageUrl;
    QString fallbackLetter;

    friend bool operator==(const SuggestIngredientRow&, const SuggestIngredientRow&) = default;
};

Q_DECLARE_METATYPE(SuggestIngredientRow)
