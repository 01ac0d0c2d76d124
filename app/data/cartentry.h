#pragma once
// One recipe in the plan cart with the number of meal-prep portions to cook.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct CartEntry {
    Q_GADGET
    QML_VALUE_TYPE(cartEntry)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(int mealPreps MEMBER mealPreps)

public:
    QString recipeId;
    int mealPreps = 0;

    [[nodiscard]] CartEntry copyWith(int portions) const { return {recipeId, portions}; }
    friend bool operator==(const CartEntry&, const CartEntry&) = default;
};

Q_DECLARE_METATYPE(CartEntry)
