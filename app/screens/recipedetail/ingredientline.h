#pragma once
// An ingredient line of the recipe detail page: the styled line (quantity, name
// in bold, note muted), the same as plain text for screen readers, and the
// ingredient's picture or letter.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct IngredientLine {
    Q_GADGET
    QML_VALUE_TYPE(ingredientLine)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString runs MEMBER runs)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)

public:
    QString key;  // the ingredient's place in the recipe
    QString runs; // rich text built from escaped data only
    QString label;
    QString imageUrl;
    QString fallbackLetter;

    friend bool operator==(const IngredientLine&, const IngredientLine&) = default;
};

Q_DECLARE_METATYPE(IngredientLine)
