/*
 * A value type for QML that holds a recipe id; two values are equal when their ids match.
 */
#pragma once
// One bookmarked recipe, by id.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct SavedRecipe {
    Q_GADGET
    QML_VALUE_TYPE(savedRecipe)
    Q_PROPERTY(QString recipeId MEMBER recipeId)

public:
    QString recipeId;

    friend bool operator==(const SavedRecipe&, const SavedRecipe&) = default;
};

Q_DECLARE_METATYPE(SavedRecipe)
